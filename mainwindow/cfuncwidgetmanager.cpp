/*
 * Builds and keeps the function pages, looked up by number in a fixed table, and owns the
 * program-wide helpers around them. A page request goes through getFunctionWidget, which finds the
 * definition and then calls makePage. There a maker registered with setPageMaker wins over the
 * table's own maker, and both win over a placeholder page. The result is cached in a guarded
 * pointer, so a page that was destroyed is built anew. The maker registries are function-local
 * statics, so they outlive any manager; the constructor reads the capture viewer maker only once.
 * The singleton pointer is set inside the constructor and cleared by the destructor or UnInstance.
 */
#include "mainwindow/cfuncwidgetmanager.h"

#include "bridge/cgloballogic.h"
#include "core/cappversioninfo.h"
#include "core/skin.h"
#include "mainwindow/cdesktopinfotipwidget.h"
#include "mainwindow/cmycloudwidget.h"
#include "mainwindow/cplaceholdercapturedialog.h"
#include "mainwindow/cplaceholderpage.h"
#include "mainwindow/csearchdevicethread.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>

namespace {

QWidget *makeCloudForm(int)
{
    return new CMyCloudWidget;
}

QWidget *makeAlarmTip(int)
{
    return new CDesktopInfoTipWidget;
}

// One function page: its number, the client right that guards it (-1: none), the class
// that makes it and its title. A null maker builds a placeholder page of that class.
struct PageDef
{
    int id;
    // Index handed to CGlobalLogic::getUserPower by hasPower; -1 lets every user open the page.
    int right;
    // Null marks a number without a page of its own, as FunctionMonitor, for which
    // getFunctionWidget returns null.
    const char *pageClass;
    // Untranslated source text, translated in the CZULMainWidget context when a placeholder is
    // made; null only where a maker builds the page.
    const char *title;
    QWidget *(*make)(int id);
};

// Searched linearly by pageDef and the first matching entry wins; a number missing here has no
// page, no right and no class name.
const PageDef kPages[] = {
    {FunctionMonitor, 0, nullptr, nullptr, nullptr},
    {FunctionMonitor1, 0, "CRealPlayWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), nullptr},
    {FunctionMonitor2, 0, "CRealPlayWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), nullptr},
    {FunctionMonitor3, 0, "CRealPlayWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), nullptr},
    {FunctionMonitor4, 0, "CRealPlayWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Monitor"), nullptr},
    {FunctionDeviceManager, 4, "CDeviceManagerWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Device Manager"),
     nullptr},
    {FunctionPlayback, 1, "CPlaybackWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Playback"), nullptr},
    {FunctionRecordSettings, 9, "CRecordSettings", QT_TRANSLATE_NOOP("CZULMainWidget", "Record Settings"),
     nullptr},
    {FunctionLog, 5, "CLogInfoWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Log"), nullptr},
    {FunctionTourConfig, -1, "CTourConfigWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Tour Config"),
     nullptr},
    {FunctionSystemConfig, 5, "CSystemConfigWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "System Config"),
     nullptr},
    {FunctionAlarmInfo, -1, "CAlarmInfoWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Alarm Info"), nullptr},
    {FunctionDeviceConfig, 3, "CDeviceConfigWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Device Config"),
     nullptr},
    {FunctionAlarmConfig, 6, "CAlarmConfigWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Alarm Config"),
     nullptr},
    {FunctionUserManager, -1, "CUserManageWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "User Manager"),
     nullptr},
    {FunctionCloud, -1, "CMyCloudWidget", nullptr, &makeCloudForm},
    {FunctionAlarmTip, -1, "CDesktopInfoTipWidget", nullptr, &makeAlarmTip},
    {FunctionBackup, -1, "CBackupWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Backup"), nullptr},
    {FunctionDecoder, -1, "CDecCofingPanel", QT_TRANSLATE_NOOP("CZULMainWidget", "Decoder"), nullptr},
    {FunctionBatchUpgrade, -1, "CBatchUpgradeWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Batch Upgrade"),
     nullptr},
    {FunctionRecordPlan, -1, "CKalendoWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Record Plan"), nullptr},
    {FunctionMap, 7, "CEMapWidget", QT_TRANSLATE_NOOP("CZULMainWidget", "Map"), nullptr},
};

const PageDef *pageDef(int id)
{
    for (const PageDef &def : kPages) {
        if (def.id == id)
            return &def;
    }
    return nullptr;
}

// Kept outside the manager so makers can be registered before Instance() is first called, and so
// they survive UnInstance.
QHash<int, CFuncWidgetManager::PageMaker> &pageMakers()
{
    static QHash<int, CFuncWidgetManager::PageMaker> makers;
    return makers;
}

CFuncWidgetManager::CaptureViewerMaker &captureViewerMaker()
{
    static CFuncWidgetManager::CaptureViewerMaker maker;
    return maker;
}

