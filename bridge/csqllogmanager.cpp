#include "csqllogmanager.h"
#include "bridgelog.h"

#include "recordhelpers.h"

#include "core/capppaths.h"
#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <iterator>
#include <cstring>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CSqlLogManager *CSqlLogManager::s_instance = nullptr;
QString CSqlLogManager::s_fileOverride;
CSqlLogManager::Loss CSqlLogManager::s_lostAtEnd;

namespace {

const QString kWriterConnection = QStringLiteral("logs");
constexpr int kBatchSize = 256;  // entries per transaction
constexpr int kRetryMs = 1000;   // pause after a failed write
constexpr int kStopAttempts = 3; // write attempts left once stopping
constexpr int kPages = 128;      // page bookkeeping, grown on demand
constexpr int kInfoBytes = 64;   // information text kept per entry
constexpr int kLogMaxKeepDays = 100 * 366;
// The columns a record is read from. Texts are read as a prefix that covers what a
// record holds, so rows with huge texts (a damaged or foreign file) stay cheap.
const char *const kRecordColumns =
    "id,substr(time,1,32),DeviceID,ChannelID,LogType,SubLogType,substr(Info,1,256),Status";
constexpr qint64 kSideLineBytes = 1024; // longest side-file line read back, its newline included
constexpr int kImportBatch = 1024;      // side-file lines read at once by the import
// An import's transaction is committed after this long, and at the next batch when
// a search comes: the search then reads what is written so far.
constexpr int kImportCommitMs = 5000;
constexpr int kSideChunkBytes = 64 * 1024;    // side-file text written at once
constexpr qint64 kLossTellMs = 5 * 60 * 1000; // pause between reports of lost entries
// The companions SQLite opens beside a database file.
const char *const kCompanions[] = {"-journal", "-wal", "-shm"};

// How long the writer, and a search, wait for a lock another connection holds. A
// search waits no longer than a write of the writer takes; a longer hold is told.
// Once the writer stops it waits for no lock beyond a short grace in all: what cannot
// be written at once goes to the side file.
constexpr int kWriterBusyMs = 5000;
constexpr int kStopBusyMs = 250;
constexpr int kBusyStepMs = 10;
const QString kWriterBusyOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWriterBusyMs);
const QString kSearchBusyOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT=200");

// SQLite's primary result codes a search tells in words.
constexpr int kSqlitePermission = 3;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteAuthorization = 23;

// The side file's import progress, kept in the database: the file's first bytes
// (which tell the file) and the bytes of it imported, written in each of the
// import's transactions. Dropped once the file is done.
const char *const kProgressCreate = "create table if not exists unwrittenImport(head blob, done int)";
const char *const kProgressDrop = "drop table if exists unwrittenImport";

// The reasons the operator is told, by the system's error numbers.
constexpr int kNotRegular = CWriteFailure::kNotRegular; // the path is no regular file

// Reasons of the log's own, besides those of a failed write.
const char *const kBeingImported = QT_TRANSLATE_NOOP("CSqlLogManager", "being imported");
const char *const kNotReadable = QT_TRANSLATE_NOOP("CSqlLogManager", "not readable");
const char *const kNobodyLoggedIn = QT_TRANSLATE_NOOP("CSqlLogManager", "nobody logged in");

// The reason in the operator's language (it reaches the toast).
QString reasonWord(const char *text)
{
    return QCoreApplication::translate("CSqlLogManager", text);
}

QString reasonText(int error)
{
    return CWriteFailure::reason(error);
}

bool isRegularOrAbsent(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode);
}

// The database file or the first of its companions that exists and is no regular
// file (SQLite would block on a pipe); "" when there is none.
QString notRegularPart(const QString &file)
{
    if (!isRegularOrAbsent(file))
        return file;
    for (const char *companion : kCompanions)
        if (!isRegularOrAbsent(file + QLatin1String(companion)))
            return file + QLatin1String(companion);
    return QString();
}

