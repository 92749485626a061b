#include "mainwindow/cdesktopinfotipwidget.h"

#include "core/skin.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "widgets/windowmask.h"

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QStyle>

namespace {
// One tip for the whole program, so one drag offset.
QPoint g_dragOffset;
constexpr int kCornerRadius = 27;
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_labelMovie(new QLabel(this))
    , m_labelInfo(new QLabel(this))
    , m_movie(new QMovie(skinPath() + QStringLiteral("/image/alarmtip.gif")))
{
    resize(141, 45);
    setWindowOpacity(0.85);
    setWindowTitle(QString());
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    m_labelMovie->setAlignment(Qt::AlignCenter);
    m_labelMovie->setText(QStringLiteral("Movie"));
    grid->addWidget(m_labelMovie, 0, 2);
    QFont font(QStringLiteral("Arial"), 28);
    font.setBold(true);
    m_labelInfo->setFont(font);
    m_labelInfo->setAlignment(Qt::AlignCenter);
    m_labelInfo->setText(QStringLiteral("0"));
    grid->addWidget(m_labelInfo, 0, 3);

    setObjectName(QStringLiteral("DesktopInfoTipWidget"));
    setAttribute(Qt::WA_StyledBackground);
    m_labelMovie->setObjectName(QStringLiteral("DesktopInfoForwordMovie"));
    m_labelMovie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_labelInfo->setObjectName(QStringLiteral("DesktopInfoLabel"));

    m_movie->start();
    const QSize frame = m_movie->currentImage().size();
    m_movie->stop();
    m_labelMovie->setMovie(m_movie);
    if (frame.isValid() && frame.height() > 0)
        setFixedHeight(frame.height());

    m_shown = true;
    setToolTip(tr("Double click to see the messages"));

    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    connect(manager, &CFuncWidgetManager::setAlarmTipWidget, this,
            &CDesktopInfoTipWidget::onSetAlarmTipWidget);
    connect(this, &CDesktopInfoTipWidget::setActionText, manager, &CFuncWidgetManager::onSetActionText);
}

CDesktopInfoTipWidget::~CDesktopInfoTipWidget()
{
    m_labelMovie->setMovie(nullptr);
    delete m_movie;
}

void CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum(int, int unprocessed)
{
    // The style sheet colours the count by this property (black, or red while alarms wait).
    m_labelInfo->setProperty("unprocessed", unprocessed >= 1);
    m_labelInfo->style()->unpolish(m_labelInfo);
    m_labelInfo->style()->polish(m_labelInfo);
    QPalette palette = m_labelInfo->palette();
    if (unprocessed < 1) {
        palette.setColor(QPalette::WindowText, Qt::black);
        m_labelInfo->setPalette(palette);
        m_labelInfo->setText(QStringLiteral("0"));
        m_movie->stop();
    } else {
        palette.setColor(QPalette::WindowText, Qt::red);
        m_labelInfo->setPalette(palette);
        m_labelInfo->setText(QString::number(unprocessed));
        m_movie->start();
    }
}

void CDesktopInfoTipWidget::onSetAlarmTipWidget()
{
    if (m_shown) {
        emit setActionText(tr("Show alarm tip"));
        hide();
        m_shown = false;
    } else {
        emit setActionText(tr("Hide alarm tip"));
        show();
        m_shown = true;
    }
}

void CDesktopInfoTipWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        g_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        if (!m_menu) {
            m_menu = new QMenu(this);
            QAction *hideAction = m_menu->addAction(tr("Hide"));
            connect(hideAction, &QAction::triggered, this, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
        }
        m_menu->popup(QCursor::pos());
    }
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit showFunction(FunctionAlarmInfo);
}

void CDesktopInfoTipWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - g_dragOffset);
        event->accept();
    }
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent *event)
{
    setMask(roundedWindowMask(size(), kCornerRadius));
    QWidget::resizeEvent(event);
}