// Build order: a maker registered for the number, then the table's maker, then a placeholder
// carrying the class name and translated title. Live pages get their offset from FunctionMonitor
// appended in brackets, so the four titles differ.
QWidget *makePage(const PageDef &def)
{
    if (const auto maker = pageMakers().value(def.id))
        return maker(def.id);
    if (def.make)
        return def.make(def.id);
    QString title = QCoreApplication::translate("CZULMainWidget", def.title);
    if (isMonitorPage(def.id))
        title += QCoreApplication::translate("CZULMainWidget", "(%1)").arg(def.id - FunctionMonitor);
    return new CPlaceholderPage(QString::fromLatin1(def.pageClass), title);
}

} // namespace

CFuncWidgetManager *CFuncWidgetManager::s_instance = nullptr;

// Creates the manager on the first call; later calls return the same object until UnInstance.
CFuncWidgetManager *CFuncWidgetManager::Instance()
{
    if (!s_instance)
        s_instance = new CFuncWidgetManager;
    return s_instance;
}

// Deleting runs the destructor, which waits for the search thread and deletes the sub windows; the
// next Instance() then builds a fresh manager.
void CFuncWidgetManager::UnInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CFuncWidgetManager *CFuncWidgetManager::existing()
{
    return s_instance;
}

CFuncWidgetManager::CFuncWidgetManager()
    : QObject(nullptr)
{
    // Set before the children below: pages they build may ask for the manager.
    s_instance = this;
    // The maker is read only here, so calling setCaptureViewerMaker later does not affect this
    // manager. An empty maker, or one that returns null, yields the placeholder dialog.
    const CaptureViewerMaker &makeViewer = captureViewerMaker();
    m_captureViewer = makeViewer ? makeViewer() : nullptr;
    if (!m_captureViewer)
        m_captureViewer = new CPlaceholderCaptureDialog;

    CGlobalLogic *bridge = CGlobalLogic::Instance();
    connect(bridge, &CGlobalLogic::capturePicture, this, &CFuncWidgetManager::onPictureCaptured);
    connect(bridge, &CGlobalLogic::showVideoPicture, this, &CFuncWidgetManager::onShowVideoPicture);

    // The tray icon is a child and dies with the manager. The menu is a widget and cannot take
    // this QObject as parent, so the destructor deletes it.
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(skinPath() + QStringLiteral("/icons/zul.png")));
    m_trayIcon->setToolTip(CAppVersionInfo::Instance()->appName());

    m_trayMenu = new QMenu;
    m_trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    // Both menu actions only re-emit as the manager's signals; whoever listens to
    // setAlarmTipWidget and closeAllWidget does the work.
    m_alarmTipAction = m_trayMenu->addAction(tr("Hide alarm tip"));
    connect(m_alarmTipAction, &QAction::triggered, this, &CFuncWidgetManager::setAlarmTipWidget);
    QAction *quit = m_trayMenu->addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, &CFuncWidgetManager::closeAllWidget);

    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &CFuncWidgetManager::activated);
}

CFuncWidgetManager::~CFuncWidgetManager()
{
    // Waits first, because the thread is a child that is destroyed after this body, and Qt aborts
    // when a QThread that is still running is destroyed.
    waitForSearch();
    // Guarded pointers give null for windows already gone, and deleting null does nothing.
    for (const QPointer<QWidget> &window : std::as_const(m_subWindows))
        delete window.data();
    m_subWindows.clear();
    delete m_trayMenu;
    delete m_captureViewer;
    // Checked so that deleting a manager other than the registered one leaves the singleton
    // pointer alone.
    if (s_instance == this)
        s_instance = nullptr;
}

QString CFuncWidgetManager::pageClassName(int id)
{
    const PageDef *def = pageDef(id);
    return def && def->pageClass ? QString::fromLatin1(def->pageClass) : QString();
}

void CFuncWidgetManager::setCaptureViewerMaker(CaptureViewerMaker maker)
{
    captureViewerMaker() = std::move(maker);
}

// Makers are consulted only when a page is built; a page built earlier keeps its object until it
// is destroyed.
void CFuncWidgetManager::setPageMaker(int id, PageMaker maker)
{
    if (maker)
        pageMakers().insert(id, std::move(maker));
    else
        pageMakers().remove(id);
}

QWidget *CFuncWidgetManager::builtPage(int id) const
{
    // QHash::value gives a null guard for a number never built, and a guard turns null once its
    // page is destroyed.
    return m_pages.value(id).data();
}

QWidget *CFuncWidgetManager::getFunctionWidget(int id)
{
    const PageDef *def = pageDef(id);
    // Unknown numbers and FunctionMonitor itself, which has no class, give null without building
    // anything.
    if (!def || !def->pageClass)
        return nullptr;

    // A page that has been destroyed with its window is built again.
    QPointer<QWidget> &page = m_pages[id];
    if (!page)
        page = makePage(*def);

    // Handing out a live page marks its slot (id - FunctionMonitor1) as taken; releaseMonitor
    // clears it again.
    if (isMonitorPage(id))
        m_monitorUsed[id - FunctionMonitor1] = true;

    // Asking for the alarm tip also builds the alarm info page, hidden, unless that page already
    // exists.
    if (id == FunctionAlarmTip && !m_pages.value(FunctionAlarmInfo)) {
        QWidget *info = makePage(*pageDef(FunctionAlarmInfo));
        m_pages[FunctionAlarmInfo] = info;
        info->hide();
    }

    // Set on every hand-out, so it overrides any policy a caller changed in the meantime.
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return page;
}