// Opens path only when it is a regular file: the type is checked before the
// opening and again on what was opened, which never blocks (a pipe or device
// would). The descriptor, or -1 with *error set to errno or kNotRegular.
int openRegularFile(const QString &path, int flags, int *error)
{
    if (!isRegularOrAbsent(path)) {
        *error = kNotRegular;
        return -1;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = kNotRegular;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes all of text; false with errno set otherwise.
bool writeAll(int fd, const QByteArray &text)
{
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

QMutex s_instanceMutex;

struct Table
{
    const char *name;
    const char *create;
    const char *insert;
    const char *index; // name of the time index
    const char *createIndex;
};

const Table kTables[] = {
    {"operateLogInfo",
     "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID int,ChannelID "
     "int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
     "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)VALUES "
     "(:time,:DeviceID,:ChannelID,:LogType,:SubLogType, :DeviceName,:Info,:Status)",
     "operateLogInfoTime",
     "create index if not exists operateLogInfoTime on operateLogInfo(substr(time,1,19),LogType,SubLogType)"},
    {"alarmLogInfo",
     "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID int,ChannelID "
     "int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
     "INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)VALUES "
     "(:time,:DeviceID,:ChannelID,:LogType,:SubLogType,:DeviceName,:Info,:Status)",
     "alarmLogInfoTime",
     "create index if not exists alarmLogInfoTime on alarmLogInfo(substr(time,1,19),LogType,SubLogType)"},
};

const Table *tableOf(int logType)
{
    return logType == 0 || logType == 1 ? &kTables[logType] : nullptr;
}

// Folders of the per-user data by login type.
const char *const kUserKinds[] = {"data/users", "data/cloudusers", "data/platformusers", "data/arspusers"};

// Times are stored as ISO 8601 text to the second ("yyyy-MM-ddThh:mm:ss");
// comparisons use the first 19 characters, so longer forms compare alike.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kClockFormat = QStringLiteral("HH:mm:ss");
const QString kTimeColumn = QStringLiteral("substr(time,1,19)");

// The entry's wall-clock time as the device gave it, formatted from its fields:
// no local-time conversion (each costs the C library a look at the zone file,
// and one in a daylight-saving gap would lose the time).
QVariant timeText(const PYX_LogInfo &e)
{
    const QDate date(e.year, e.month, e.day);
    const QTime time(e.hour, e.minute, e.second);
    if (!date.isValid() || !time.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return date.toString(kDateFormat) + QLatin1Char('T') + time.toString(kClockFormat);
}

QString secondsText(const QDateTime &t)
{
    return t.toString(kTimeFormat);
}

// A record as the viewer reads it back: zeroed, the row's fields, its id in the reserved int.
PYX_LogInfo rowRecord(const QSqlQuery &q)
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    const QDateTime t = QDateTime::fromString(q.value(1).toString().left(19), Qt::ISODate);
    if (t.isValid()) {
        e.year = t.date().year();
        e.month = t.date().month();
        e.day = t.date().day();
        e.hour = t.time().hour();
        e.minute = t.time().minute();
        e.second = t.time().second();
    }
    e.deviceId = q.value(2).toInt();
    e.channel = q.value(3).toInt();
    e.logKind = q.value(4).toInt();
    e.subType = q.value(5).toInt();
    copyRecordText(e.info, q.value(6).toString().toLocal8Bit(), kInfoBytes);
    e.state = q.value(7).toInt();
    e.reserved112 = q.value(0).toInt();
    return e;
}

// Whether an SQLite error says the file is no database or a damaged one
// (SQLITE_CORRUPT, SQLITE_NOTADB) rather than a passing failure.
int sqliteCode(const QSqlError &error)
{
    return CWriteFailure::sqliteCode(error.nativeErrorCode());
}

bool isDamage(const QSqlError &error)
{
    return CWriteFailure::isDamage(sqliteCode(error));
}

// A side-file line: time fields as given, kind, subtype, device, channel, state, and
// the information text percent-encoded, separated by tabs.
QByteArray sideLine(const PYX_LogInfo &e)
{
    QByteArray line = QString::asprintf("%d-%d-%dT%d:%d:%d\t%d\t%d\t%d\t%d\t%d\t", int(e.year), int(e.month),
                                        int(e.day), int(e.hour), int(e.minute), int(e.second), int(e.logKind),
                                        int(e.subType), int(e.deviceId), int(e.channel), int(e.state))
                          .toLatin1();
    line += QByteArray(e.info, static_cast<int>(strnlen(e.info, sizeof(e.info)))).toPercentEncoding();
    return line + '\n';
}

bool fromSideLine(const QByteArray &line, PYX_LogInfo *e)
{
    const QList<QByteArray> fields = line.trimmed().split('\t');
    if (fields.size() < 6 || fields.size() > 7)
        return false;
    int time[6] = {};
    if (std::sscanf(fields.at(0).constData(), "%d-%d-%dT%d:%d:%d", &time[0], &time[1], &time[2], &time[3],
                    &time[4], &time[5])
        != 6)
        return false;
    int numbers[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        numbers[i] = fields.at(i + 1).toInt(&ok);
        if (!ok)
            return false;
    }
    std::memset(e, 0, sizeof(*e));
    e->year = time[0];
    e->month = time[1];
    e->day = time[2];
    e->hour = time[3];
    e->minute = time[4];
    e->second = time[5];
    e->logKind = numbers[0];
    e->subType = numbers[1];
    e->deviceId = numbers[2];
    e->channel = numbers[3];
    e->state = numbers[4];
    e->reserved112 = -1;
    if (fields.size() == 7)
        copyRecordText(e->info, QByteArray::fromPercentEncoding(fields.at(6)));
    return true;
}

// Deletes, table by table, the rows dated before the start of the day that lies
// keepDays before today. Rows dated later, in the future too, stay.
void purgeBefore(const QSqlDatabase &db, int keepDays)
{
    const QDateTime limit(QDate::currentDate().addDays(-qBound(0, keepDays, kLogMaxKeepDays)), QTime(0, 0));
    for (const Table &table : kTables) {
        QSqlQuery del(db);
        del.prepare(
            QStringLiteral("DELETE FROM %1 WHERE %2 < :time").arg(QLatin1String(table.name), kTimeColumn));
        del.bindValue(QStringLiteral(":time"), secondsText(limit));
        const bool ok = del.exec();
        qCDebug(lcBridge).nospace() << (&table == &kTables[0] ? "delete operate log result = "
                                                              : "delete alarm log result = ")
                                    << ok;
    }
}

// A connection of the calling thread for one search, export or purge. No file yet
// is an empty log; a file that is no regular file is never opened.
class ReadConnection
{
public:
    explicit ReadConnection(const QString &file, const QString &options = kWriterBusyOption)
    {
        static std::atomic<int> counter{0};
        m_name = QStringLiteral("logs-read-%1").arg(counter.fetch_add(1));
        if (file.isEmpty() || !QFileInfo::exists(file))
            return;
        m_notRegular = notRegularPart(file);
        if (!m_notRegular.isEmpty())
            return;
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(file);
        m_db.setConnectOptions(options);
        m_ok = m_db.open();
        if (!m_ok)
            m_error = m_db.lastError();
    }

    ~ReadConnection()
    {
        if (!m_db.isValid())
            return;
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool ok() const { return m_ok; }
    // There is no file (yet).
    bool absent() const { return !m_ok && m_notRegular.isEmpty() && !m_db.isValid(); }
    // The database or companion file that is no regular file, or "".
    const QString &notRegular() const { return m_notRegular; }
    // Why the opening failed.
    const QSqlError &error() const { return m_error; }
    const QSqlDatabase &db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_notRegular;
    QSqlError m_error;
    bool m_ok = false;
};

// The statement of a search: rows of logType in [from, to], of one sub-type
// (subType 0: any; in the alarm table k stands for kind k - 1), after or from
// an id, in table order.
struct Filter
{
    int logType;
    int subType;
    QDateTime from;
    QDateTime to;
    int afterId = -1; // id > afterId
    int fromId = -1;  // id >= fromId
    int limit = -1;
    qint64 upToId = -1; // id <= upToId
};

// How a search reads the table: in id order, or through the time index.
enum class Access
{
    Any,
    IdOrder,
    TimeIndex
};

// Rows a page reads in id order before it asks the time index instead.
constexpr qint64 kScanWindow = 8192;

bool runSearch(QSqlQuery &q, const Filter &f, Access access = Access::Any,
               const QString &columns = QLatin1String(kRecordColumns))
{
    const Table *table = tableOf(f.logType);
    if (!table || !f.to.isValid())
        return false;
    QString source = QLatin1String(table->name);
    if (access == Access::IdOrder)
        source += QStringLiteral(" NOT INDEXED");
    else if (access == Access::TimeIndex)
        source += QStringLiteral(" INDEXED BY %1").arg(QLatin1String(table->index));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 <= :to AND LogType = :type")
                      .arg(columns, source, kTimeColumn);
    if (f.from.isValid())
        sql += QStringLiteral(" AND %1 >= :from").arg(kTimeColumn);
    if (f.subType != 0)
        sql += QStringLiteral(" AND SubLogType = :sub");
    if (f.afterId >= 0)
        sql += QStringLiteral(" AND id > :after");
    if (f.fromId >= 0)
        sql += QStringLiteral(" AND id >= :first");
    if (f.upToId >= 0)
        sql += QStringLiteral(" AND id <= :upTo");
    sql += QStringLiteral(" ORDER BY id");
    if (f.limit >= 0)
        sql += QStringLiteral(" LIMIT :limit");

    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    q.bindValue(QStringLiteral(":to"), secondsText(f.to));
    q.bindValue(QStringLiteral(":type"), f.logType);
    if (f.from.isValid())
        q.bindValue(QStringLiteral(":from"), secondsText(f.from));
    if (f.subType != 0)
        q.bindValue(QStringLiteral(":sub"), f.logType == 1 ? f.subType - 1 : f.subType);
    if (f.afterId >= 0)
        q.bindValue(QStringLiteral(":after"), f.afterId);
    if (f.fromId >= 0)
        q.bindValue(QStringLiteral(":first"), f.fromId);
    if (f.upToId >= 0)
        q.bindValue(QStringLiteral(":upTo"), f.upToId);
    if (f.limit >= 0)
        q.bindValue(QStringLiteral(":limit"), f.limit);
    return q.exec();
}

// One page of a search (f.limit rows at most), in id order. Matches that lie
// close after the page's start are read in id order; when the next rows of the
// table hold too few of them, the time index finds the page's ids and each row
// is read by its id. A log type of neither table, or no end time, matches nothing.
// False with the error when the database refused a statement.
bool pageRows(const QSqlDatabase &db, const Filter &f, QList<PYX_LogInfo> *rows, QSqlError *error)
{
    const Table *table = tableOf(f.logType);
    if (!table || !f.to.isValid())
        return true;
    const auto refused = [error](const QSqlQuery &q) {
        *error = q.lastError();
        return false;
    };
    QSqlQuery bounds(db);
    if (!bounds.exec(QStringLiteral("SELECT (SELECT min(id) FROM %1),(SELECT max(id) FROM %1)")
                         .arg(QLatin1String(table->name)))
        || !bounds.next())
        return refused(bounds);
    if (bounds.value(0).isNull())
        return true; // an empty table
    const qint64 lowest = bounds.value(0).toLongLong();
    const qint64 highest = bounds.value(1).toLongLong();
    const qint64 start = f.afterId >= 0 ? f.afterId : f.fromId >= 0 ? qint64(f.fromId) - 1 : lowest - 1;

    Filter window = f;
    window.upToId = start + kScanWindow;
    QSqlQuery scan(db);
    if (!runSearch(scan, window, Access::IdOrder))
        return refused(scan);
    while (scan.next())
        *rows << rowRecord(scan);
    if (scan.lastError().isValid())
        return refused(scan);
    if (rows->size() >= f.limit || window.upToId >= highest)
        return true;

    rows->clear();
    QSqlQuery ids(db);
    if (!runSearch(ids, f, Access::TimeIndex, QStringLiteral("id"))) {
        // A file that has no index yet (the writer adds it when it opens the file).
        QSqlQuery all(db);
        if (!runSearch(all, f))
            return refused(all);
        while (all.next())
            *rows << rowRecord(all);
        return !all.lastError().isValid() || refused(all);
    }
    QSqlQuery one(db);
    one.setForwardOnly(true);
    if (!one.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id")
                         .arg(QLatin1String(kRecordColumns), QLatin1String(table->name))))
        return refused(one);
    while (ids.next()) {
        one.bindValue(QStringLiteral(":id"), ids.value(0));
        if (!one.exec())
            return refused(one);
        if (one.next())
            *rows << rowRecord(one);
    }
    if (ids.lastError().isValid())
        return refused(ids);
    return true;
}

// Inserts the entries in the transaction open on db; false with the error at the
// first refused one. Entries of neither table are dropped.
bool insertRows(const QSqlDatabase &db, const QList<PYX_LogInfo> &batch, QSqlError *error)
{
    QSqlQuery inserts[2] = {QSqlQuery(db), QSqlQuery(db)};
    bool prepared[2] = {false, false};
    for (const PYX_LogInfo &e : batch) {
        const Table *table = tableOf(e.logKind);
        if (!table)
            continue;
        QSqlQuery &q = inserts[e.logKind];
        if (!prepared[e.logKind] && !(prepared[e.logKind] = q.prepare(QLatin1String(table->insert)))) {
            *error = q.lastError();
            return false;
        }
        const bool alarm = e.logKind == 1;
        QByteArray info;
        if (!alarm) {
            char cut[kInfoBytes + 1];
            copyRecordText(cut, sizeof(cut),
                           QByteArray(e.info, static_cast<int>(strnlen(e.info, sizeof(e.info)))), kInfoBytes);
            info = QByteArray(cut);
        }
        q.bindValue(QStringLiteral(":time"), timeText(e));
        q.bindValue(QStringLiteral(":DeviceID"), e.deviceId);
        q.bindValue(QStringLiteral(":ChannelID"), e.channel);
        q.bindValue(QStringLiteral(":LogType"), e.logKind);
        q.bindValue(QStringLiteral(":SubLogType"), e.subType);
        q.bindValue(QStringLiteral(":DeviceName"), QVariant(QMetaType::fromType<QString>()));
        q.bindValue(QStringLiteral(":Info"), alarm ? QStringLiteral("") : QString::fromLocal8Bit(info));
        q.bindValue(QStringLiteral(":Status"), alarm ? e.state : 0);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- life

CSqlLogManager *CSqlLogManager::Instance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance)
        s_instance = new CSqlLogManager;
    return s_instance;
}

void CSqlLogManager::UnInstance()
{
    CSqlLogManager *manager = nullptr;
    {
        QMutexLocker lock(&s_instanceMutex);
        manager = s_instance;
        s_instance = nullptr;
    }
    delete manager;
}

bool CSqlLogManager::exists()
{
    QMutexLocker lock(&s_instanceMutex);
    return s_instance != nullptr;
}

void CSqlLogManager::setDatabaseFile(const QString &path)
{
    QMutexLocker lock(&s_instanceMutex);
    s_fileOverride = path;
}

QString CSqlLogManager::userLogFolder(const QString &user, int loginType)
{
    const bool known = loginType >= 0 && loginType < static_cast<int>(std::size(kUserKinds));
    const QString base =
        CAppPaths::resolve(CAppPaths::programFolder(), QLatin1String(kUserKinds[known ? loginType : 0]));
    const QString folder = CAppPaths::resolve(base, CAppPaths::safeName(user));
    return CAppPaths::isInside(folder, base) ? folder : base + QStringLiteral("/_");
}

CSqlLogManager::CSqlLogManager()
    : QThread(nullptr)
{
    // Created by whichever thread logs first; owned by the application's thread.
    if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
    for (int i = 0; i < kPages; ++i) {
        m_firstIds << 0;
        m_lastIds << 0;
    }
    m_file = s_fileOverride;
    start();
}

CSqlLogManager::~CSqlLogManager()
{
    stop();
}

void CSqlLogManager::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_stopGrace = QDeadlineTimer(kStopBusyMs);
        m_wake.wakeAll();
    }
    // The writer ends once the queue is written (or cannot be written at all).
    wait();
}

// ---------------------------------------------------------------- writer

int CSqlLogManager::addLog(PYX_LogInfo entry)
{
    QMutexLocker lock(&m_mutex);
    if (m_ended || m_closing)
        return EntryRefused;
    if (m_sideFailing && m_queue.size() >= size_t(QueueLimit)) {
        ++m_lost;
        return EntryRefused;
    }
    m_queue.push_back(entry);
    ++m_queued;
    m_wake.wakeOne();
    return EntryQueued;
}

QString CSqlLogManager::databaseFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_file;
}

