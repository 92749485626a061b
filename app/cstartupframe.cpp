#include "cstartupframe.h"
#include "cfiledialogfit.h"
#include "ctesthooks.h"
#include "pageregistry.h"
#include "applog.h"

#include "bridge/cautocapture.h"
#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/csqllogmanager.h"
#include "core/capppaths.h"
#include "core/cboundedfile.h"
#include "core/cappversioninfo.h"
#include "core/ccrashreport.h"
#include "core/cinifile.h"
#include "core/clanguage.h"
#include "core/corelog.h"
#include "core/cmainini.h"
#include "core/csingleinstanceguard.h"
#include "core/csavecheck.h"
#include "core/skin.h"
#include "core/visibletext.h"
#include "mainwindow/cdesktopinfotipwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/cmainviewhost.h"
#include "mainwindow/cteststeps.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "mainwindow/functionid.h"
#include "platform/ccrashhandler.h"
#include "platform/cterminationsignals.h"
#include "platform/cx11display.h"
#include "restore/cdatafolder.h"
#include "restore/crestorejob.h"
#include "restore/crestorelock.h"
#include "restore/crestoreoutcome.h"
#include "widgets/cloadingwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <pyxclient/PYXCleanup.h>

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include <sys/stat.h>

namespace {

// A count for a text's plural form (%n); no run loses more entries than an int holds.
int countForText(qint64 count)
{
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

// A box whose text wraps: its paths and sentences stay whole within the screen.
void showWrappedBox(const QString &text, QMessageBox::Icon icon = QMessageBox::Warning)
{
    CMessageBox box(icon, QObject::tr("Prompt"), text);
    box.addButton(QObject::tr("OK"), QDialogButtonBox::AcceptRole);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setWordWrap(true);
    box.exec();
}

// A splash with a picture of the skin's logo folder and a white text at its bottom-left
// corner; null when the picture does not load.
std::unique_ptr<QSplashScreen> showSplash(const QString &picture, const QString &text)
{
    const QPixmap pixmap(CAppPaths::resolve(skinPath(), QStringLiteral("logos/") + picture));
    if (pixmap.isNull())
        return nullptr;
    auto splash = std::make_unique<QSplashScreen>(pixmap);
    splash->show();
    splash->showMessage(text, Qt::AlignLeft | Qt::AlignBottom, Qt::white);
    QCoreApplication::processEvents();
    return splash;
}

// Closes the splash once its window is exposed, or after a second when it never is
// (a hidden or minimised start), as QSplashScreen::finish does; but from the
// running event loop, where the bridge hands over library events in short
// slices: finish() would pump events here and handle every device connection
// queued meanwhile before the main window shows.
class SplashCloser : public QObject
{
public:
    SplashCloser(QSplashScreen *splash, QWindow *window)
        : QObject(splash)
        , m_splash(splash)
    {
        QTimer::singleShot(kLongestWaitMs, this, [this] { m_splash->close(); });
        if (window->isExposed())
            QTimer::singleShot(0, this, [this] { m_splash->close(); });
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_splash->close();
        }
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 1000;
    QSplashScreen *m_splash;
};

void closeSplashWhenShown(QSplashScreen *splash, QWidget *window)
{
    if (!window->windowHandle())
        window->createWinId();
    new SplashCloser(splash, window->windowHandle());
}

// The library's update check behind the version checker.
int checkForUpdate(UpdateCheckQuery *query)
{
    PYX_UpdateCheckQuery record;
    static_assert(sizeof record == sizeof *query);
    std::memcpy(&record, query, sizeof record);
    const bool found = CGlobalLogic::Instance()->checkFarwick(&record);
    std::memcpy(query, &record, sizeof record);
    return found ? 1 : 0;
}

QString loggedInUserName(const PYX_UserInfo &user)
{
    return QString::fromLocal8Bit(user.name, static_cast<int>(qstrnlen(user.name, sizeof user.name)));
}

// 5. to 11. Translators (installed whether or not their files loaded), sound and
// plug-in folders, skin, icon, style sheet and font.
void setUpApplication(QApplication &app, const QString &programFolder, QTranslator &translator,
                      QTranslator &qtTranslator, QTranslator &restoreTranslator)
{
    // A setting that names no shipped translation shows English (the setting stays).
    const QString language = CLanguage::shown(CMainIni::getLocalLanguage(), programFolder);
    const auto catalogue = [&](const QString &suffix) {
        return CAppPaths::resolve(programFolder, QStringLiteral("translations/") + language + suffix);
    };
    (void)CBoundedFile::loadTranslator(translator, catalogue(QStringLiteral(".qm")));
    (void)CLanguage::loadQtCatalogue(qtTranslator, programFolder, language);
    // The restore's texts (how a restore was settled) are Quillon's.
    (void)CBoundedFile::loadTranslator(
        restoreTranslator, CAppPaths::resolve(programFolder, QStringLiteral("translations/Mordane/")
                                                                 + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&restoreTranslator);
    CFileDialogFit::install();
    // Dates, times and numbers in the language's form.
    CLanguage::applyLocale();

    // 6. Sound folder.
    CGlobalData::Instance()->setSoundPath(programFolder + QStringLiteral("/sound/") + language
                                          + QLatin1Char('/'));

    // 7. Plug-in folder.
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/plugins"));

    // 8. to 11. Skin, icon, style sheet and font.
    loadSkin();
    QApplication::setWindowIcon(QIcon(CAppPaths::resolve(skinPath(), QStringLiteral("icons/zul.png"))));
    applySkinStyle(&app);
    applyProgramFont();
}

// Settings that are there but cannot be read (a file another account made its own): the
// operator hears why, on the screen and on standard error, and the program goes on.
// That the file is not saved was said then: its saves at the exit add no other words.
void tellUnreadableSettings(const QString &file)
{
    const QString fault = CIniFile::readFault(file);
    if (fault.isEmpty())
        return;
    CSaveCheck::setToldUnsaved(file);
    qCWarning(lcApp).noquote() << QString(fault).replace(QLatin1Char('\n'), QLatin1Char(' '));
    showWrappedBox(fault);
}

// 13. The models, and through them the bridge and the client library, run before
// anybody logs in.
void startBridge(QApplication &app)
{
    // The library's messages go to the toast; the update check asks the library.
    CModelManager::Instance();
    QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::showMessage, &app,
                     [](const QString &text) { FancyMessageBox::showMessage(text); });
    // A damaged client log is kept aside: the operator hears of it once.
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::databaseSetAside, &app,
                     [](const QString &badFile) {
                         FancyMessageBox::showMessage(
                             QObject::tr("The client log was damaged. It was kept as %1 and a new log "
                                         "was started.")
                                 .arg(QDir::toNativeSeparators(badFile)));
                     });
    // So is the first write failure of the run; the entries are kept (in memory up to a bound).
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::writeFailed, &app,
                     [](const QString &error) {
                         if (!CSqlLogManager::exists())
                             return; // told at the end when entries were lost
                         FancyMessageBox::showMessage(
                             QObject::tr("The client log cannot be written (%1). Its entries are kept "
                                         "and written when it can be written again.")
                                 .arg(error));
                     });
    // A side file of the log that cannot be read keeps its entries: the operator hears
    // why, once.
    QObject::connect(
        CSqlLogManager::Instance(), &CSqlLogManager::sideFileUnreadable, &app, [](const QString &error) {
            if (!CSqlLogManager::exists())
                return;
            FancyMessageBox::showMessage(
                QObject::tr("Unwritten client log entries cannot be read (%1). They stay in that file.")
                    .arg(error));
        });
    // Entries beyond what memory keeps while neither file can be written are lost: how
    // many, and why.
    QObject::connect(CSqlLogManager::Instance(), &CSqlLogManager::entriesLost, &app,
                     [](qint64 count, const QString &error) {
                         if (!CSqlLogManager::exists())
                             return; // the box at the end tells these
                         FancyMessageBox::showMessage(
                             QObject::tr("The client log could not be written (%1) and keeps at most %2 "
                                         "entries in memory: %n entries were lost.",
                                         nullptr, countForText(count))
                                 .arg(error, QString::number(CSqlLogManager::QueueLimit)));
                     });
    CAppVersionInfo::setUpdateChecker(&checkForUpdate);
    // Upgrade panels of the pages name the device by its address.
    CLoadingWidget::setDeviceAddressLookup([](long device) {
        PYX_DeviceInfo info{};
        if (CGlobalLogic::Instance()->getDeviceInfo(device, &info) <= 0)
            return QString();
        return QString::fromLocal8Bit(info.address, qstrnlen(info.address, sizeof info.address));
    });
    // The library may have set its own fatal-signal handlers; put ours back.
    CCrashHandler::lockExceptionFilter();
}

