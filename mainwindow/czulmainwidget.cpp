/*
 * Builds the program's main window and the windows torn off from it: a tab bar over a stacked
 * layout of function pages, with a home page of function buttons. Each window registers the
 * function table below, filtered by the logged-in user. Selecting a function from the tab bar, the
 * home page or a monitor page asks CFuncWidgetManager for the page, adds its tab and stack entry
 * if needed, and records it in m_shownPages. onWidgetRemoved uses that record to drop the tabs of
 * pages that have left the stack. Dragging a tab out creates a sub window holding the same page.
 * Only the main window asks before closing, and a confirmed close writes a log entry.
 */
#include "mainwindow/czulmainwidget.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/csqllogmanager.h"
#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/cbottomwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/chomewidget.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/functionid.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "widgets/windowmask.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFrame>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>

namespace {

// Decides whether a table row is registered for the current user and whether it gets a tab entry.
enum Condition
{
    Always,
    // Appears on the home page but is never put into m_functions, so onSelectedFuction ignores its
    // number.
    HomeButtonOnly,
    // Skipped unless the logged-in user's role is 0.
    AdministratorOnly,
    // Skipped unless the logged-in user's login type is 0.
    LocalLoginOnly
};

// The function registry of every window, in registration order; within each home group
// the order of the home page's buttons. Group -1: no home button.
struct FunctionDef
{
    // The function id, used as the key in m_functions and the tab bar.
    int number;
    const char *name;
    const char *icon;
    int group;
    // Passed to the home page with the button; null for rows without a home button.
    const char *image;
    Condition condition;
};

// Home is the only row opened as a tab at start and the only one that cannot be closed.
const FunctionDef kFunctions[] = {
    {FunctionHome, QT_TRANSLATE_NOOP("CZULMainWidget", "Home"), "/buttons/Home.png", -1, nullptr, Always},
    {FunctionMonitor, QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), "/buttons/Monitor.png", 0, "Monitor",
     HomeButtonOnly},
    {FunctionMonitor1, QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), "/buttons/Monitor.png", -1, nullptr,
     Always},
    {FunctionMonitor2, QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), "/buttons/Monitor.png", -1, nullptr,
     Always},
    {FunctionMonitor3, QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), "/buttons/Monitor.png", -1, nullptr,
     Always},
    {FunctionMonitor4, QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), "/buttons/Monitor.png", -1, nullptr,
     Always},
    {FunctionDeviceManager, QT_TRANSLATE_NOOP("CZULMainWidget", "Device Manager"),
     "/buttons/DeviceManager.png", 0, "DeviceManager", Always},
    {FunctionPlayback, QT_TRANSLATE_NOOP("CZULMainWidget", "Playback"), "/buttons/PlayBack.png", 0,
     "PlayBack", Always},
    {FunctionRecordSettings, QT_TRANSLATE_NOOP("CZULMainWidget", "Record Settings"),
     "/buttons/RecordSettings.png", 0, "RecordSettings", Always},
    {FunctionLog, QT_TRANSLATE_NOOP("CZULMainWidget", "Log"), "/buttons/Log.png", 0, "Log", Always},
    {FunctionAlarmInfo, QT_TRANSLATE_NOOP("CZULMainWidget", "Alarm Info"), "/buttons/AlarmInfo.png", 0,
     "AlarmInfo", Always},
    {FunctionDeviceConfig, QT_TRANSLATE_NOOP("CZULMainWidget", "Device Config"), "/buttons/DeviceConfig.png",
     1, "DeviceConfig", Always},
    {FunctionAlarmConfig, QT_TRANSLATE_NOOP("CZULMainWidget", "Alarm Config"), "/buttons/AlarmConfig.png", 1,
     "AlarmConfig", Always},
    {FunctionTourConfig, QT_TRANSLATE_NOOP("CZULMainWidget", "Tour Config"), "/buttons/TourConfig.png", 1,
     "TourConfig", Always},
    {FunctionUserManager, QT_TRANSLATE_NOOP("CZULMainWidget", "User Manager"), "/buttons/UserManager.png", 1,
     "UserManager", AdministratorOnly},
    {FunctionSystemConfig, QT_TRANSLATE_NOOP("CZULMainWidget", "System Config"), "/buttons/SystemConfig.png",
     1, "SystemConfig", Always},
    {FunctionMap, QT_TRANSLATE_NOOP("CZULMainWidget", "Map"), "/buttons/Map.png", 2, "Map", Always},
    {FunctionDecoder, QT_TRANSLATE_NOOP("CZULMainWidget", "Decoder"), "/buttons/decoder.png", 2, "Decoder",
     Always},
    {FunctionBackup, QT_TRANSLATE_NOOP("CZULMainWidget", "Backup"), "/buttons/Backup.png", 2, "Backup",
     LocalLoginOnly},
    {FunctionBatchUpgrade, QT_TRANSLATE_NOOP("CZULMainWidget", "Batch Upgrade"), "/buttons/BatchUpgrade.png",
     2, "BatchUpgrade", Always},
    {FunctionRecordPlan, QT_TRANSLATE_NOOP("CZULMainWidget", "Record Plan"), "/buttons/Kalendo.png", 2,
     "Kalendo", Always},
};

} // namespace

