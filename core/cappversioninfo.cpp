/*
 * Reads the own record and a second record from the two groups of version.txt when the object is
 * built, and runs a thread that calls the checker set with setUpdateChecker, first after one delay
 * and then once per period. A check stores the answer in m_update under m_updateMutex and sets
 * m_updateFound. The thread emits farwickd(true) when an update is found and the own record is
 * updatable. startUpdate then hands the package to the updater program and ends the checks. The
 * singleton, the checker and the intervals are shared statics, each guarded by its own mutex or
 * atomic.
 */
#include "cappversioninfo.h"
#include "corelog.h"

#include "capppaths.h"
#include "cboundedfile.h"
#include "cinifile.h"
#include "siblingprogram.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>

#include <cstring>

namespace {

QMutex g_instanceMutex;
CAppVersionInfo *g_instance = nullptr;

QMutex g_checkerMutex;
CAppVersionInfo::UpdateChecker g_checker;

// Each constructor reads these once, so a change affects only objects built later.
std::atomic<int> g_firstDelayMs{1000};
std::atomic<int> g_periodMs{600100};

constexpr char OwnGroup[] = "info";
constexpr char KalendoGroup[] = "KalendoInfo";
constexpr char DateFormat[] = "yyyyMMdd";

// Text keys of the two groups.
struct TextKey
{
    const char *key;
    QString AppVersionRecord::*field;
    bool own;
    bool kalendo;
};

// The flags pick the groups a key is read from; techSupport is read only for the own group.
const TextKey TextKeys[] = {
    {"version", &AppVersionRecord::version, true, true},
    {"email", &AppVersionRecord::email, true, true},
    {"homepage", &AppVersionRecord::homePage, true, true},
    {"techSupport", &AppVersionRecord::techSupport, true, false},
    {"whatsnew", &AppVersionRecord::whatsNew, true, true},
};

// The raw bytes of group/key in an INI text (names compared without regard to case,
// the value trimmed and unquoted); null when absent.
QByteArray rawIniValue(const QByteArray &data, const QByteArray &group, const QByteArray &key)
{
    // Scans line by line and keeps going after a match, so the last matching key of the group
    // wins. A key present with nothing after "=" gives an empty but non-null array, which callers
    // can tell from an absent key.
    QByteArray value;
    bool inGroup = false;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inGroup = line.mid(1, line.size() - 2).trimmed().compare(group, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inGroup || eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (value.isNull())
            value = QByteArray("");
    }
    return value;
}

QString fromGb2312(const QByteArray &bytes)
{
    QStringDecoder decoder("GB2312");
    // Without a GB2312 decoder in this Qt build the local 8-bit encoding is used.
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

// A plain text key. The INI reader splits a value at commas into a list and drops the
// blanks after them; such a value is taken from the file as written.
QString textValue(const CIniFile &ini, const QByteArray &raw, const QString &group, const char *key)
{
    const QString name = group + QLatin1Char('/') + QLatin1String(key);
    const QVariant value = ini.value(name);
    // Example: "whatsnew=fixes, speed" comes back from the INI reader as a list of two; the raw
    // line is read instead and gives "fixes, speed" whole.
    if (value.typeId() == QMetaType::QStringList)
        return QString::fromLocal8Bit(rawIniValue(raw, group.toLatin1(), key));
    return value.isValid() ? value.toString() : QString();
}

void readRecord(const CIniFile &ini, const QByteArray &raw, const QString &group, bool own,
                AppVersionRecord *record)
{
    for (const TextKey &k : TextKeys) {
        if (own ? k.own : k.kalendo)
            record->*k.field = textValue(ini, raw, group, k.key);
    }
    // The own name is stored in GB2312, which the INI reader would take for UTF-8.
    record->appName = own ? fromGb2312(rawIniValue(raw, group.toLatin1(), "appname"))
                          : textValue(ini, raw, group, "appname");
    // The numbers follow the version text, so an absent version gives all zeros.
    record->numbers = CAppVersionInfo::parseVersionNumbers(record->version);
    const QString date = textValue(ini, raw, group, "releasedate");
    record->releaseDate =
        date.isEmpty() ? QDateTime() : QDateTime::fromString(date, QLatin1String(DateFormat));
    record->updatable = ini.boolValue(group + QStringLiteral("/updatable"), false);
}

// A part beyond the list or not decimal gives 0, so the answer "5.20" yields 0 for indexes 2 and
// 3.
quint32 decimalPart(const QList<QByteArray> &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const uint value = parts.at(index).toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// The intervals are copied here, so setCheckIntervals must run before construction to take effect.
// The thread starts at once, and its first check waits out the first delay.
CAppVersionInfo::CAppVersionInfo(QObject *parent)
    : QThread(parent)
    , m_firstDelayMs(g_firstDelayMs.load())
    , m_periodMs(g_periodMs.load())
{
    const QString path = versionFilePath();
    m_hasVersionFile = QFile::exists(path);
    readVersionFile(path, &m_app, &m_kalendo);
    m_updateFound = false;
    startCheck();
}

CAppVersionInfo::~CAppVersionInfo()
{
    stop();
}

CAppVersionInfo *CAppVersionInfo::Instance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance)
        g_instance = new CAppVersionInfo;
    return g_instance;
}

// The pointer is taken out under the lock but deleted after it. The destructor joins the thread,
// which may have to finish a check, and Instance and stopChecks would wait on the lock all that
// time. After the swap they no longer see the object.
void CAppVersionInfo::UnInstance()
{
    CAppVersionInfo *instance = nullptr;
    {
        QMutexLocker lock(&g_instanceMutex);
        std::swap(instance, g_instance);
    }
    delete instance;
}

void CAppVersionInfo::setUpdateChecker(UpdateChecker checker)
{
    QMutexLocker lock(&g_checkerMutex);
    g_checker = std::move(checker);
}

// The instance is stopped under the lock, so UnInstance cannot delete it meanwhile. The checker is
// dropped only after the thread is joined, so no check is still using it.
void CAppVersionInfo::stopChecks()
{
    {
        QMutexLocker lock(&g_instanceMutex);
        if (g_instance)
            g_instance->stop();
    }
    setUpdateChecker(nullptr);
}

void CAppVersionInfo::setCheckIntervals(int firstMs, int periodMs)
{
    g_firstDelayMs = firstMs;
    g_periodMs = periodMs;
}

QString CAppVersionInfo::versionFilePath()
{
    return CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("version.txt"));
}