// SIGINT, SIGTERM and SIGHUP end the program as its close button does, without the
// question: the session's window closes (logout entry, recordings stopped, view stored)
// and every event loop ends, a modal dialog's included; the shut-down steps then run as
// usual. A signal during the shut-down ends the box it waits on (the client log's loss,
// which then goes only to standard error and the run log); its other waits are bounded
// and left alone.
struct Termination
{
    bool requested = false;
    // Set once the shut-down steps run.
    bool shuttingDown = false;
    QPointer<CZULMainWidget> window;

    void end() const
    {
        if (window)
            window->closeUnasked();
        QCoreApplication::exit(0);
    }

    static void endShutDownBox()
    {
        if (auto *box = qobject_cast<CMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    }
};

void endOnTerminationSignals(const CTerminationSignals &source, Termination &termination,
                             const CTestHooks &hooks)
{
    QObject::connect(&source, &CTerminationSignals::terminationRequested, qApp,
                     [&termination, &hooks](int signal) {
                         const QString name = CTerminationSignals::signalName(signal);
                         hooks.log(QStringLiteral("signal ") + name);
                         const bool first = !std::exchange(termination.requested, true);
                         if (first)
                             std::fprintf(stderr, "%s: %s received, ending\n",
                                          qPrintable(QCoreApplication::applicationName()), qPrintable(name));
                         if (termination.shuttingDown)
                             Termination::endShutDownBox();
                         else if (first)
                             termination.end();
                     });
}

// 15. to 34. The logged-in session: main window, tray, alarm tip, the user's saved
// view and settings, the event loop, then the windows built for it. Returns the
// event loop's result; userFolderOut receives the user's folder.
int runSession(QApplication &app, const CTestHooks &hooks, const QString &applicationName,
               QString *userFolderOut, Termination &termination)
{
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof user);
    std::unique_ptr<QSplashScreen> startSplash;
    std::unique_ptr<CZULMainWidget> mainWindow;
    std::unique_ptr<CMainViewHost> viewHost;
    QPointer<QWidget> alarmTip;

