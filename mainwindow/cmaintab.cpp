/*
 * Draws one tab of the main tab bar: a checkable tool button, plus a close button that shows on
 * hover for closable tabs. A left press on the tab or its button stores the press point in tab
 * coordinates. A long enough move on the checked, closable tab starts a drag that shows the page's
 * picture. A drag that ends in a move, or with no taker, closes the tab and hands its record on
 * through dropWidget.
 */
#include "mainwindow/cmaintab.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

CMainTab::CMainTab(QWidget *parent)
    : QWidget(parent)
    , m_button(new QToolButton(this))
    , m_closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("MainTab"));
    setAcceptDrops(false);
    setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_button->setObjectName(QStringLiteral("MainTapButton"));
    m_button->setCheckable(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button->setFixedHeight(75);
    // Presses and moves on the button start the tab's drag.
    m_button->installEventFilter(this);
    layout->addWidget(m_button);

    m_closeButton->setObjectName(QStringLiteral("TabCloseButton"));
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->hide();

    connect(m_button, &QToolButton::clicked, this, &CMainTab::clicked);
    connect(m_button, &QToolButton::toggled, this, &CMainTab::onToggled);
    connect(m_closeButton, &QToolButton::clicked, this, &CMainTab::onClosed);
}

void CMainTab::onClosed()
{
    emit closed(m_button);
}

void CMainTab::onToggled(bool) {}

// All four must hold: left button down, tab closable, tab checked, and a Manhattan distance from
// the press of at least the platform drag distance; e.g. a press at (5,5) and the pointer at
// (12,9) give 11.
bool CMainTab::canStartDrag(const QPoint &pos, Qt::MouseButtons buttons) const
{
    return (buttons & Qt::LeftButton) && m_info.closable && m_button->isChecked()
           && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance();
}

void CMainTab::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void CMainTab::mouseMoveEvent(QMouseEvent *event)
{
    if (canStartDrag(event->position().toPoint(), event->buttons()))
        startDrag();
    else
        QWidget::mouseMoveEvent(event);
}

bool CMainTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Mapped to tab coordinates, so presses on the button and on the tab compare alike
            // with later moves.
            if (mouse->button() == Qt::LeftButton)
                m_pressPos = m_button->mapTo(this, mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (canStartDrag(m_button->mapTo(this, mouse->position().toPoint()), mouse->buttons())) {
                // The button would otherwise keep the press and click on release.
                m_button->setDown(false);
                startDrag();
                // Eaten, so the button sees no further move for this press.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CMainTab::startDrag()
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("Type"), QByteArrayLiteral("123456"));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Shows a grab of the page scaled to 320 by 180 without keeping its shape, or the tab icon at
    // 50 by 50 when the record has no page.
    if (m_info.widget)
        drag->setPixmap(
            m_info.widget->grab().scaled(320, 180, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        drag->setPixmap(m_info.icon.pixmap(50, 50));
    // exec blocks until the drop ends and returns how it ended.
    finishDrag(drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction));
}

void CMainTab::finishDrag(Qt::DropAction result)
{
    // Copy and link drops leave the tab alone; a move, or a drop that no target accepted, detaches
    // the page.
    if (result != Qt::MoveAction && result != Qt::IgnoreAction)
        return;
    // The record is kept: the bar forgets the tab when it is closed.
    const sTabInfo info = m_info;
    emit closed(m_button);
    emit dropWidget(info, 0);
}

void CMainTab::enterEvent(QEnterEvent *event)
{
    if (m_info.closable) {
        m_closeButton->show();
        m_closeButton->raise();
    }
    QWidget::enterEvent(event);
}

void CMainTab::leaveEvent(QEvent *event)
{
    if (m_info.closable)
        m_closeButton->hide();
    QWidget::leaveEvent(event);
}

void CMainTab::resizeEvent(QResizeEvent *event)
{
    // Puts the 20 px close button flush with the right edge, one pixel above the top.
    m_closeButton->move(width() - 20, -1);
    QWidget::resizeEvent(event);
}