void CSqlLogManager::setLoggedInUser(const QString &user, int loginType)
{
    if (user.isEmpty())
        return;
    const QString file = userLogFolder(user, loginType) + QStringLiteral("/logs.db");
    QMutexLocker lock(&m_mutex);
    if (!m_file.isEmpty())
        return;
    m_file = file;
    ++m_fileGiven;
    m_wake.wakeAll();
}

bool CSqlLogManager::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_open;
}

bool CSqlLogManager::waitWritten(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    const quint64 target = m_queued;
    const quint64 purges = m_purgesAsked;
    while ((m_done < target || m_purgesDone < purges) && !m_ended)
        if (!m_written.wait(&m_mutex, deadline))
            break;
    return m_done >= target && (m_purgesDone >= purges || m_ended);
}

CSqlLogManager::OpenResult CSqlLogManager::openDatabase()
{
    const QString file = databaseFile();
    if (file.isEmpty())
        return OpenResult::Failed;
    if (const QString odd = notRegularPart(file); !odd.isEmpty()) {
        reportFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(odd), reasonText(kNotRegular)));
        return OpenResult::Refused;
    }
    // The log is the user's own: a private folder and file, tightened when they exist.
    CAppPaths::makePrivateFolder(QFileInfo(file).absolutePath());
    CAppPaths::makePrivateFile(file);
    {
        QSqlDatabase db = QSqlDatabase::contains(kWriterConnection)
                              ? QSqlDatabase::database(kWriterConnection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kWriterConnection);
        db.setDatabaseName(file);
        db.setConnectOptions(kWriterBusyOption);
        if (!db.open()) {
            reportFailure(failureText(file, sqliteCode(db.lastError()), db.lastError().text()));
            return OpenResult::Failed;
        }
        setBusyWait(db);
        // SQLite reads the file at the first statement: a file that is no
        // database, or a damaged one, is set aside for a new one.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
            && isDamage(probe.lastError())) {
            probe = QSqlQuery();
            db.close();
            setAside(file);
            // The new file is private from its creation.
            CAppPaths::makePrivateFile(file);
            if (!db.open()) {
                reportFailure(failureText(file, sqliteCode(db.lastError()), db.lastError().text()));
                return OpenResult::Failed;
            }
            setBusyWait(db);
        }
        // Each fails harmlessly when its table exists; a file written before
        // the time indexes gains them here. A table that cannot be made is the
        // failure to tell (a full disk, say), not the inserts that would miss it.
        for (const Table &t : kTables) {
            QSqlQuery q(db);
            if (!q.exec(QLatin1String(t.create)) && !db.tables().contains(QLatin1String(t.name))) {
                const QSqlError error = q.lastError();
                q = QSqlQuery();
                db.close();
                reportFailure(failureText(file, sqliteCode(error), error.text()));
                return OpenResult::Failed;
            }
            q.exec(QLatin1String(t.createIndex));
        }
    }
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
    }
    // The side file's entries come before any newer one: while some wait there, the
    // newer ones go there too.
    switch (importSideFile(file)) {
    case ImportResult::Done: return OpenResult::Opened;
    case ImportResult::Kept:
        closeDatabase();
        // A file found damaged on the way is set aside; the next opening starts a new one.
        if (isDamage(m_importError))
            setAside(file);
        else
            reportFailure(failureText(file, sqliteCode(m_importError), m_importError.text()));
        return OpenResult::Failed;
    case ImportResult::Stopped: closeDatabase(); return OpenResult::Stopped;
    }
    return OpenResult::Failed;
}