    CGlobalLogic::Instance()->getLoginedUser(&user);
    hooks.log(QStringLiteral("logged in ") + loggedInUserName(user));

    // 15., 16. Start splash while the main window is built.
    QApplication::setQuitOnLastWindowClosed(true);
    startSplash = showSplash(QStringLiteral("logo.png"), QObject::tr("Loading"));

    // 17. Page factory and tray; the tray's Quit closes every window.
    registerFunctionPages();
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    QObject::connect(manager, &CFuncWidgetManager::closeAllWidget, &app, &QApplication::closeAllWindows);

    // 18. to 22. Main window.
    mainWindow = std::make_unique<CZULMainWidget>(nullptr, CZULMainWidget::windowFlagsFromSettings(), false);
    CGlobalLogic::Instance()->loadLocalDevices();
    CGlobalLogic::Instance()->loadViewProjects();
    mainWindow->setWindowTitle(applicationName);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = CMainIni::getGuiWindowSize();
    if (screen) {
        // The saved size (the default one at the first start), kept where it fits.
        mainWindow->placeOnScreen(screen->availableGeometry(), size);
    } else {
        mainWindow->setMinimumSize(CMainIni::getGuiMinimizeSize());
        mainWindow->resize(size);
    }
    mainWindow->showWithState(CMainIni::getGuiWindowStatus());

    // 23. The splash closes when the main window shows.
    if (startSplash)
        closeSplashWhenShown(startSplash.get(), mainWindow.get());

    // 24. Device-status thread.
    CModelManager::Instance()->startStatusThread();

    // 25. The tray brings the main window back.
    QObject::connect(manager, &CFuncWidgetManager::activated, mainWindow.get(),
                     &CZULMainWidget::OnSystemTrayClicked);

    // 26. Desktop alarm tip.
    auto *tip = qobject_cast<CDesktopInfoTipWidget *>(manager->getFunctionWidget(FunctionAlarmTip));
    alarmTip = tip;
    if (tip) {
        QObject::connect(tip, &CDesktopInfoTipWidget::showFunction, mainWindow.get(),
                         &CZULMainWidget::onSelectedFuction);
        QObject::connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, tip,
                         &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
        // Where the operator left it, else in the tab band's free room: never over a control.
        tip->placeFor(mainWindow.get());
        tip->show();
    }

    // 27. to 30. The user's folder: the saved view, the tour, the automatic
    // address change.
    const QString userFolder = CMainIni::userFolder(loggedInUserName(user));
    *userFolderOut = userFolder;
    viewHost = std::make_unique<CMainViewHost>(mainWindow.get());
    CGlobalData::restoreViewAtStart(userFolder, viewHost.get());
    const CIniFile programSettings(CMainIni::configFilePath());
    if (programSettings.boolValue(QStringLiteral("Gui/AutoStartTour"), false))
        CGlobalData::autoStartTour(viewHost.get());
    const QString userConfig = CAppPaths::resolve(userFolder, QStringLiteral("config.ini"));
    tellUnreadableSettings(userConfig);
    const CIniFile userSettings(userConfig);
    CGlobalLogic::Instance()->enableAutoModDeviceIP(
        userSettings.boolValue(QStringLiteral("System/automodifyip"), false));

    // 31. First-start wizard after a local login.
    if (CMainIni::getGuiShowWizard() && user.loginType == 0) {
        auto *wizard = new CWizardDlg(mainWindow.get());
        QObject::connect(wizard, &CWizardDlg::sig_action, mainWindow.get(),
                         &CZULMainWidget::onSelectedFuction);
        wizard->show();
    }

    // 32. Automatic capture.
    CAutoCapture::Instance()->onAutoCapture(CMainIni::getGuiAutoCapture(), CMainIni::getGuiAutoCaptureTime());

    // Test hooks: the main window shows once the loop runs.
    QTimer::singleShot(0, mainWindow.get(), [&hooks] { hooks.log(QStringLiteral("main window")); });
    // A local store that keeps no change is told again over the main window: its toast at the
    // start lay over the login, and each change would seem kept.
    QTimer::singleShot(0, mainWindow.get(), [] {
        if (const QString failure = CGlobalLogic::storeFailure(); !failure.isEmpty())
            showWrappedBox(QObject::tr("The local store cannot be written (%1). The devices, groups, users, "
                                       "views, tours and plans you change are kept only until %2 ends.")
                               .arg(failure, QCoreApplication::applicationName()));
    });
    hooks.runScript(mainWindow.get());