// Only the generic FunctionMonitor request allocates. It takes the lowest free slot and marks it,
// e.g. with slots 0 and 1 taken it returns 2. With all slots taken, or for any other number, it
// returns -1.
int CFuncWidgetManager::allocMonitor(int id)
{
    if (id != FunctionMonitor)
        return -1;
    for (int slot = 0; slot < kMonitorPageCount; ++slot) {
        if (!m_monitorUsed[slot]) {
            m_monitorUsed[slot] = true;
            return slot;
        }
    }
    return -1;
}

// Clears the slot of a live-page number and echoes the number back; any other number is returned
// untouched.
int CFuncWidgetManager::releaseMonitor(int id)
{
    if (isMonitorPage(id))
        m_monitorUsed[id - FunctionMonitor1] = false;
    return id;
}

// Slots outside 0 to kMonitorPageCount - 1 are ignored here and read as unused by isMonitorUsed.
void CFuncWidgetManager::setMonitorUsed(int slot, bool used)
{
    if (slot >= 0 && slot < kMonitorPageCount)
        m_monitorUsed[slot] = used;
}

bool CFuncWidgetManager::isMonitorUsed(int slot) const
{
    return slot >= 0 && slot < kMonitorPageCount && m_monitorUsed[slot];
}

int CFuncWidgetManager::rightIndex(int id)
{
    const PageDef *def = pageDef(id);
    return def ? def->right : -1;
}

// A number with no right index, including one missing from the table, is always allowed. Otherwise
// any set bit in the low byte of the user's power for that index grants access.
bool CFuncWidgetManager::hasPower(int id)
{
    const int right = rightIndex(id);
    if (right < 0)
        return true;
    return (CGlobalLogic::Instance()->getUserPower(right) & 0xFF) != 0;
}

// Returns 1 in every case. The list holds guarded pointers, so a window destroyed elsewhere leaves
// a null entry.
int CFuncWidgetManager::addSubWindow(QWidget *window)
{
    m_subWindows.append(window);
    return 1;
}

// Works on a copy and empties the list first, so deleting a window cannot change the list being
// walked. Only CZULMainWidget objects whose isSubWindow() is 1 are deleted; every other entry is
// forgotten but stays alive.
int CFuncWidgetManager::closeSubWindows()
{
    const QList<QPointer<QWidget>> windows = m_subWindows;
    m_subWindows.clear();
    for (const QPointer<QWidget> &window : windows) {
        auto *main = qobject_cast<CZULMainWidget *>(window.data());
        if (main && main->isSubWindow() == 1)
            delete main;
    }
    return 1;
}

QList<QWidget *> CFuncWidgetManager::subWindows() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &window : m_subWindows) {
        if (window)
            out.append(window.data());
    }
    return out;
}

// Created on first use as a child of the manager, so the manager has one search thread for its
// whole life.
CSearchDeviceThread *CFuncWidgetManager::searchDeviceThread()
{
    if (!m_searchThread)
        m_searchThread = new CSearchDeviceThread(this);
    return m_searchThread;
}

// exit(0) only asks the thread's event loop to stop and does not wait. QThread::start does nothing
// while the thread is still running. Returns 1 in every case.
int CFuncWidgetManager::startSearchDevice(int timeoutMs, int option)
{
    CSearchDeviceThread *thread = searchDeviceThread();
    thread->exit(0);
    thread->setTimeout(timeoutMs);
    thread->setIpv6(option);
    thread->start(QThread::InheritPriority);
    return 1;
}

void CFuncWidgetManager::waitForSearch()
{
    if (m_searchThread)
        m_searchThread->wait();
}

// loaded stays -1 when the viewer has no matching setCaptureInfo, because invokeMethod then fails;
// that also counts as a failed load. On failure the file is removed and no viewer is shown.
void CFuncWidgetManager::onPictureCaptured(long deviceId, int channel, int reason, const QString &path)
{
    int loaded = -1;
    QMetaObject::invokeMethod(m_captureViewer, "setCaptureInfo", Qt::DirectConnection,
                              Q_RETURN_ARG(int, loaded), Q_ARG(long, deviceId), Q_ARG(int, channel),
                              Q_ARG(int, reason), Q_ARG(QString, path));
    if (loaded < 0) {
        FancyMessageBox::showMessage(tr("load picture failed"));
        if (!path.isEmpty())
            QFile::remove(path);
        return;
    }
    // Only a picture the user keeps stays on disk.
    if (m_captureViewer->exec() != QDialog::Accepted && !path.isEmpty())
        QFile::remove(path);
}

void CFuncWidgetManager::onShowVideoPicture(int, char *, unsigned long, int, int, int) {}

void CFuncWidgetManager::onSetActionText(const QString &text)
{
    m_alarmTipAction->setText(text);
}