Qt::WindowFlags CZULMainWidget::windowFlagsFromSettings()
{
    // Frameless unless the settings ask for a frame; torn-off windows use the same choice.
    return CMainIni::getGuiHasFrame() ? Qt::WindowFlags() : Qt::WindowFlags(Qt::FramelessWindowHint);
}

QRect CZULMainWidget::firstGeometry(const QRect &available, const QSize &size, const QSize &minimum,
                                    const QMargins &frame)
{
    // A size saved below the minimum (one saved where a panel took part of the screen)
    // grows to it; the window would grow anyway, down from where it was centred. Even the
    // first start leaves room around the window, so maximising it shows a change.
    const QRect inside = available.marginsRemoved(frame);
    // For example, available 0,0 1920x1040 with no frame, saved size 800x600 and minimum 1024x768
    // give 1024x768 at 448,136. With no saved size, the window fills the whole area inside the
    // frame.
    const QSize wanted = size.isValid() ? size.expandedTo(minimum) : inside.size();
    // boundedTo keeps the window inside the area even when the minimum is larger than it.
    QRect geometry(QPoint(0, 0), wanted.boundedTo(inside.size()));
    geometry.moveCenter(inside.center());
    return geometry;
}

void CZULMainWidget::placeOnScreen(const QRect &available, const QSize &size)
{
    // A configured minimum larger than the screen is cut to it, so the minimum can never exceed
    // the maximum set next.
    const QSize minimum = CMainIni::getGuiMinimizeSize().boundedTo(available.size());
    setMinimumSize(minimum);
    setMaximumSize(available.size());
    setGeometry(firstGeometry(available, size, minimum));
    // The frame's size is known once the window manager has put it around the window.
    if (!(windowFlags() & Qt::FramelessWindowHint)) {
        // Placement is remembered so the first expose can correct it with the real frame margins.
        m_frameArea = available;
        (void)winId();
        // winId() creates the native window, so windowHandle() is not null here.
        windowHandle()->installEventFilter(this);
    }
}

bool CZULMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Runs once: the stored area is cleared and the filter removed on the first exposed event.
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_frameArea.isValid()
        && windowHandle()->isExposed()) {
        const QRect area = m_frameArea;
        m_frameArea = QRect();
        watched->removeEventFilter(this);
        const QMargins frame = windowHandle()->frameMargins();
        // The window is placed again only when its frame sticks out of the area; the minimum
        // shrinks first so the frame fits.
        if (!area.contains(geometry().marginsAdded(frame))) {
            const QSize minimum = minimumSize().boundedTo(area.marginsRemoved(frame).size());
            setMinimumSize(minimum);
            setGeometry(firstGeometry(area, size(), minimum, frame));
        }
    }
    return CZULMainBackWidget::eventFilter(watched, event);
}

