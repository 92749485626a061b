/*
 * A custom title bar that paints a logo and title, places minimise, maximise and close buttons at
 * its right end, and moves its window when dragged. A drag moves the window by hand and then tries
 * to hand the move over to the window system. During a system move, the event filter on the window
 * keeps a follower bar's window placed at its right edge. loadSkin makes the maximise button
 * checkable, and its click passes the checked state to onMaxNormal.
 */
#include "widgets/ctitlebar.h"

#include "core/cmainini.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

CTitleBar::CTitleBar(QWidget *window)
    : QFrame(window)
    , m_window(window)
{
    // Buttons take their size from m_buttonSize here and again in loadSkin.
    auto makeButton = [this](const char *name, const QString &tip) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        button->setFixedSize(m_buttonSize);
        return button;
    };
    m_minButton = makeButton("SysMin", tr("Min"));
    m_maxButton = makeButton("SysMax", tr("Max"));
    m_closeButton = makeButton("SysClose", tr("Close"));

    connect(m_minButton, &QToolButton::clicked, this, [this] { onMinimal(); });
    connect(m_maxButton, &QToolButton::clicked, this, [this](bool checked) { onMaxNormal(checked); });
    connect(m_closeButton, &QToolButton::clicked, this, [this] { onClose(); });

    // The buttons are hidden but still exist, so loadSkin and resizeEvent can use them
    // unconditionally.
    if (CMainIni::getGuiHasFrame()) {
        m_minButton->hide();
        m_maxButton->hide();
        m_closeButton->hide();
    }
    // The filter on the window lets moveFollower run on each window move while m_systemMoving is
    // set.
    if (m_window)
        m_window->installEventFilter(this);
}

CTitleBar::~CTitleBar() = default;

void CTitleBar::loadSkin(const QString &skinFolder)
{
    setObjectName(QStringLiteral("DlgTitleBar"));
    for (QToolButton *button : {m_minButton, m_maxButton, m_closeButton})
        button->setFixedSize(m_buttonSize);
    m_minButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_min.png")));
    m_maxButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_max.png")));
    m_maxButton->setCheckable(true);
    m_closeButton->setIcon(QIcon(skinFolder + QStringLiteral("/buttons/sys_cls.png")));
}

void CTitleBar::setTitle(const QString &title)
{
    m_title = title;
    if (m_window)
        m_window->setWindowTitle(title);
    update();
}

void CTitleBar::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void CTitleBar::setTitleAlignment(Qt::Alignment alignment)
{
    m_titleAlignment = alignment;
    update();
}

void CTitleBar::setLogo(const QPixmap &logo)
{
    m_logo = logo;
    update();
}

void CTitleBar::setMinButtonHidden(bool hidden)
{
    // Hiding the minimise button also turns off double-click maximising, and showing it turns that
    // back on.
    m_doubleClickDisabled = hidden;
    m_minButton->setHidden(hidden);
}

void CTitleBar::setFollower(CTitleBar *follower)
{
    if (!follower)
        return;
    // A null follower is ignored, so an earlier follower stays in place.
    m_follower = follower;
    m_followEnabled = true;
}

void CTitleBar::moveFollowerWindow(int x, int y)
{
    if (m_followEnabled && m_window)
        m_window->move(x, y);
}

void CTitleBar::onMaxNormal()
{
    onMaxNormal(false);
}

void CTitleBar::moveFollower()
{
    if (m_follower && m_window) {
        const QRect g = m_window->geometry();
        // The follower's window is placed just right of this window. For example, a window at x
        // 100 with width 300 has right() 399, so the follower goes to x 400 at the same top.
        m_follower->moveFollowerWindow(g.right() + 1, g.top());
    }
}

void CTitleBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Any press clears a system move still marked as running.
    m_systemMoving = false;
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_systemMoveTried = false;
    if (m_window)
        m_windowAtPress = m_window->pos();
    // Press positions are kept in global coordinates, so the drag offset stays correct while the
    // bar itself moves with the window.
    m_cursorAtPress = event->globalPosition().toPoint();
}

void CTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Clears the system-move mark once the left button is no longer held.
    if (m_systemMoving && !(event->buttons() & Qt::LeftButton))
        m_systemMoving = false;
    if (!m_pressed)
        return;

    const QPoint d = event->globalPosition().toPoint() - m_cursorAtPress;
    if (m_maximised)
        onMaxNormal(true);
    if (m_window)
        m_window->move(m_windowAtPress + d);
    moveFollower();

    // The first step of a drag hands the rest to the window system where it can move
    // windows; elsewhere every step moves the window as above.
    if (!m_systemMoveTried && m_window && m_window->isWindow()) {
        // Tried only once per press; a failed attempt leaves manual moving for the rest of the
        // drag.
        m_systemMoveTried = true;
        QWindow *handle = m_window->windowHandle();
        // On success, m_pressed is cleared so later moves stop moving the window by hand, and
        // m_systemMoving lets the window's move events carry the follower along.
        if (handle && handle->startSystemMove()) {
            m_systemMoving = true;
            m_pressed = false;
        }
    }
}

void CTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        m_systemMoving = false;
    }
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // A left double click toggles between maximised and normal, unless the minimise button was
    // hidden.
    if (!m_doubleClickDisabled && event->button() == Qt::LeftButton)
        onMaxNormal(!m_maximised);
}

void CTitleBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!m_logo.isNull())
        painter.drawPixmap(QRect(1, (height() - 23) / 2, 23, 23), m_logo);
    QFont f = font();
    f.setPointSize(12);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(m_titleColor);
    // The title's rectangle is the whole bar, so its alignment ignores the logo and buttons, which
    // may overlap it.
    painter.drawText(QRect(0, 0, width(), height()), int(m_titleAlignment), m_title);
}

void CTitleBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int w = m_closeButton->width();
    const int h = m_closeButton->height();
    const int y = (height() - h) / 2;
    // Close sits 5 pixels from the right edge, with maximise and minimise each 2 pixels further
    // left, all sized like close. For example, a bar 400 wide with buttons 30 wide puts close at
    // 365, maximise at 333 and minimise at 301.
    const int closeX = width() - 5 - w;
    const int maxX = closeX - w - 2;
    m_closeButton->move(closeX, y);
    m_maxButton->move(maxX, y);
    m_minButton->move(maxX - w - 2, y);
}

bool CTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Move && m_systemMoving)
        moveFollower();
    // The event always continues to the window after moveFollower.
    return QFrame::eventFilter(watched, event);
}