    // 33. Event loop; a signal that came during the start ends it at once.
    termination.window = mainWindow.get();
    const int scripted = hooks.scriptedExitCode();
    if (termination.requested)
        QTimer::singleShot(0, &app, [&termination] { termination.end(); });
    else if (scripted >= 0)
        QTimer::singleShot(0, &app, [scripted] { QCoreApplication::exit(scripted); });
    const int loopResult = QApplication::exec();
    termination.window.clear();
    // A restart ends the session as the close question's "Yes" does: with a Logout entry.
    if (loopResult == CStartupFrame::RestartCode)
        CZULMainWidget::writeLogoutEntry();

    // 34. Windows built after the login.
    delete alarmTip.data();
    viewHost.reset();
    mainWindow.reset();
    startSplash.reset();
    return loopResult;
}

// Entries the client log could keep nowhere as it ended (neither its file nor the
// side file could be written): standard error and the run log keep how many and why, and
// the operator hears it in a box before the program ends, unless a signal ends it (no one
// may be there to answer).
void tellClientLogLoss(const CTestHooks &hooks, const Termination &termination)
{
    const CSqlLogManager::Loss loss = CSqlLogManager::lostAtEnd();
    if (loss.count == 0)
        return;
    hooks.log(QStringLiteral("client log lost %1 (%2)").arg(loss.count).arg(loss.error));
    const QString text = QObject::tr("The client log could not be written: %n entries were lost as the "
                                     "program ended.",
                                     nullptr, countForText(loss.count));
    std::fprintf(stderr, "%s: %s (%s)\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text),
                 qPrintable(loss.error));
    if (termination.requested)
        return;
    // The file and the reason on a line of their own, wrapped within the screen.
    showWrappedBox(text + QLatin1Char('\n') + loss.error);
}

// End 1. to 9. Shut-down of the singletons; every thread that calls the library
// ends before the library does.
void shutDown(bool loggedIn, const QString &userFolder, const CTestHooks &hooks,
              const Termination &termination)
{
    std::unique_ptr<QSplashScreen> exitSplash =
        showSplash(QStringLiteral("logoout.png"), QObject::tr("Logouting"));
    CModelManager::Instance()->stopStatusThread();
    if (loggedIn)
        CGlobalData::saveViewAtExit(userFolder);
    CAutoCapture::UnInstance();
    // Every thread that calls the library ends before the library does; the library
    // stops waiting first, so a LAN search in flight ends at once.
    PYX_Client_BeginCleanup();
    if (CFuncWidgetManager *manager = CFuncWidgetManager::existing())
        manager->waitForSearch();
    CAppVersionInfo::stopChecks();
    // The client log's writer ends with the bridge, after the library's last entry.
    CGlobalLogic::UnInstance();
    tellClientLogLoss(hooks, termination);
    qCDebug(lcApp) << "CMainIni::saveData"
                   << "before";
    CMainIni::saveData();
    qCDebug(lcApp) << "CFuncWidgetManager::UnInstance"
                   << "before";
    CFuncWidgetManager::UnInstance();
    qCDebug(lcApp) << "CModelManager::UnInstance"
                   << "before";
    CModelManager::UnInstance();
    qCDebug(lcApp) << "CModelManager::UnInstance"
                   << "after";
    if (exitSplash)
        exitSplash->close();
    exitSplash.reset();
}

// How often a start that waits for a restore looks at the restore's lock again.
constexpr int kRestorePollMs = 200;
// How long the worker rests between two looks for the lock's holder, and how long the
// wait box waits for the first before it shows.
constexpr auto kHolderRestTime = std::chrono::seconds(1);
constexpr int kFirstHolderMs = 1000;
// A wait longer than any restore takes, for the room its text needs.
constexpr qint64 kLongestWaitSeconds = 99999;

// Looks for who holds a restore's lock on a thread of its own, over and over with a rest
// between: the machine's lock table may be large (or never answer), and the GUI thread
// only takes the last answer. A restore whose journal's writer runs is Quillon's, whatever
// the table shows.
class HolderWatch
{
public:
    HolderWatch(const QString &programFolder, const QString &table)
        : m_shared(std::make_shared<Shared>())
    {
        m_thread = std::thread([shared = m_shared, programFolder, table] {
            std::unique_lock<std::mutex> lock(shared->mutex);
            while (!shared->stop) {
                shared->busy = true;
                lock.unlock();
                const CRestoreLock::Holder found =
                    !CRestoreJob::journalWritersRunning(programFolder).isEmpty()
                        ? CRestoreLock::Holder::Quillon
                        : CRestoreLock::holder(programFolder, table);
                lock.lock();
                shared->busy = false;
                shared->holder = found;
                shared->answered = true;
                shared->wake.wait_for(lock, kHolderRestTime, [&] { return shared->stop; });
            }
        });
    }

    ~HolderWatch()
    {
        std::unique_lock<std::mutex> lock(m_shared->mutex);
        m_shared->stop = true;
        const bool busy = m_shared->busy;
        lock.unlock();
        m_shared->wake.notify_all();
        // A look that hangs (a table that never answers) is left to end with the process.
        if (busy)
            m_thread.detach();
        else
            m_thread.join();
    }