void CSqlLogManager::setBusyWait(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_busy_handler(connection, &CSqlLogManager::busyWait, this);
}

int CSqlLogManager::busyWait(void *manager, int tries)
{
    auto *self = static_cast<CSqlLogManager *>(manager);
    // Only the writer's thread runs statements on this connection.
    if (tries == 0)
        self->m_busyUntil = QDeadlineTimer(kWriterBusyMs);
    QDeadlineTimer until = self->m_busyUntil;
    {
        QMutexLocker lock(&self->m_mutex);
        if (self->m_stop && self->m_stopGrace < until)
            until = self->m_stopGrace;
    }
    if (until.hasExpired())
        return 0;
    sqlite3_sleep(int(qMin<qint64>(kBusyStepMs, until.remainingTime())));
    return 1;
}

QString CSqlLogManager::sideFile(const QString &file)
{
    return file + QStringLiteral(".unwritten");
}

bool CSqlLogManager::appendToSideFile(const QString &file, size_t count, QString *reason)
{
    if (count == 0)
        return true;
    const QString side = sideFile(file);
    int error = 0;
    const int fd = openRegularFile(side, O_WRONLY | O_APPEND | O_CREAT, &error);
    if (fd < 0) {
        if (error == kNotRegular)
            warnNotRegular(side);
        *reason = reasonText(error);
        return false;
    }
    struct stat st
    {
    };
    bool ok = ::fstat(fd, &st) == 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    const off_t before = st.st_size;
    // A chunk at a time, formatted under the lock: only this thread takes entries
    // from the front, so the first count stay where they are.
    for (size_t i = 0; ok && i < count;) {
        QByteArray text;
        {
            QMutexLocker lock(&m_mutex);
            for (; i < count && text.size() < kSideChunkBytes; ++i)
                text += sideLine(m_queue[i]);
        }
        ok = writeAll(fd, text);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        *reason = reasonText(errno);
        // All or none: entries half written would come back twice. A file this
        // call made goes again.
        if (before == 0)
            ::unlink(QFile::encodeName(side).constData());
        else if (::ftruncate(fd, before) != 0 || ::fsync(fd) != 0)
            qCWarning(lcBridge).noquote()
                << "client log:" << side << "could not be cut back to" << qint64(before) << "bytes";
    }
    ::close(fd);
    return ok;
}