void CAppVersionInfo::readVersionFile(const QString &path, AppVersionRecord *own, AppVersionRecord *kalendo)
{
    *own = AppVersionRecord();
    *kalendo = AppVersionRecord();
    // A version file may be linked on purpose (a shared installation).
    const CIniFile ini(path, CRegularFile::Links::Follow);
    QByteArray raw;
    // The raw bytes come from ini.fileName(), so both readers see the same file. When that read
    // fails, raw stays empty and the keys taken from it give empty text.
    CBoundedFile::read(ini.fileName(), CBoundedFile::SettingsLimit, &raw);
    readRecord(ini, raw, QLatin1String(OwnGroup), true, own);
    readRecord(ini, raw, QLatin1String(KalendoGroup), false, kalendo);
}

// Example: "2.1.x.4.5.6" gives 2, 1, 0, 4, 5, while "1.2.3" has fewer than five parts and gives
// all zeros. Only the first part loses a leading "V".
std::array<quint32, 5> CAppVersionInfo::parseVersionNumbers(const QString &text)
{
    std::array<quint32, 5> numbers{};
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 5)
        return numbers;
    if (parts.first().startsWith(QLatin1Char('V')))
        parts.first().remove(0, 1);
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 10);
        numbers[static_cast<std::size_t>(i)] = ok ? value : 0;
    }
    return numbers;
}

// ".." anywhere is refused, so "a..b" is too; "." alone is refused while ".x" passes.
bool CAppVersionInfo::isPlainPackageName(const QString &package)
{
    return !package.trimmed().isEmpty() && !package.contains(QLatin1Char('/'))
           && !package.contains(QLatin1Char('\\')) && !package.contains(QLatin1String(".."))
           && package != QLatin1String(".");
}

AppVersionRecord CAppVersionInfo::updateInfo() const
{
    QMutexLocker lock(&m_updateMutex);
    return m_update;
}