    HolderWatch(const HolderWatch &) = delete;
    HolderWatch &operator=(const HolderWatch &) = delete;

    // The last answer; false while there is none yet.
    bool holder(CRestoreLock::Holder *out) const
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        if (m_shared->answered)
            *out = m_shared->holder;
        return m_shared->answered;
    }

private:
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
        bool busy = false;
        bool answered = false;
        CRestoreLock::Holder holder = CRestoreLock::Holder::Unknown;
    };
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

// The box's text while a restore runs: who restores what, and how long ZUL has waited;
// when the lock's holder is no Quillon of the program folder, that another program holds
// it, and when this account cannot tell, that the holder is unknown.
QString restoreRunningText(const QString &applicationName, const QString &programFolder, qint64 seconds,
                           CRestoreLock::Holder holder)
{
    const int waited = countForText(seconds);
    const QString lockFile = QDir::toNativeSeparators(CRestoreLock(programFolder).file());
    if (holder == CRestoreLock::Holder::Other)
        return QObject::tr("No Quillon of this program folder is running, but another program holds the "
                           "restore lock %1. %2 starts once it is released (waiting for %n s).",
                           nullptr, waited)
            .arg(lockFile, applicationName);
    if (holder == CRestoreLock::Holder::Unknown)
        return QObject::tr("The restore lock %1 is held by a program this account cannot identify (a Quillon "
                           "of another account, or another program). %2 starts once it is released "
                           "(waiting for %n s).",
                           nullptr, waited)
            .arg(lockFile, applicationName);
    // The users whose data is replaced, as far as this account may see the work folders.
    const QStringList users = QDir(CRestoreJob::restoreRoot(programFolder))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    return users.isEmpty()
               ? QObject::tr("Quillon is restoring data in this program folder. %1 starts once the "
                             "restore has ended (waiting for %n s).",
                             nullptr, waited)
                     .arg(applicationName)
               : QObject::tr("Quillon is restoring the data of %1. %2 starts once the restore has "
                             "ended (waiting for %n s).",
                             nullptr, waited)
                     .arg(users.join(QStringLiteral(", ")), applicationName);
}

// A restore that runs is waited for: its lock is held, or the lock on its work folder (a
// restore whose lock file lost its name). The box says so and lets the operator quit; the
// GUI thread never reads the machine's lock table. False when the operator quit.
bool waitForRestore(const QString &applicationName, const QString &programFolder, CRestoreLock &lock,
                    CRestoreLock::State &state, const CTestHooks &hooks)
{
    const auto running = [&] {
        return state == CRestoreLock::State::Busy || !CRestoreJob::restoresRunning(programFolder).isEmpty();
    };
    if (!running())
        return true;
    hooks.log(QStringLiteral("restore running"));
    QElapsedTimer waited;
    waited.start();
    const HolderWatch watch(programFolder, CTestHooks::locksTable());
    // The first answer is waited for a moment (the box says who holds the lock when it
    // shows), with the event loop running; a holder not found by then is unknown so far.
    CRestoreLock::Holder holder = CRestoreLock::Holder::Unknown;
    {
        QEventLoop first;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &first, [&] {
            if (watch.holder(&holder) || waited.elapsed() >= kFirstHolderMs)
                first.quit();
        });
        look.start(kRestorePollMs / 10);
        first.exec();
    }
    // The box takes its size when shown: made for the longest count of seconds and the
    // longest text (the holder may change while it waits), the text wrapped, it keeps the
    // whole text as the count grows.
    QString longest;
    for (const CRestoreLock::Holder each :
         {CRestoreLock::Holder::Quillon, CRestoreLock::Holder::Other, CRestoreLock::Holder::Unknown}) {
        const QString text = restoreRunningText(applicationName, programFolder, kLongestWaitSeconds, each);
        if (text.size() > longest.size())
            longest = text;
    }
    CMessageBox box(QMessageBox::Information, QString(), longest);
    box.addButton(QObject::tr("Quit"), QDialogButtonBox::RejectRole);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QString told;
    const auto tell = [&] {
        const QString text =
            restoreRunningText(applicationName, programFolder, waited.elapsed() / 1000, holder);
        label ? label->setText(text) : box.setText(text);
        // The run log hears what the box says once that changes, beside its count, and
        // whether the box, sized as it was shown, shows it whole.
        const QString said = restoreRunningText(applicationName, programFolder, 0, holder);
        if (const QString before = std::exchange(told, said); !before.isEmpty() && before != said) {
            hooks.log(QStringLiteral("restore wait box ") + text);
            QLayout *layout = label ? label->parentWidget()->layout() : nullptr;
            if (layout)
                layout->activate();
            if (layout && label->heightForWidth(label->width()) > label->height())
                hooks.log(QStringLiteral("restore wait box cut"));
        }
    };
    if (label)
        label->setWordWrap(true);
    QTimer::singleShot(0, &box, tell);
    QTimer poll;
    bool ended = false;
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        state = lock.take();
        ended = !running();
        watch.holder(&holder);
        if (ended)
            box.done(QDialog::Accepted);
        else
            tell();
    });
    poll.start(kRestorePollMs);
    box.exec();
    poll.stop();
    if (!ended) {
        hooks.log(QStringLiteral("restore wait quit"));
        return false;
    }
    hooks.log(QStringLiteral("restore ended"));
    return true;
}