namespace {

// The next line of the side file, its newline included. A line longer than
// kSideLineBytes is read to its end and given empty with *tooLong set: none of
// it is an entry.
QByteArray nextSideLine(QFile &in, bool *tooLong)
{
    QByteArray line = in.readLine(kSideLineBytes + 1);
    *tooLong = !line.endsWith('\n') && !in.atEnd();
    if (!*tooLong)
        return line;
    while (!in.atEnd() && !in.readLine(kSideChunkBytes).endsWith('\n')) {
    }
    return QByteArray();
}

// The bytes of the side file an earlier import wrote to the database: those it
// recorded for a file with the same first bytes, 0 for another file.
qint64 importedBefore(const QSqlDatabase &db, QFile &in)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT head, done FROM unwrittenImport")) || !q.next())
        return 0;
    const QByteArray head = q.value(0).toByteArray();
    const qint64 done = q.value(1).toLongLong();
    if (head.isEmpty() || done < 0 || done > in.size() || !in.seek(0) || in.read(head.size()) != head)
        return 0;
    return done;
}

// Records, in the open transaction, that the first done bytes of the file that
// begins with head are in the database.
bool recordImported(const QSqlDatabase &db, const QByteArray &head, qint64 done, QSqlError *error)
{
    QSqlQuery q(db);
    bool ok = q.exec(QLatin1String(kProgressCreate)) && q.exec(QStringLiteral("DELETE FROM unwrittenImport"))
              && q.prepare(QStringLiteral("INSERT INTO unwrittenImport(head, done) VALUES (:head, :done)"));
    if (ok) {
        q.bindValue(QStringLiteral(":head"), head);
        q.bindValue(QStringLiteral(":done"), done);
        ok = q.exec();
    }
    if (!ok)
        *error = q.lastError();
    return ok;
}

} // namespace

