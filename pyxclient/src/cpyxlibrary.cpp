/*
 * Runs the library singleton's life cycle. init takes the shared mutex, finds the program and data
 * folders, opens the data folder and, through that folder's descriptor, the SQL-backed store. It
 * then loads the fleet and the stored state, starts the dispatcher, I/O, media and clock threads,
 * and logs the fleet in. uninit undoes this in reverse: it drains the I/O thread before stopping
 * it and closes the store under the lock only once every thread has stopped. Every event goes out
 * through the dispatcher's queue via the post helpers. Every simulated delay passes through the
 * time scale, unless a per-function script sets it.
 */
#include "cpyxlibrary.h"
#include "cpyxcleanup.h"

#include "cpyxconfig.h"
#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxplate.h"
#include "cpyxprojects.h"
#include "cpyxusers.h"
#include "cpyxwindows.h"
#include "cpyxdownloads.h"
#include "cpyxmedia.h"
#include "cpyxplayback.h"
#include "cpyxptz.h"
#include "cpyxrecordindex.h"
#include "cpyxrecording.h"
#include "cpyxtours.h"

#include "platform/cprivatefolder.h"
#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cmath>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The changes the store cannot take stay in the library's memory until it ends.
constexpr const char *kStoreFailed =
    QT_TRANSLATE_NOOP("CPyxLibrary", "Local store write failed: %1; changes are kept in memory only");