// The data folder and the users' folder are the program's own: where one is a symbolic
// link, nothing of the program, the restore or the users is written through it. The
// operator hears which, and the program ends. False when it does not go on.
bool refuseLinkedDataFolders(const QString &applicationName, const QString &programFolder,
                             const CTestHooks &hooks)
{
    const QString folder = CAppPaths::linkedDataFolder(programFolder);
    if (folder.isEmpty())
        return true;
    const QString text = QObject::tr("The folder %1 is a symbolic link; %2 writes nothing through it and "
                                     "does not start. Put the folder itself in its place and start again.")
                             .arg(QDir::toNativeSeparators(folder), applicationName);
    qCWarning(lcApp).noquote() << text;
    showWrappedBox(text);
    hooks.log(QStringLiteral("refused: linked ") + folder);
    return false;
}

// The run log's line of a restore settled at the start.
struct SettledLine
{
    CRestoreJob::Settled::End end;
    const char *text;
};

const SettledLine kSettledLines[] = {
    {CRestoreJob::Settled::End::RolledBack, "rolled back "},
    {CRestoreJob::Settled::End::Finished, "finished "},
    {CRestoreJob::Settled::End::CutBeforeSwap, "cut off before its swap "},
    {CRestoreJob::Settled::End::NotRestored, "not restored "},
    {CRestoreJob::Settled::End::RestoredElsewhere, "restored elsewhere "},
};

// How the restores ended since the last start that went on, as Quillon and the starts that
// settled them handed it over, with what could not be handed over (untold): in front of
// everything, before the login (which would otherwise cover Quillon's window). Told by a
// start that goes on; one that ends first leaves it to the next. data: the data folder the
// restore lock holds, -1 when it is not held.
void tellRestoreOutcome(const QString &programFolder, int data, const QStringList &untold)
{
    QString text;
    CRestoreOutcome::Kind kind = CRestoreOutcome::take(programFolder, &text, data);
    // What this start settled is the newest.
    QStringList texts;
    for (const QString &each : untold)
        texts << VisibleText::of(each, VisibleText::Lines::Many);
    if (!untold.isEmpty())
        kind = CRestoreOutcome::Kind::Failed;
    if (!text.isEmpty())
        texts << text;
    if (texts.isEmpty())
        return;
    text = texts.join(QStringLiteral("\n\n"));
    qCInfo(lcApp).noquote() << "restore:" << text;
    showWrappedBox(text,
                   kind == CRestoreOutcome::Kind::Restored ? QMessageBox::Information : QMessageBox::Warning);
}