CSqlLogManager::ImportResult CSqlLogManager::importSideFile(const QString &file)
{
    const QString side = sideFile(file);
    QSqlDatabase db = QSqlDatabase::database(kWriterConnection, false);
    int error = 0;
    const int fd = openRegularFile(side, O_RDONLY, &error);
    if (fd < 0) {
        if (error == kNotRegular)
            warnNotRegular(side);
        else if (error != ENOENT)
            qCWarning(lcBridge).noquote() << "client log:" << side << "cannot be read:" << reasonText(error);
        else
            QSqlQuery(db).exec(QLatin1String(kProgressDrop)); // left by an import ended before its drop
        return ImportResult::Done;
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_importError = QSqlError(QString(), in.errorString());
        return ImportResult::Kept;
    }
    // Transactions of a few seconds that also record the bytes done; a search makes
    // the open one commit at once, so it waits for one batch at most. An import cut
    // off goes on where it stopped.
    const QByteArray head = in.read(kSideLineBytes);
    const qint64 before = importedBefore(db, in);
    if (!in.seek(before)) {
        m_importError = QSqlError(QString(), in.errorString());
        return ImportResult::Kept;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_importing = true;
    }
    QSqlError sqlError;
    qint64 imported = 0;
    int skipped = 0;
    ImportResult result = ImportResult::Done;
    QList<PYX_LogInfo> entries;
    entries.reserve(kImportBatch);
    bool inTransaction = false;
    int pending = 0; // entries in the open transaction
    QDeadlineTimer commitAt;
    bool ok = true;
    const auto commit = [&] {
        ok = recordImported(db, head, in.pos(), &sqlError) && db.commit();
        inTransaction = false;
        if (ok)
            imported += pending;
    };
    while (ok && !in.atEnd()) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_stop) {
                result = ImportResult::Stopped;
                break;
            }
        }
        entries.clear();
        for (int lines = 0; lines < kImportBatch && !in.atEnd(); ++lines) {
            bool tooLong = false;
            const QByteArray line = nextSideLine(in, &tooLong);
            PYX_LogInfo e;
            if (fromSideLine(line, &e))
                entries << e;
            else if (tooLong || !line.trimmed().isEmpty())
                ++skipped;
        }
        if (!inTransaction) {
            ok = db.transaction();
            inTransaction = ok;
            pending = 0;
            commitAt = QDeadlineTimer(kImportCommitMs);
        }
        ok = ok && insertRows(db, entries, &sqlError);
        pending += entries.size();
        if (ok && (commitAt.hasExpired() || m_searchWaits.exchange(false) || in.atEnd()))
            commit();
    }
    // Cut off by the stop: what this transaction holds is kept too.
    if (ok && inTransaction)
        commit();
    if (!ok) {
        if (!sqlError.isValid())
            sqlError = db.lastError();
        db.rollback();
        result = ImportResult::Kept;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_importing = false;
    }
    const QString unreadable = skipped ? QStringLiteral("(%1 unreadable lines)").arg(skipped) : QString();
    if (result == ImportResult::Kept) {
        // The rest is kept for the next opening; said once while the writes fail.
        m_importError = sqlError;
        QMutexLocker lock(&m_mutex);
        if (!m_failing)
            qCWarning(lcBridge).noquote() << "client log:" << side << "not all imported:" << sqlError.text()
                                          << QStringLiteral("(%1 entries imported)").arg(imported);
        return result;
    }
    if (result == ImportResult::Stopped) {
        qCInfo(lcBridge).noquote() << "client log:" << imported << "entries imported from" << side
                                   << unreadable << "before the end; the rest stays for the next start";
        return result;
    }
    in.close();
    QFile::remove(side);
    QSqlQuery(db).exec(QLatin1String(kProgressDrop));
    qCInfo(lcBridge).noquote() << "client log:" << imported << "entries imported from" << side << unreadable;
    return result;
}

void CSqlLogManager::warnNotRegular(const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_notRegularTold.contains(path))
            return;
        m_notRegularTold << path;
    }
    qCWarning(lcBridge).noquote() << "client log:" << QDir::toNativeSeparators(path)
                                  << "is not a regular file and is left alone";
}

void CSqlLogManager::spill(size_t keep)
{
    size_t older = 0;
    QString file;
    {
        QMutexLocker lock(&m_mutex);
        // Before the user's file is known the entries wait in memory.
        if (m_queue.size() <= keep || m_file.isEmpty())
            return;
        older = m_queue.size() - keep;
        file = m_file;
    }
    QString reason;
    if (appendToSideFile(file, older, &reason)) {
        QMutexLocker lock(&m_mutex);
        m_sideFailing = false;
        m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(older));
        m_done += older;
        m_written.wakeAll();
        return;
    }
    // Neither file can be written: the entries wait in memory, up to the bound.
    QMutexLocker lock(&m_mutex);
    if (!m_sideFailing)
        qCWarning(lcBridge).noquote()
            << QStringLiteral("client log: %1 cannot be written (%2); up to %3 entries "
                              "wait in memory")
                   .arg(QDir::toNativeSeparators(sideFile(file)), reason)
                   .arg(QueueLimit);
    m_sideFailing = true;
    if (m_queue.size() <= size_t(QueueLimit))
        return;
    const size_t beyond = m_queue.size() - size_t(QueueLimit);
    m_queue.resize(size_t(QueueLimit));
    m_lost += qint64(beyond);
    m_done += beyond;
    m_written.wakeAll();
}

void CSqlLogManager::closeDatabase()
{
    if (!QSqlDatabase::contains(kWriterConnection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(kWriterConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(kWriterConnection);
    QMutexLocker lock(&m_mutex);
    m_open = false;
}

void CSqlLogManager::setAside(const QString &file)
{
    const QString suffix =
        QStringLiteral(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString bad = file + suffix;
    for (int n = 2; QFileInfo::exists(bad); ++n)
        bad = file + suffix + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(file, bad)) {
        reportFailure(QStringLiteral("%1 is damaged and cannot be renamed").arg(file));
        return;
    }
    // A journal left beside the damaged file belongs to it, never to the new one.
    for (const char *side : {"-journal", "-wal", "-shm"}) {
        const QString companion = file + QLatin1String(side);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, bad + QLatin1String(side));
    }
    qCWarning(lcBridge).noquote() << "client log: damaged database kept as" << bad;
    emit databaseSetAside(bad);
}

bool CSqlLogManager::writeBatch(const QList<PYX_LogInfo> &batch, QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(kWriterConnection, false);
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    if (insertRows(db, batch, error) && db.commit())
        return true;
    if (error->type() == QSqlError::NoError)
        *error = db.lastError();
    db.rollback();
    return false;
}

QString CSqlLogManager::failureText(const QString &file, int sqliteCode, const QString &sqliteText)
{
    return CWriteFailure::text(file, CWriteFailure::sqliteReason(file, sqliteCode, sqliteText));
}

void CSqlLogManager::reportFailure(const QString &error)
{
    bool tell = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_failing)
            return;
        m_failing = true;
        m_failure = error;
        tell = !m_told;
        m_told = true;
    }
    qCWarning(lcBridge).noquote() << "client log:" << error;
    if (tell)
        emit writeFailed(error);
}