// Uses the running Qt application's folder when there is one; otherwise falls back to the folder
// of the executable that the Linux /proc/self/exe link points to.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// Makes the missing folders above the data folder, owner-only: what the library and the
// program keep below them (the store, captures, recordings, the user folders) is the
// account's alone.
void makeOwnFolders(const QString &path)
{
    // Walks upward from the cleaned absolute path until an existing folder is found, prepending
    // each missing one so that creation later runs from the outermost down; e.g. /a/b/c with only
    // /a present gives [/a/b, /a/b/c].
    QStringList missing;
    for (QString at = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(at);
         at = QFileInfo(at).path()) {
        missing.prepend(at);
        // At the root a path's parent is itself, so the walk stops there instead of looping on a
        // root that does not exist.
        if (at == QFileInfo(at).path())
            break;
    }
    // mkdir results are not checked here; a folder that failed to appear shows up when
    // openDataFolder tries to open it.
    for (const QString &folder : std::as_const(missing))
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

// The data folder, made 0700 where it is missing and opened as itself: neither it nor the
// folder holding it may be a symbolic link (what the library writes would land where the
// link points). -1 with *refusal ("<folder>: <reason>") when it cannot be used.
int openDataFolder(const QString &path, QString *refusal)
{
    // Only the folders above the data folder are made by makeOwnFolders; the data folder itself is
    // created by CPrivateFolder::open with Make::Yes, relative to the parent descriptor.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QString above = QFileInfo(clean).path();
    makeOwnFolders(above);
    // O_NOFOLLOW makes this open fail when the parent itself is a symbolic link, and the later
    // openat resolves the data folder inside this very descriptor rather than by path again.
    const int parent =
        ::open(QFile::encodeName(above).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (parent < 0) {
        struct stat st
        {
        };
        // The lstat tells the link case apart from other open errors, so the refusal names a link
        // instead of the errno text.
        const bool link = ::lstat(QFile::encodeName(above).constData(), &st) == 0 && S_ISLNK(st.st_mode);
        *refusal = CWriteFailure::text(above, link ? CPrivateFolder::reason(CPrivateFolder::Result::Link)
                                                   : CWriteFailure::reason(errno));
        return -1;
    }
    CPrivateFolder::Result result = CPrivateFolder::Result::Ok;
    int folder = CPrivateFolder::open(clean, CPrivateFolder::Make::Yes, &result, parent);
    // One that cannot be set 0700 (a read-only file system) is still the folder itself:
    // the store then tells why it cannot write there.
    if (folder < 0 && result == CPrivateFolder::Result::Missing)
        folder = ::openat(parent, QFile::encodeName(QFileInfo(clean).fileName()).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(parent);
    // On any other failing result the refusal pairs the cleaned path with CPrivateFolder's reason;
    // a non-negative descriptor belongs to the caller, which must close it.
    if (folder < 0)
        *refusal = CWriteFailure::text(clean, CPrivateFolder::reason(result));
    return folder;
}

} // namespace

// Function-local static, built on first use. init registers its atexit hook after this object is
// complete, so at exit the hook's uninit runs first and the destructor's uninit then returns
// early.
CPyxLibrary &CPyxLibrary::instance()
{
    static CPyxLibrary lib;
    return lib;
}

// m_dispatcher takes m_journal, which works only because m_journal is declared before it (members
// initialise in declaration order). Each part except m_windows gets a reference to this library
// and reaches the other parts through it.
CPyxLibrary::CPyxLibrary()
    : m_dispatcher(m_journal)
    , m_devices(std::make_unique<CPyxDevices>(*this))
    , m_users(std::make_unique<CPyxUsers>(*this))
    , m_projects(std::make_unique<CPyxProjects>(*this))
    , m_config(std::make_unique<CPyxConfig>(*this))
    , m_deviceLog(std::make_unique<CPyxDeviceLog>(*this))
    , m_plate(std::make_unique<CPyxPlate>(*this))
    , m_windows(std::make_unique<CPyxWindows>())
    , m_media(std::make_unique<CPyxMedia>(*this))
    , m_ptz(std::make_unique<CPyxPtz>(*this))
    , m_playback(std::make_unique<CPyxPlayback>(*this))
    , m_downloads(std::make_unique<CPyxDownloads>(*this))
    , m_recording(std::make_unique<CPyxRecording>(*this))
    , m_recordIndex(std::make_unique<CPyxRecordIndex>(*this))
    , m_tours(std::make_unique<CPyxTours>(*this))
{
    // Store write failures after init go both to the log file and to the operator as a message
    // event.
    m_store.setFailureHandler([this](const QString &failure) {
        m_log.write(QStringLiteral("store write failed: %1").arg(failure));
        tellStoreFailure(failure);
    });
}

CPyxLibrary::~CPyxLibrary()
{
    // uninit returns at once when the library never became ready or was already stopped, e.g. by
    // the atexit hook.
    uninit();
}

QString CPyxLibrary::defaultFolder(const char *name) const
{
    // PYXSIM_DATA_DIR, when set, is the base for named folders; otherwise they sit under <program
    // folder>/data/<name>, e.g. "capture" gives <program>/data/capture. m_programDir is filled by
    // init, so this relies on init having run.
    const QByteArray env = qgetenv("PYXSIM_DATA_DIR");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).filePath(QLatin1String(name));
    return QDir(m_programDir).filePath(QStringLiteral("data/") + QLatin1String(name));
}

int CPyxLibrary::init(PYX_MsgCallback callback, void *user)
{
    PyxGuard g(m_mutex);
    // The callback is replaced even on a library that is already ready, so a second init only
    // swaps the callback and returns 1.
    m_dispatcher.setCallback(callback, user);
    if (m_ready.load())
        return 1;

    m_journal.restartClock();
    m_dispatcher.clearDelivered();
    CPyxCleanup::reset();
    m_programDir = programFolder();
    const QByteArray env = qgetenv("PYXSIM_DATA_DIR");
    // Without the variable the data folder is <program folder>/data/pyxclient.
    m_dataDir = env.isEmpty() ? QDir(m_programDir).filePath(QStringLiteral("data/pyxclient"))
                              : QString::fromLocal8Bit(env);
    QString failure;
    // The log is opened by path whatever the folder check gives; the folder descriptor lives only
    // until the store has opened through it.
    const int folder = openDataFolder(m_dataDir, &failure);
    m_log.open(QDir(m_dataDir).filePath(QStringLiteral("pyxclient.log")));
    m_log.write(QStringLiteral("library started, data folder %1").arg(m_dataDir));

    // The fleet is loaded before the stored state because loadState applies fleet changes to the
    // devices it reads.
    loadInitialFleet();
    bool stored = false;
    if (folder >= 0) {
        stored = m_store.open(QDir(m_dataDir).filePath(QStringLiteral("pyxclient.db")), folder);
        failure = m_store.openFailure();
        ::close(folder);
    } else {
        m_store.close();
    }
    // readOnly counts only for a store that opened. m_unopenedStore keeps the open failure text
    // that storeFailure reports while the store is closed.
    const bool readOnly = stored && m_store.readOnly();
    m_unopenedStore = stored ? QString() : failure;
    if (!stored || readOnly) {
        const QString line =
            readOnly ? QStringLiteral(
                           "cannot write the local store (%1); it is read, changes are kept in memory only")
                           .arg(failure)
                     : QStringLiteral("cannot open the local store (%1); changes are kept in memory only")
                           .arg(failure);
        m_log.write(line);
        qWarning().noquote() << line;
    }
    loadState();

    m_dispatcher.start();
    // The operator message about the store is posted only once the dispatcher is running.
    if (!stored || readOnly)
        tellStoreFailure(failure);
    m_io.start();
    m_mediaThread.start();
    m_clock.start();
    startFleet();
    // m_ready is set only after all threads run; ensureTicking and tick in the media part check
    // it.
    m_ready.store(true);
    // A program that exits without UnInit: stop the threads and flush the store
    // before Qt's own globals (the SQL connections among them) are destroyed.
    static bool exitHook = false;
    // The static flag registers the hook once per process, however many init and uninit cycles
    // follow.
    if (!exitHook) {
        exitHook = true;
        std::atexit([] { CPyxLibrary::instance().uninit(); });
    }
    return 1;
}

void CPyxLibrary::loadInitialFleet()
{
    // Fleet sources in order: the PYXSIM_FLEET path, then fleet.json in the data folder, then the
    // built-in default. A file that fails to load also falls back to the default, and its error is
    // logged.
    QString path = QString::fromLocal8Bit(qgetenv("PYXSIM_FLEET"));
    if (path.isEmpty()) {
        const QString local = QDir(m_dataDir).filePath(QStringLiteral("fleet.json"));
        if (QFile::exists(local))
            path = local;
    }
    QString error;
    if (path.isEmpty()) {
        m_fleet.loadDefault();
        m_log.write(QStringLiteral("using the built-in default fleet"));
    } else if (m_fleet.loadFile(path, &error)) {
        m_log.write(
            QStringLiteral("fleet loaded from %1: %2 devices").arg(path).arg(m_fleet.entries().size()));
    } else {
        m_fleet.loadDefault();
        m_log.write(
            QStringLiteral("fleet file %1 refused (%2); using the built-in default fleet").arg(path, error));
    }
    // Here the time scale always follows the loaded fleet, unlike loadFleet, which keeps the
    // current scale when the fleet names none.
    m_timeScale.store(m_fleet.timeScale());
}

void CPyxLibrary::loadState()
{
    // Every part is cleared first so a reload never mixes old and stored rows; with no open store
    // the state starts empty apart from the fleet changes and the administrator ensured below.
    m_devices->clear();
    m_users->clear();
    m_projects->clear();
    m_config->clear();
    m_deviceLog->clear();
    m_ptz->clear();
    m_recordIndex->clear();
    if (m_store.isOpen()) {
        m_store.runSync([this](QSqlDatabase &db) {
            m_devices->load(db);
            m_users->load(db);
            m_projects->load(db);
            m_config->load(db);
            m_ptz->load(db);
            m_recordIndex->load(db);
        });
    }
    m_devices->applyFleetChanges();
    m_users->ensureAdmin();
}

void CPyxLibrary::skipDamagedRow(const char *table, const QVariant &key, const char *why)
{
    // E.g. table "users", key 7, why "bad role" gives "store: damaged row skipped: users 7 (bad
    // role)", written to the journal under the calling thread's name and to the log file.
    const QByteArray text =
        QByteArray("store: damaged row skipped: ") + table + ' ' + key.toString().toUtf8() + " (" + why + ')';
    m_journal.add(CPyxJournal::threadName(), text);
    m_log.write(QString::fromUtf8(text));
}

void CPyxLibrary::startFleet()
{
    // The generation is bumped before arming, so schedules armed for an earlier fleet stop; then
    // every device is scheduled to log in.
    ++m_fleetGeneration;
    m_devices->armSchedules();
    m_devices->loginAll();
}

void CPyxLibrary::rearmSchedules()
{
    // Same generation bump and re-arm as startFleet, without logging devices in again.
    ++m_fleetGeneration;
    m_devices->armSchedules();
}

int CPyxLibrary::uninit()
{
    // CPyxCleanup::begin runs before the ready check, even on a library that is already stopped.
    // exchange returns the old flag, so only one caller goes on to shut down.
    CPyxCleanup::begin();
    if (!m_ready.exchange(false))
        return 1;
    // The clock stops first so no timed task starts during shutdown.
    m_clock.stop();
    {
        // Streams, playbacks and downloads end; recordings are closed by the I/O thread.
        PyxGuard g(m_mutex);
        m_media->clear();
    }
    // Waits up to 1.5 s for the I/O thread to finish queued work, such as closing recordings,
    // before stopping it.
    m_io.waitIdle(std::chrono::steady_clock::now() + std::chrono::milliseconds(1500));
    m_io.stop();
    m_mediaThread.stop();
    m_dispatcher.stop();
    // The lock is taken again only after all threads are stopped, so it is never held while they
    // are joined.
    PyxGuard g(m_mutex);
    m_store.close();
    m_log.write(QStringLiteral("library stopped"));
    m_log.close();
    m_devices->clear();
    m_users->clear();
    m_projects->clear();
    m_config->clear();
    m_deviceLog->clear();
    m_ptz->clear();
    m_recordIndex->clear();
    m_windows->clear();
    // The callback is dropped, so a later init must supply its own.
    m_dispatcher.setCallback(nullptr, nullptr);
    return 1;
}

int CPyxLibrary::loadFleet(const QByteArray &pathOrJson)
{
    QString error;
    CPyxFleet candidate;
    bool ok;
    // Empty input selects the built-in default JSON; text that starts with '{' once trimmed is
    // parsed as JSON; anything else is read as a file path in the local 8-bit encoding.
    if (pathOrJson.isEmpty())
        ok = candidate.parse(CPyxFleet::defaultJson(), &error);
    else if (pathOrJson.trimmed().startsWith('{'))
        ok = candidate.parse(pathOrJson, &error);
    else
        ok = candidate.loadFile(QString::fromLocal8Bit(pathOrJson), &error);
    // Parsing fills a separate candidate, so a refused fleet leaves the current one untouched and
    // -1 style InvalidParam is returned.
    if (!ok) {
        m_log.write(QStringLiteral("fleet refused: %1").arg(error));
        return PYXResult::InvalidParam;
    }
    m_fleet = candidate;
    // A fleet that names its time scale sets it; otherwise the current one stays.
    if (m_fleet.hasTimeScale())
        m_timeScale.store(m_fleet.timeScale());
    m_devices->applyFleetChanges();
    m_log.write(QStringLiteral("fleet replaced: %1 devices").arg(m_fleet.entries().size()));
    // Devices log in again against the new fleet.
    ++m_fleetGeneration;
    m_devices->armSchedules();
    // Each device is matched to an entry of the new fleet, its credential wait is cleared and a
    // fresh login is scheduled. The return value is the new fleet's entry count.
    for (auto it = m_devices->devices.begin(); it != m_devices->devices.end(); ++it) {
        it->fleetIndex = m_devices->matchEntry(it->info);
        it->waitCredentials = false;
        m_devices->scheduleLogin(it.key());
    }
    return int(m_fleet.entries().size());
}

void CPyxLibrary::resetStore()
{
    // Running media are cleared first so nothing keeps writing into the data folder while it is
    // emptied.
    m_media->clear();
    m_store.wipe();
    // The log is closed because pyxclient.log is deleted with the rest and then reopened as a new
    // file.
    m_log.close();
    const QDir dir(m_dataDir);
    for (const QFileInfo &fi :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString name = fi.fileName();
        // Kept: fleet.json in any letter case and every name starting with pyxclient.db;
        // everything else, folders included, is removed.
        if (name.compare(QLatin1String("fleet.json"), Qt::CaseInsensitive) == 0
            || name.startsWith(QLatin1String("pyxclient.db")))
            continue;
        if (fi.isDir())
            QDir(fi.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(fi.absoluteFilePath());
    }
    m_log.open(dir.filePath(QStringLiteral("pyxclient.log")));
    m_log.write(QStringLiteral("local store reset"));
    // The state is rebuilt as an empty store would give it: fleet devices, the default
    // administrator and freshly armed schedules under a new generation.
    m_devices->clear();
    m_users->clear();
    m_projects->clear();
    m_config->clear();
    m_deviceLog->clear();
    m_ptz->clear();
    m_recordIndex->clear();
    m_devices->applyFleetChanges();
    m_users->ensureAdmin();
    ++m_fleetGeneration;
    m_devices->armSchedules();
}

// ---------------------------------------------------------------- events

void CPyxLibrary::postEvent(CPyxDispatcher::Event event)
{
    m_dispatcher.post(std::move(event));
}

namespace {

CPyxDispatcher::Event messageEvent(PYX_Event event, long n1, int n2, int n3, intptr_t n4, intptr_t n5)
{
    CPyxDispatcher::Event e;
    e.setEvent(event);
    e.n1 = n1;
    e.n2 = n2;
    e.n3 = n3;
    e.n4 = n4;
    e.n5 = n5;
    return e;
}

} // namespace

void CPyxLibrary::post(PYX_Event event, long n1, int n2, int n3, intptr_t n4, intptr_t n5)
{
    m_dispatcher.post(messageEvent(event, n1, n2, n3, n4, n5));
}

void CPyxLibrary::postBuffer(PYX_Event event, long n1, int n2, int n3, void *d, intptr_t n4, intptr_t n5)
{
    CPyxDispatcher::Event e = messageEvent(event, n1, n2, n3, n4, n5);
    // d is carried as a raw pointer next to the numeric fields; only postInt and postData fill the
    // payload.
    e.d = d;
    m_dispatcher.post(std::move(e));
}

void CPyxLibrary::postInt(PYX_Event event, long n1, int n2, int n3, int32_t value, intptr_t n4, intptr_t n5)
{
    CPyxDispatcher::Event e = messageEvent(event, n1, n2, n3, n4, n5);
    e.payload = CPyxDispatcher::makeInt(value);
    m_dispatcher.post(std::move(e));
}

void CPyxLibrary::postData(PYX_Event event, long n1, int n2, int n3, const QByteArray &data, intptr_t n4,
                           intptr_t n5)
{
    CPyxDispatcher::Event e = messageEvent(event, n1, n2, n3, n4, n5);
    e.payload = CPyxDispatcher::makePayload(data);
    m_dispatcher.post(std::move(e));
}

QString CPyxLibrary::storeFailure() const
{
    // While the store is open its current write failure is reported; while closed, the reason it
    // could not be opened at init.
    return m_store.isOpen() ? m_store.writeFailure() : m_unopenedStore;
}

void CPyxLibrary::tellStoreFailure(const QString &failure)
{
    // kStoreFailed is only marked with QT_TRANSLATE_NOOP, so the translation happens here at run
    // time in the CPyxLibrary context.
    postMessage(QCoreApplication::translate("CPyxLibrary", kStoreFailed).arg(failure));
}

void CPyxLibrary::postMessage(const QString &text)
{
    // The text travels as the payload of an OperatorMessage event, in the local 8-bit encoding.
    postData(PYXEvent::OperatorMessage, 0, 0, 0, text.toLocal8Bit());
}

// ---------------------------------------------------------------- timing

int64_t CPyxLibrary::delayFor(const char *function, int baseMs, int maxMs)
{
    // A scripted delay of 0 or more wins and is returned unscaled; a negative value means no
    // script is set for this function.
    const int scripted = m_scripts.delay(QByteArray(function));
    if (scripted >= 0)
        return scripted;
    int ms = baseMs;
    if (maxMs > baseMs) {
        // A deterministic spread over [base, max].
        ++m_delaySeq;
        // One shared counter steps the spread for all functions. Base 100, max 110 gives a span of
        // 11: the first call yields 100 + 37 % 11 = 104, the second 100 + 74 % 11 = 108.
        ms = baseMs + int((m_delaySeq * 37) % uint64_t(maxMs - baseMs + 1));
    }
    return scaledDelay(ms);
}

void CPyxLibrary::after(const char *function, int baseMs, CPyxClock::Task task, int maxMs)
{
    m_clock.schedule(delayFor(function, baseMs, maxMs), std::move(task));
}

int64_t CPyxLibrary::periodFor(int64_t ms) const
{
    // A time scale of 0 or less turns periodic schedules off (-1), whereas one-shot delays then
    // become 0 through scaledDelay.
    return m_timeScale.load() > 0 ? scaledDelay(double(ms)) : -1;
}

int64_t CPyxLibrary::scaledDelay(double ms) const
{
    const double scale = m_timeScale.load();
    // Written as !(x > 0) so NaN also gives 0.
    if (!(ms > 0) || !(scale > 0))
        return 0;
    constexpr double kLongest = 1e12; // about 30 years
    const double scaled = ms * scale;
    // Results are rounded and held to [1, 1e12] ms: 10 ms at scale 0.01 is 0.1, raised to 1; 150
    // ms at scale 0.25 is 37.5, rounded to 38.
    return scaled < 1 ? 1 : scaled > kLongest ? int64_t(kLongest) : int64_t(std::llround(scaled));
}