// A restore that runs is waited for; one that was cut off (its owner ended) is rolled back
// under its lock before the user's data is opened. While a journal is left (the lock
// cannot be used, or the rollback could not complete) nothing of the user's is opened:
// the operator hears why and the program ends. False when it does not go on.
bool settleRestore(const QString &applicationName, const QString &programFolder, const CTestHooks &hooks)
{
    CRestoreLock lock(programFolder);
    CRestoreLock::State state = lock.take();
    const QString dataFolder = QDir::toNativeSeparators(programFolder + QStringLiteral("/data"));
    if (lock.madePrivate() || !lock.notPrivate().isEmpty()) {
        const QString text =
            lock.madePrivate()
                ? QObject::tr("The data folder %1 was open to other accounts; only its owner may use it now.")
                      .arg(dataFolder)
                : QObject::tr("The data folder %1 is open to other accounts and could not be made owner-only "
                              "(%2).")
                      .arg(dataFolder, lock.notPrivate());
        qCWarning(lcApp).noquote() << text;
        // A folder left open to others is told in a box: a toast of the start's later
        // failures (a read-only store) would take its place before it is read.
        if (lock.madePrivate())
            FancyMessageBox::showMessage(text);
        else
            showWrappedBox(text);
    }
    if (!waitForRestore(applicationName, programFolder, lock, state, hooks))
        return false;
    // Acts only with the lock held; what it settled is told by the start that goes on.
    QStringList untold;
    for (const CRestoreJob::Settled &settled : CRestoreJob::rollBackInterrupted(lock)) {
        for (const SettledLine &line : kSettledLines)
            if (line.end == settled.end)
                hooks.log(QLatin1String(line.text) + settled.user);
        if (!settled.handedOver)
            untold << CRestoreJob::settledText(settled);
    }
    const QStringList left = CRestoreJob::journalsLeft(programFolder);
    // A user folder that knows itself in the middle of a restore whose journal is gone
    // (its work folder renamed or removed) is half a set all the same.
    const QList<CRestoreJob::HalfRestored> half = CRestoreJob::halfRestored(programFolder);
    if (state != CRestoreLock::State::Unusable && left.isEmpty() && half.isEmpty()) {
        tellRestoreOutcome(programFolder, lock.dataDescriptor(), untold);
        return true;
    }
    const QString lockFile = QDir::toNativeSeparators(lock.file());
    QStringList halfUsers;
    QStringList halfWork;
    QStringList halfMarks;
    bool journalOnlyGone = !half.isEmpty();
    for (const CRestoreJob::HalfRestored &each : half) {
        journalOnlyGone = journalOnlyGone && each.workThere;
        halfUsers << each.user;
        halfWork << QDir::toNativeSeparators(each.work);
        halfMarks << QDir::toNativeSeparators(each.mark);
    }
    const QString users = (left.isEmpty() ? halfUsers : left).join(QStringLiteral(", "));
    struct stat named
    {
    };
    const bool lockMissing =
        ::lstat(QFile::encodeName(lock.file()).constData(), &named) != 0 && errno == ENOENT;
    // Without /proc nothing held open can be reached: a cut-off restore is neither rolled back
    // nor told to be another's.
    const bool unreachable = lock.held() && !CDataFolder(programFolder, lock.dataDescriptor()).reachable();
    QString text;
    if (unreachable && (!left.isEmpty() || !half.isEmpty()))
        text =
            QObject::tr("A restore of the data of %1 was cut off, and it cannot be rolled back here: %2. "
                        "Its old files are kept in %3. %4 does not start on the half-restored data; start it "
                        "where /proc is mounted.")
                .arg(users, CDataFolder::unreachableText(),
                     QDir::toNativeSeparators(CRestoreJob::restoreRoot(programFolder)), applicationName);
    else if (left.isEmpty() && half.isEmpty() && lockMissing)
        // Nothing to remove: the folder cannot take the file (a read-only mount).
        text = QObject::tr("The restore lock %1 cannot be made in the data folder %2 (%3). %4 starts with "
                           "the data as it is; no restore can run in this program folder until the folder "
                           "can be written.")
                   .arg(lockFile, dataFolder, lock.fault(), applicationName);
    else if (left.isEmpty() && half.isEmpty())
        text = QObject::tr("The restore lock %1 cannot be used (%2), so a restore that was cut off would "
                           "not be rolled back. Remove it and start again.")
                   .arg(lockFile, lock.fault());
    else if (!lock.held())
        text = QObject::tr("A restore of the data of %1 was cut off and is not rolled back: the restore "
                           "lock %2 cannot be used (%3). %4 does not start on the half-restored data. "
                           "Remove %2 and start again.")
                   .arg(users, lockFile, lock.fault(), applicationName);
    else if (const QStringList copies = CRestoreJob::journalCopies(programFolder); !copies.isEmpty())
        text =
            QObject::tr("The restore folder %1 holds a copy of the work folder of a restore of the data of "
                        "%2 (its journal was written for other folders), so it is not rolled back. The "
                        "data of %2 may be the restored data, the old data or a mix; %3 does not start on "
                        "it. Look at the data and the files kept there, then remove the copy and start "
                        "again.")
                .arg(QDir::toNativeSeparators(CRestoreJob::restoreRoot(programFolder)),
                     copies.join(QStringLiteral(", ")), applicationName);
    else if (!left.isEmpty())
        text = QObject::tr("A restore of the data of %1 was cut off and could not be rolled back; the old "
                           "files are kept in %2. %3 does not start on the half-restored data.")
                   .arg(users, QDir::toNativeSeparators(CRestoreJob::restoreRoot(programFolder)),
                        applicationName);
    else if (journalOnlyGone)
        text = QObject::tr("A restore of the data of %1 was cut off, and its work folder %2, which holds the "
                           "old files, no longer holds its journal, so it is not rolled back. %3 does not "
                           "start on the half-restored data. Look at the data and the old files kept in %2; "
                           "to go on with the data as it is, remove %4.")
                   .arg(users, halfWork.join(QStringLiteral(", ")), applicationName,
                        halfMarks.join(QStringLiteral(", ")));
    else
        text = QObject::tr("A restore of the data of %1 was cut off, and its work folder %2, which holds the "
                           "old files, is no longer there (renamed or removed), so it is not rolled back. "
                           "%3 does not start on the half-restored data. Put the work folder back in its "
                           "place and start again, or, to go on with the data as it is, remove %4.")
                   .arg(users, halfWork.join(QStringLiteral(", ")), applicationName,
                        halfMarks.join(QStringLiteral(", ")));
    qCWarning(lcApp).noquote() << text;
    if (left.isEmpty() && half.isEmpty()) {
        showWrappedBox(text);
        tellRestoreOutcome(programFolder, lock.dataDescriptor(), untold);
        return true;
    }
    // What this start settled and could not hand over is told with the refusal.
    showWrappedBox(
        VisibleText::of((untold + QStringList(text)).join(QStringLiteral("\n\n")), VisibleText::Lines::Many));
    hooks.log(QStringLiteral("restore not rolled back ") + users);
    return false;
}

} // namespace

QString CStartupFrame::applicationNameFromPath(const QString &programFile)
{
    const int slash = programFile.lastIndexOf(QLatin1Char('/'));
    const int exe = programFile.lastIndexOf(QLatin1String(".exe"), -1, Qt::CaseSensitive);
    const int begin = slash + 1;
    if (exe < begin)
        return programFile.mid(begin);
    return programFile.mid(begin, exe - begin);
}