void CSqlLogManager::run()
{
    enum class Pause
    {
        UntilWork,
        UntilNewEntry,
        Retry
    };
    Pause pause = Pause::UntilWork;
    quint64 seen = 0;
    quint64 purges = 0;
    int fileSeen = 0;
    int stopAttempts = 0;

    for (;;) {
        QList<PYX_LogInfo> batch;
        bool stopping = false;
        {
            QMutexLocker lock(&m_mutex);
            QDeadlineTimer retryAt(kRetryMs);
            for (;;) {
                if (m_stop)
                    break;
                if (pause == Pause::UntilWork && (!m_queue.empty() || m_purgesAsked != m_purgesDone))
                    break;
                if (pause == Pause::UntilNewEntry
                    && (m_queued != seen || m_purgesAsked != purges || m_fileGiven != fileSeen))
                    break;
                if (pause == Pause::Retry && retryAt.hasExpired())
                    break;
                if (pause == Pause::Retry)
                    m_wake.wait(&m_mutex, retryAt);
                else
                    m_wake.wait(&m_mutex);
            }
            stopping = m_stop;
            seen = m_queued;
            purges = m_purgesAsked;
            fileSeen = m_fileGiven;
            const int n = static_cast<int>(qMin<size_t>(m_queue.size(), kBatchSize));
            batch.reserve(n);
            for (int i = 0; i < n; ++i)
                batch.append(m_queue[static_cast<size_t>(i)]);
        }
        pause = Pause::UntilWork;
        tellLosses();
        bool purge = false;
        {
            QMutexLocker lock(&m_mutex);
            purge = m_purgesDone != purges;
        }
        if (batch.isEmpty() && !purge) {
            if (stopping)
                break;
            continue;
        }

        if (const OpenResult opened = isOpen() ? OpenResult::Opened : openDatabase();
            opened != OpenResult::Opened) {
            if (purge) {
                QMutexLocker lock(&m_mutex);
                m_purgesDone = purges; // nothing to purge without a database
                m_written.wakeAll();
            }
            // A file that is no regular file stays so: nothing waits in memory for it.
            spill(opened == OpenResult::Refused ? 0 : SpillLimit);
            if (stopping)
                break;
            // Tried again each second once the file is known; before, when it comes.
            pause = databaseFile().isEmpty() ? Pause::UntilNewEntry : Pause::Retry;
            continue;
        }

        if (batch.isEmpty()) {
            // The purge comes after the entries queued before it were written.
            purgeBefore(QSqlDatabase::database(kWriterConnection, false), logSavingDays());
            QMutexLocker lock(&m_mutex);
            m_purgesDone = purges;
            m_written.wakeAll();
            continue;
        }

        QSqlError error;
        if (writeBatch(batch, &error)) {
            QMutexLocker lock(&m_mutex);
            for (int i = 0; i < batch.size(); ++i)
                m_queue.pop_front();
            m_done += static_cast<quint64>(batch.size());
            m_failing = false;
            m_sideFailing = false;
            m_written.wakeAll();
            stopAttempts = 0;
            continue;
        }

        // A damaged file is set aside and the entries go to a new one at once;
        // otherwise reopen and try the same entries again.
        if (isDamage(error)) {
            const QString file = databaseFile();
            closeDatabase();
            setAside(file);
            pause = Pause::UntilWork;
            if (stopping && ++stopAttempts >= kStopAttempts)
                break;
            continue;
        }
        reportFailure(failureText(databaseFile(), sqliteCode(error), error.text()));
        closeDatabase();
        // The older entries go to the side file.
        spill(SpillLimit);
        if (stopping && ++stopAttempts >= kStopAttempts)
            break;
        pause = stopping ? Pause::UntilWork : Pause::Retry;
    }

    closeDatabase();
    size_t rest = 0;
    QString file;
    {
        QMutexLocker lock(&m_mutex);
        m_closing = true; // nothing more is queued
        rest = m_queue.size();
        file = m_file;
    }
    if (rest > 0) {
        // Kept in the side file for the next start; only when that fails are they lost.
        QString reason;
        if (!file.isEmpty() && appendToSideFile(file, rest, &reason)) {
            qCWarning(lcBridge).noquote() << "client log:" << rest << "entries kept in" << sideFile(file);
        } else {
            QMutexLocker lock(&m_mutex);
            m_lost += qint64(rest);
            m_failure = file.isEmpty()
                            ? reasonWord(kNobodyLoggedIn)
                            : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sideFile(file)), reason);
        }
    }
    const Loss untold = tellLosses();
    {
        QMutexLocker lock(&s_instanceMutex);
        s_lostAtEnd = untold;
    }
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_done += static_cast<quint64>(rest);
    m_ended = true;
    m_written.wakeAll();
}

