#include "mainwindow/cdesktopinfotipwidget.h"

#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/functionid.h"
#include "widgets/ownedwindow.h"
#include "widgets/windowmask.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
// One tip for the whole program, so one drag offset.
QPoint g_dragOffset;
constexpr int kCornerRadius = 27;
// Where the operator put the tip, in the program's settings.
const QString kPlaceX = QStringLiteral("GUI/alarmtipx");
const QString kPlaceY = QStringLiteral("GUI/alarmtipy");

// The saved place, when there is one and it still lies on a screen.
bool savedPlace(QPoint *place)
{
    const CIniFile settings(CMainIni::configFilePath());
    if (!settings.contains(kPlaceX) || !settings.contains(kPlaceY))
        return false;
    const QPoint p(settings.intValue(kPlaceX, 0), settings.intValue(kPlaceY, 0));
    if (!QGuiApplication::screenAt(p + QPoint(10, 10)))
        return false;
    *place = p;
    return true;
}
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_labelMovie(new QLabel(this))
    , m_labelInfo(new QLabel(this))
    , m_movie(new QMovie(skinPath() + QStringLiteral("/image/alarmtip.gif")))
{
    // Shown again after every dialog: it never takes the focus from the window the operator
    // works in (a window manager would draw that one inactive, and the next toast would go
    // over the tip).
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    // Windows shown and hidden anywhere in the program: a modal one puts the tip aside.
    qApp->installEventFilter(this);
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
    m_hiddenForModal = false;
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
        m_dragged = false;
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

bool CDesktopInfoTipWidget::isPlacedByOperator() const
{
    QPoint place;
    return savedPlace(&place);
}

void CDesktopInfoTipWidget::placeFor(QWidget *mainWindow)
{
    for (QWidget *watched : {m_mainWindow.data(), m_place.data()}) {
        if (watched)
            watched->removeEventFilter(this);
    }
    m_mainWindow = mainWindow;
    m_operatorPlace = QPoint();
    m_hasOperatorPlace = savedPlace(&m_operatorPlace);
    const auto *band = mainWindow ? mainWindow->findChild<CMainTabBar *>() : nullptr;
    m_place = band ? band->alarmTipPlace() : nullptr;
    // Above the window also where a window manager raises it as a full-screen window.
    keepAboveOwner(this, mainWindow);
    // The room moves inside the band too, when the band's buttons come and go.
    for (QWidget *watched : {m_mainWindow.data(), m_place.data()}) {
        if (watched)
            watched->installEventFilter(this);
    }
    placeNow();
}

void CDesktopInfoTipWidget::placeNow()
{
    if (m_hasOperatorPlace) {
        move(m_operatorPlace);
        return;
    }
    if (!m_mainWindow)
        return;
    // The band's free room, else beside the window's top right corner.
    const QWidget *room = m_place;
    if (room && room->isVisible()) {
        const QPoint topLeft = room->mapToGlobal(QPoint(0, 0));
        move(topLeft + QPoint((room->width() - width()) / 2, (room->height() - height()) / 2));
    } else {
        const QRect frame = m_mainWindow->frameGeometry();
        move(frame.right() + 1, frame.top());
    }
}

void CDesktopInfoTipWidget::followModalWindows()
{
    const QWidget *modal = QApplication::activeModalWidget();
    const bool covered = modal && modal != this && modal->isVisible();
    if (covered && isVisible()) {
        m_hiddenForModal = true;
        hide();
    } else if (!covered && m_hiddenForModal) {
        m_hiddenForModal = false;
        // Not back over a window that is closing: it would keep the program from ending.
        if (m_shown && (!m_mainWindow || m_mainWindow->isVisible()))
            show();
    }
}

bool CDesktopInfoTipWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched != this
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        // The modal stack is settled once the show or hide is through.
        if (event->type() == QEvent::Show && static_cast<QWidget *>(watched)->isModal() && isVisible()) {
            m_hiddenForModal = true;
            hide();
        }
        QTimer::singleShot(0, this, &CDesktopInfoTipWidget::followModalWindows);
    }
    if (watched == m_mainWindow || watched == m_place) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange: placeNow(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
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
        m_dragged = true;
        event->accept();
    }
}

void CDesktopInfoTipWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragged) {
        m_dragged = false;
        CIniFile settings(CMainIni::configFilePath());
        settings.setValue(kPlaceX, pos().x());
        settings.setValue(kPlaceY, pos().y());
        settings.sync();
        m_operatorPlace = pos();
        m_hasOperatorPlace = true;
    }
    QWidget::mouseReleaseEvent(event);
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent *event)
{
    setMask(roundedWindowMask(size(), kCornerRadius));
    QWidget::resizeEvent(event);
}