QString CStartupFrame::runningNoticeText(const QString &applicationName)
{
    return QStringLiteral("%1 %2").arg(applicationName, QObject::tr("is running"));
}

QString CStartupFrame::lockFaultText(const QString &applicationName, const QString &lockFile)
{
    return QObject::tr("%1 does not start: its lock file %2 is not a regular file or cannot be used. "
                       "Remove it and start again.")
        .arg(applicationName, lockFile);
}

bool CStartupFrame::restartProgram(const QString &programFile)
{
    // The new instance outlives this one, so it must not write into our standard
    // streams: a pipe whose reader has gone would kill it on its first message.
    QProcess process;
    process.setProgram(programFile);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

int CStartupFrame::run(int argc, char *argv[])
{
    const CTestHooks hooks;
    // The test script's steps, for those who write tests.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--test-steps") == 0) {
            hooks.registerSteps();
            std::fputs(CTestSteps::usage().toUtf8().constData(), stdout);
            return 0;
        }
    }
    int loopResult = 0;
    std::unique_ptr<CSingleInstanceGuard> guard;
    QString programFile;
    {
        // 1. Application object.
        QApplication app(argc, argv);
        quietDebugByDefault();
        showMessagesVisibly();
        CX11Display::shareDefaultColormap();
        CX11Display::withholdFocusWhereRefused();
        // 2. Crash handler: a crash writes a dump and starts the error reporter.
        CCrashReport::install();
        // SIGINT, SIGTERM and SIGHUP end the program in order.
        const CTerminationSignals terminationSignals;
        Termination termination;
        endOnTerminationSignals(terminationSignals, termination, hooks);

        // 3., 4. Program folder, program file and application name.
        programFile = QCoreApplication::applicationFilePath();
        const QString programFolder = CAppPaths::programFolder();
        const QString applicationName = applicationNameFromPath(programFile);
        QCoreApplication::setApplicationName(applicationName);

        QTranslator translator;
        QTranslator qtTranslator;
        QTranslator restoreTranslator;
        setUpApplication(app, programFolder, translator, qtTranslator, restoreTranslator);

        // The toast belongs to the GUI thread; later requests may come from any thread.
        FancyMessageBox::Instance();
        hooks.recordToasts();

        // 12. Single-instance guard.
        hooks.log(QStringLiteral("start"));
        hooks.answerBoxesWithFirstButton();
        hooks.showBoxes();
        guard = std::make_unique<CSingleInstanceGuard>(applicationName);
        if (!guard->acquire()) {
            const bool fault = !guard->lockFault().isEmpty();
            CMessageBox::information(nullptr, QString(),
                                     fault ? lockFaultText(applicationName, guard->lockFile())
                                           : runningNoticeText(applicationName),
                                     QObject::tr("OK"), QLatin1String(""), QString(), -1, 1, false);
            guard->release();
            hooks.log(fault ? QStringLiteral("refused: lock file") : QStringLiteral("refused"));
            guard.reset();
            return 0;
        }
        guard->release();
        hooks.log(QStringLiteral("running"));

        // A data restore that runs is waited for, one that was cut off undone, before
        // the user's data is opened.
        if (!refuseLinkedDataFolders(applicationName, programFolder, hooks)
            || !settleRestore(applicationName, programFolder, hooks)) {
            guard.reset();
            return 0;
        }

        tellUnreadableSettings(CMainIni::configFilePath());
        startBridge(app);
        // The saved view that could not be written (a link, a folder or a pipe at its name) is
        // told in a box, at a restart and at the end too, but where a signal ends the program
        // (no one may be there to answer; standard error names it).
        QObject::connect(CGlobalData::Instance(), &CGlobalData::viewNotSaved, &app,
                         [&termination](const QString &text) {
                             if (!termination.requested)
                                 showWrappedBox(text);
                         });

        // 14. Login: silent with the remembered login when the settings ask for it,
        // otherwise (or when that fails) the dialog.
        CLoginDlg loginDialog;
        bool loggedIn = false;
        if (CMainIni::getLoginAutoLogin())
            loggedIn = loginDialog.onAccept();
        if (!loggedIn && !termination.requested) {
            hooks.answerLogin(&loginDialog);
            loggedIn = loginDialog.exec() == QDialog::Accepted && !termination.requested;
        }

        QString userFolder;
        if (loggedIn) {
            loopResult = runSession(app, hooks, applicationName, &userFolder, termination);
        } else {
            hooks.log(QStringLiteral("login cancelled"));
        }

        termination.shuttingDown = true;
        shutDown(loggedIn, userFolder, hooks, termination);
        hooks.log(QStringLiteral("exit %1").arg(loopResult));

        // End 10., 11. The segment goes before the restart: a new instance started while
        // this one still holds it would refuse itself as a second instance.
        guard.reset();
        if (loopResult == RestartCode)
            restartProgram(programFile);

        // End 11. Translators and application object go.
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&translator);
    }
    return 0;
}