CSqlLogManager::Loss CSqlLogManager::tellLosses()
{
    Loss told;
    {
        QMutexLocker lock(&m_mutex);
        // The first loss of a stretch is told at once, later ones every few minutes,
        // the rest when the stretch ends (a write succeeded, or the writer ends).
        if (m_lost == 0 || (m_failing && !m_closing && !m_nextLossTell.hasExpired()))
            return told;
        told.count = m_lost;
        m_lost = 0;
        m_nextLossTell = m_failing ? QDeadlineTimer(kLossTellMs) : QDeadlineTimer();
        told.error = m_failure;
    }
    qCWarning(lcBridge).noquote()
        << QStringLiteral("client log: %1 entries lost (%2)").arg(told.count).arg(told.error);
    emit entriesLost(told.count, told.error);
    return told;
}

CSqlLogManager::Loss CSqlLogManager::lostAtEnd()
{
    QMutexLocker lock(&s_instanceMutex);
    return s_lostAtEnd;
}

// ---------------------------------------------------------------- searches

void CSqlLogManager::queryLogInfo(int pageSize, const QDateTime &from, const QDateTime &to, int logType,
                                  int subType, int, int direction)
{
    QMutexLocker lock(&m_searchMutex);
    // A search that cannot read the database leaves the bookkeeping as it was.
    const QList<int> firstIds = m_firstIds;
    const QList<int> lastIds = m_lastIds;
    const int lastLogType = m_lastLogType;
    const int pageIndex = m_pageIndex;
    if (logType != m_lastLogType) {
        m_pageIndex = 0;
        m_firstIds.fill(0);
        m_lastIds.fill(0);
        m_lastLogType = logType;
    } else if (direction == 0) {
        m_pageIndex = 0;
        m_firstIds.fill(0);
        m_lastIds.fill(0);
    } else if (direction == 2) {
        ++m_pageIndex;
        while (m_pageIndex >= m_firstIds.size()) {
            m_firstIds << 0;
            m_lastIds << 0;
        }
        m_firstIds[m_pageIndex] = m_firstIds[m_pageIndex - 1];
        m_lastIds[m_pageIndex] = m_lastIds[m_pageIndex - 1];
    } else if (direction == 1 && m_pageIndex > 0) {
        m_firstIds[m_pageIndex] = 0;
        m_lastIds[m_pageIndex] = 0;
        --m_pageIndex;
    }
    const int page = m_pageIndex;

    const QString file = databaseFile();
    QList<PYX_LogInfo> rows;
    QString failure;
    m_searchWaits = true; // an import under way commits what it holds
    {
        ReadConnection connection(file, kSearchBusyOption);
        Filter f{logType, subType, from, to};
        if (direction == 2)
            f.afterId = m_lastIds[page];
        else if (direction == 1)
            f.fromId = m_firstIds[page];
        // One row beyond the page tells whether another page follows.
        f.limit = qMax(pageSize, 0) + 1;
        QSqlError error;
        if (!connection.notRegular().isEmpty())
            failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(connection.notRegular()),
                                                   reasonText(kNotRegular));
        else if (!connection.ok() && !connection.absent())
            failure = searchFailureText(file, connection.error());
        else if (connection.ok() && !pageRows(connection.db(), f, &rows, &error))
            failure = searchFailureText(file, error);
    }
    if (!failure.isEmpty()) {
        m_firstIds = firstIds;
        m_lastIds = lastIds;
        m_lastLogType = lastLogType;
        m_pageIndex = pageIndex;
        qCWarning(lcBridge).noquote() << "client log: search failed:" << failure;
        emit queryLogInfoFailed(m_pageIndex, failure);
        return;
    }
    int count = 0;
    for (const PYX_LogInfo &e : std::as_const(rows)) {
        if (count >= pageSize) {
            ++count;
            break;
        }
        if (count == 0)
            m_firstIds[page] = e.reserved112;
        m_lastIds[page] = e.reserved112;
        ++count;
        emit queryLogInfoResult(e);
    }
    emit getQueryLogInfoNumResult(page, count, m_firstIds[page], m_lastIds[page]);
}

QString CSqlLogManager::searchFailureText(const QString &file, const QSqlError &error) const
{
    const int code = sqliteCode(error);
    QString reason;
    if (CWriteFailure::isBusy(code)) {
        QMutexLocker lock(&m_mutex);
        reason =
            m_importing ? reasonWord(kBeingImported) : CWriteFailure::sqliteReason(file, code, error.text());
    } else if (CWriteFailure::isDamage(code)) {
        reason = CWriteFailure::sqliteReason(file, code, error.text());
    } else if (code == kSqlitePermission || code == kSqliteIoError || code == kSqliteCantOpen
               || code == kSqliteAuthorization || ::access(QFile::encodeName(file).constData(), R_OK) != 0) {
        reason = reasonWord(kNotReadable);
    } else {
        reason = error.text();
    }
    return CWriteFailure::text(file, reason);
}

void CSqlLogManager::backupLogInfo(const QDateTime &from, const QDateTime &to, int logType, int subType, int)
{
    {
        ReadConnection connection(databaseFile());
        if (connection.ok()) {
            QSqlQuery q(connection.db());
            if (runSearch(q, Filter{logType, subType, from, to})) {
                emit emitCreateExcel();
                int n = 0;
                while (q.next())
                    emit emitGetBackupLogInfo(rowRecord(q), ++n);
            }
        }
    }
    emit emitCloseExcel();
}

void CSqlLogManager::setLogSavingDays(int days)
{
    QMutexLocker lock(&m_mutex);
    m_keepDays = days;
}

int CSqlLogManager::logSavingDays() const
{
    QMutexLocker lock(&m_mutex);
    return m_keepDays;
}

void CSqlLogManager::deleteOldLogs()
{
    ReadConnection connection(databaseFile());
    if (connection.ok())
        purgeBefore(connection.db(), logSavingDays());
}

void CSqlLogManager::requestPurge()
{
    QMutexLocker lock(&m_mutex);
    if (m_ended)
        return;
    ++m_purgesAsked;
    m_wake.wakeOne();
}