bool CAppVersionInfo::checkUpdate()
{
    // The checker is copied under its lock and called without it, so setUpdateChecker does not
    // wait for a running check.
    UpdateChecker checker;
    {
        QMutexLocker lock(&g_checkerMutex);
        checker = g_checker;
    }
    if (!checker)
        return false;

    UpdateCheckQuery query;
    // The query is zeroed, and every output is read with qstrnlen bounded by its array, so an
    // answer without a terminating zero stays within the record.
    std::memset(&query, 0, sizeof query);
    qsnprintf(query.version, sizeof query.version, "%d.%d.%d.%d", static_cast<int>(m_app.numbers[0] - 1u), 20,
              static_cast<int>(m_app.numbers[2]), static_cast<int>(m_app.numbers[3]));
    const int answer = checker(&query);
    const bool found = (answer & 0xff) != 0;

    // Only the third and fourth parts of the returned version are used; the first two come from
    // the own record and the fixed 20.
    const QList<QByteArray> parts =
        QByteArray(query.version, qstrnlen(query.version, sizeof query.version)).split('.');
    {
        QMutexLocker lock(&m_updateMutex);
        m_update.numbers[0] = m_app.numbers[0];
        m_update.numbers[1] = 20;
        m_update.numbers[2] = decimalPart(parts, 2);
        m_update.numbers[3] = decimalPart(parts, 3);
        m_update.version = QStringLiteral("V%1.%2.%3.%4")
                               .arg(m_update.numbers[0])
                               .arg(20)
                               .arg(m_update.numbers[2])
                               .arg(m_update.numbers[3]);
        m_update.package =
            QString::fromLocal8Bit(query.package, qstrnlen(query.package, sizeof query.package));
        m_update.whatsNew =
            QString::fromLocal8Bit(query.whatsNew, qstrnlen(query.whatsNew, sizeof query.whatsNew));
    }
    m_updateFound = found;
    return found;
}

bool CAppVersionInfo::startUpdate()
{
    if (!m_updateFound.load())
        return false;
    qCDebug(lcCore) << "start run update";

    const QString programFolder = CAppPaths::programFolder();
    const QString updates = CAppPaths::resolve(programFolder, QStringLiteral("updates"));
    // The folder is made by the name resolve found, so an existing folder spelled in another case
    // is reused.
    QDir(programFolder).mkdir(QDir(updates).dirName());

    const QString package = updateInfo().package;
    bool started = false;
    if (isPlainPackageName(package)) {
        const QStringList arguments = {package, updates + QLatin1Char('/'),
                                       QCoreApplication::applicationName(), programFolder};
        started = QProcess::startDetached(siblingProgramPath(QStringLiteral("Farwick")), arguments);
    } else {
        qCWarning(lcCore) << "update package refused:" << package;
    }

    // Cleared whatever the start gave, so this object does not offer the same update again.
    m_updateFound = false;
    stopCheck();
    emit farwickd(false);
    return started;
}

void CAppVersionInfo::startCheck()
{
    {
        QMutexLocker lock(&m_waitMutex);
        // m_running is set before the thread starts, so run never finds it false at its first
        // test.
        m_running = true;
    }
    start(QThread::InheritPriority);
}

void CAppVersionInfo::stopCheck()
{
    QMutexLocker lock(&m_waitMutex);
    m_running = false;
    m_wake.wakeAll();
}

void CAppVersionInfo::stop()
{
    stopCheck();
    // A thread cannot join itself, so when stop runs on the check thread it only asks the loop to
    // end.
    if (QThread::currentThread() != this)
        wait();
}

void CAppVersionInfo::run()
{
    // The wait mutex is held while waiting and released around each check. stopCheck can therefore
    // take it and wake the thread during a wait, and a stop requested during a check is seen as
    // soon as the check returns. The inner loop waits again after a wake that came early without a
    // stop.
    QMutexLocker lock(&m_waitMutex);
    int delay = m_firstDelayMs;
    while (m_running.load()) {
        const QDeadlineTimer deadline(delay);
        while (m_running.load() && !deadline.hasExpired())
            m_wake.wait(&m_waitMutex, deadline);
        if (!m_running.load())
            break;
        lock.unlock();
        const bool found = checkUpdate();
        if (!m_running.load()) {
            // The updater started (or the program ends) while this check ran: its
            // answer must not bring the update back.
            m_updateFound = false;
            break;
        }
        // The signal is emitted only for an updatable own record; the found state is kept either
        // way.
        if (found && m_app.updatable)
            emit farwickd(true);
        lock.relock();
        delay = m_periodMs;
    }
}