CZULMainWidget::CZULMainWidget(QWidget *parent, Qt::WindowFlags flags, bool subWindow)
    : CZULMainBackWidget(parent, flags)
    , m_subWindow(subWindow)
{
    setObjectName(QStringLiteral("MainWindow"));
    // The skin's style sheet paints the background.
    setAttribute(Qt::WA_StyledBackground);
    // Mouse tracking makes the window receive move events with no button held.
    setMouseTracking(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("MainTop"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    outer->addWidget(top);

    m_tabBar = new CMainTabBar(this);
    m_tabBar->setTitle(QString());
    // The tab bar's height is fixed, so the stacked pages take all extra height.
    m_tabBar->setFixedHeight(80);
    topLayout->addWidget(m_tabBar);

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(3, 0, 3, 10);
    outer->addLayout(inner);
    m_stack = new QStackedLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    inner->addLayout(m_stack);
    m_bottom = new CBottomWidget(this);
    // The bottom widget is hidden from the start and never shown by this class.
    m_bottom->hide();
    inner->addWidget(m_bottom);

    m_tabBar->setCurrentIndex(0);
    m_stack->setCurrentIndex(0);

    m_home = new CHomeWidget(this);
    m_home->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Needs m_home and m_tabBar, which are created above.
    registerFunctions();

    connect(m_tabBar, &CMainTabBar::dropWidget, this, &CZULMainWidget::onDropWidget);
    connect(m_tabBar, &CMainTabBar::selectedFunction, this, &CZULMainWidget::onSelectedFuction);
    // A window whose last tab goes closes itself.
    connect(m_tabBar, &CMainTabBar::tabIsEmpty, this, &QWidget::close);
    connect(m_stack, &QStackedLayout::widgetRemoved, this, &CZULMainWidget::onWidgetRemoved);
    connect(m_home, &CHomeWidget::selectedFuction, this, &CZULMainWidget::onSelectedFuction);
    // Every window receives this signal; onConfig acts only in the active one.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::config, this, &CZULMainWidget::onConfig);

    // Torn-off windows start no device search; only the main window does, at creation.
    if (!m_subWindow)
        CFuncWidgetManager::Instance()->startSearchDevice(4000, 0);
}

CZULMainWidget::~CZULMainWidget()
{
    // The pages go with the window; the stack must not report them one by one.
    disconnect(m_stack, nullptr, this, nullptr);
}

void CZULMainWidget::registerFunctions()
{
    const QString skin = skinPath();
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // The user is looked up at most once, and only if some row needs it.
    bool userRead = false;

    for (const FunctionDef &def : kFunctions) {
        if (def.condition == AdministratorOnly || def.condition == LocalLoginOnly) {
            if (!userRead) {
                CGlobalLogic::Instance()->getLoginedUser(&user);
                userRead = true;
            }
            if (def.condition == AdministratorOnly && user.role != 0)
                continue;
            if (def.condition == LocalLoginOnly && user.loginType != 0)
                continue;
        }

        QString name = tr(def.name);
        // Monitor pages share one label, so their names are told apart by a suffix counted from
        // FunctionMonitor.
        if (isMonitorPage(def.number))
            name += tr("(%1)").arg(def.number - FunctionMonitor);
        const QIcon icon(skin + QLatin1String(def.icon));

        if (def.group >= 0)
            m_home->addFunction(def.group, name, name, icon, def.number, QLatin1String(def.image));
        if (def.condition == HomeButtonOnly)
            continue;
        // Home opens as a fixed tab; every other function is only registered, closable, and gets
        // its tab when first selected.
        if (def.number == FunctionHome)
            addFunction(def.number, name, icon, true, false);
        else
            addFunction(def.number, name, icon, false, true);
    }
}

int CZULMainWidget::addFunction(int number, const QString &name, const QIcon &icon, bool openTab,
                                bool closable)
{
    sTabInfo info;
    info.index = number;
    info.name = name;
    info.icon = icon;
    info.closable = closable;
    // Only Home has its page at registration; other pages are built on first selection.
    info.widget = number == FunctionHome ? m_home : nullptr;
    if (openTab) {
        // The tab bar returns the number actually used, and the entry is stored under that number,
        // while info.index keeps the one asked for.
        number = m_tabBar->addTab(name, icon, closable, info.widget, number);
        if (info.widget) {
            m_stack->addWidget(info.widget);
            recordShownPage(info.widget, number);
        }
    }
    m_functions.insert(number, info);
    return number;
}

int CZULMainWidget::addFunctionWidget(QWidget *page, const QString &name, const QIcon &icon, bool openTab,
                                      bool closable, int number)
{
    sTabInfo info;
    info.index = number;
    info.name = name;
    info.icon = icon;
    info.closable = closable;
    info.widget = page;
    if (openTab) {
        number = m_tabBar->addTab(name, icon, closable, page, number);
        if (page)
            m_stack->addWidget(page);
        // Opening a monitor page marks its monitor slot, counted from FunctionMonitor1, as in use.
        if (isMonitorPage(number))
            CFuncWidgetManager::Instance()->setMonitorUsed(number - FunctionMonitor1, true);
    }
    m_functions.insert(number, info);
    return number;
}

QWidget *CZULMainWidget::currentPage() const
{
    return m_stack->currentWidget();
}

void CZULMainWidget::recordShownPage(QWidget *page, int number)
{
    m_shownPages.insert(page, number);
}

void CZULMainWidget::showWithState(int windowStatus)
{
    if (!m_tabBar)
        return;
    // Statuses 1, 2 and 4 mark the tab bar maximised and show the window as it is; any other
    // status restores it to normal size.
    if (windowStatus == 1 || windowStatus == 2 || windowStatus == 4) {
        m_tabBar->setMaximized(true);
        show();
    } else {
        showNormal();
    }
}

void CZULMainWidget::onSelectedFuction(int number)
{
    if (isMinimized())
        showNormal();
    // A window whose tab bar is empty is hidden.
    if (m_tabBar->tabCount() == 0)
        hide();
    if (!m_functions.contains(number))
        return;
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    // Without permission the user gets a message and the current tab stays.
    if (!manager->hasPower(number)) {
        FancyMessageBox::showMessage(tr("No Power!"));
        return;
    }
    m_tabBar->setCurrentIndex(number);

    sTabInfo &entry = m_functions[number];
    // A page destroyed with another window is built again.
    if (number != FunctionHome && (!entry.widget || manager->builtPage(number) != entry.widget))
        entry.widget = manager->getFunctionWidget(number);

    // A tab closed earlier is opened again, now always closable.
    if (!m_tabBar->hasTab(number))
        m_tabBar->addTab(entry.name, entry.icon, true, entry.widget, number);

    if (QWidget *page = entry.widget) {
        // A page brought back from another window is added to the stack again here.
        if (m_stack->indexOf(page) < 0)
            m_stack->addWidget(page);
        m_stack->setCurrentWidget(page);
        recordShownPage(page, number);

        // Monitor pages can ask for another function by name. Disconnecting first keeps one
        // connection however often the page is shown.
        if (isMonitorPage(number) && page->metaObject()->indexOfSignal("emitGotoFunctionWidget(int)") >= 0) {
            disconnect(page, SIGNAL(emitGotoFunctionWidget(int)), this, SLOT(onSelectedFuction(int)));
            connect(page, SIGNAL(emitGotoFunctionWidget(int)), this, SLOT(onSelectedFuction(int)));
        }
    }
}

void CZULMainWidget::onWidgetRemoved(int)
{
    // The pages that left the stack lose their tabs here; a page moved into another window
    // keeps its live-page slot.
    for (auto it = m_shownPages.begin(); it != m_shownPages.end();) {
        if (m_stack->indexOf(it.key()) < 0) {
            const int number = it.value();
            // Erasing through the iterator keeps the walk valid; a negative number removes the
            // record without touching a tab.
            it = m_shownPages.erase(it);
            if (number >= 0)
                m_tabBar->removeTab(number, false);
        } else {
            ++it;
        }
    }
}

void CZULMainWidget::onDropWidget(const sTabInfo &info, int action)
{
    // Action 0 tears the tab off into a new window at the cursor; action 1 accepts a tab dropped
    // here when the tab bar allows it.
    if (action == 0) {
        if (!m_functions.contains(info.index))
            return;
        // Copied before the new window is built, so it does not depend on this window's map
        // afterwards.
        const sTabInfo entry = m_functions.value(info.index);
        // Created as a sub window: it starts no device search and closes without asking.
        auto *window = new CZULMainWidget(nullptr, windowFlagsFromSettings(), true);
        CFuncWidgetManager::Instance()->addSubWindow(window);
        window->setWindowTitle(QCoreApplication::applicationName());
        window->setMinimumSize(CMainIni::getGuiMinimizeSize());
        window->setGeometry(QRect(QCursor::pos(), CMainIni::getGuiWindowSize()));
        window->showNormal();
        const int number =
            window->addFunctionWidget(entry.widget, entry.name, entry.icon, true, true, info.index);
        window->onSelectedFuction(number);
    } else if (action == 1 && m_tabBar->isDropAccepted()) {
        const int number = addFunctionWidget(info.widget, info.name, info.icon, true, true, info.index);
        m_tabBar->activateTab(number);
    }
}

void CZULMainWidget::OnSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    // Only a single click or a double click on the tray icon brings the window back.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    activateWindow();
    showNormal();
}

void CZULMainWidget::onCommand(int command)
{
    // Command 0 closes every top-level window; other commands are ignored.
    if (command == 0)
        QApplication::closeAllWindows();
}

void CZULMainWidget::onConfig(long deviceId)
{
    // Only the active window reacts, so one config request opens one page.
    if (QApplication::activeWindow() != this)
        return;
    onSelectedFuction(FunctionDeviceConfig);
    QWidget *page = CFuncWidgetManager::Instance()->builtPage(FunctionDeviceConfig);
    // The device is chosen only if the page declares selectDevice(long); otherwise the page just
    // opens.
    if (page && page->metaObject()->indexOfMethod("selectDevice(long)") >= 0)
        QMetaObject::invokeMethod(page, "selectDevice", Q_ARG(long, deviceId));
}

int CZULMainWidget::closePrompt()
{
    // 0: a sub window closes without asking and writes no log entry.
    if (m_subWindow)
        return 0;
    if (m_closeAnswered)
        return 2;
    // One text with the name inside, so that a language can put the name where it belongs.
    // Running downloads end with the program: the question says so.
    const QString text = (CGlobalData::Instance()->hasDownloads()
                              ? tr("Downloads are running and will stop. Do you want to close %1?")
                              : tr("Do you want to close %1?"))
                             .arg(CAppVersionInfo::Instance()->appName());
    const int answer = CMessageBox::question(this, tr("Prompt"), text, tr("Yes"), tr("No"), QString());
    // 2 for the first button, 1 for any other answer, which cancels the close.
    return answer == 0 ? 2 : 1;
}

void CZULMainWidget::closeUnasked()
{
    // Makes closePrompt return 2 without asking, so the log entry is still written.
    m_closeAnswered = true;
    close();
}

void CZULMainWidget::writeLogoutEntry()
{
    PYX_LogInfo entry;
    // Zeroed so the fields not set below start at 0.
    std::memset(&entry, 0, sizeof entry);
    // Stamped with the current local date and time, to the second.
    const QDateTime now = QDateTime::currentDateTime();
    entry.logKind = 0;
    entry.subType = 2;
    entry.year = now.date().year();
    entry.month = now.date().month();
    entry.day = now.date().day();
    entry.hour = now.time().hour();
    entry.minute = now.time().minute();
    entry.second = now.time().second();
    entry.deviceId = -1;
    entry.channel = -1;
    entry.reserved112 = -1;
    CSqlLogManager::Instance()->addLog(entry);
}

void CZULMainWidget::closeEvent(QCloseEvent *event)
{
    const int mode = closePrompt();
    if (mode == 1) {
        event->ignore();
        return;
    }
    if (mode == 2)
        writeLogoutEntry();
    // The mode, 0 or 2, is passed on to the tab bar before the close is accepted.
    m_tabBar->closeWindow(mode);
    event->accept();
}

void CZULMainWidget::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so it ends before the base class paints the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(skinColor(3));
        painter.setBrush(Qt::NoBrush);
        // The rectangle is grown by one pixel each way, so the rounded outline runs along the
        // window's edge.
        painter.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), 5, 5);
    }
    CZULMainBackWidget::paintEvent(event);
}

void CZULMainWidget::resizeEvent(QResizeEvent *event)
{
    // Frameless windows get a rounded mask that is rebuilt for every new size; framed windows keep
    // their frame's shape.
    if (!CMainIni::getGuiHasFrame())
        setMask(roundedWindowMask(size(), CMainIni::getGuiZULMainWidgetArcR()));
    CZULMainBackWidget::resizeEvent(event);
}
