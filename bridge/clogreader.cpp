/*
 * Gives one reader its own named SQLite connection to the client log and runs filtered searches
 * over the log table chosen by the log type. The constructor refuses a database whose file or
 * journal, WAL or SHM companion exists but is not a regular file. A missing file leaves the reader
 * neither open nor failed. runSearch turns a Filter into one parameterised SELECT and can force
 * either an id-order scan or the table's time index. page first tries a bounded id window and then
 * falls back to the index, while walk streams every match to callbacks.
 */
#include "clogreader.h"

#include "logtables.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <atomic>

#include <sys/stat.h>

namespace {

// The companions SQLite opens beside a database file.
const char *const kCompanions[] = {"-journal", "-wal", "-shm"};

// Rows a page reads in id order before it asks the time index instead.
constexpr qint64 kScanWindow = 8192;

// Any stat failure, not only ENOENT, counts as absent. Because stat follows links, a link to a
// regular file passes.
bool isRegularOrAbsent(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode);
}

// How a search reads the table: in id order, or through the time index.
enum class Access
{
    // Lets SQLite choose the query plan.
    Any,
    // Adds NOT INDEXED, forcing a scan in rowid order.
    IdOrder,
    // Adds INDEXED BY, which makes prepare fail when the index does not exist; page relies on that
    // failure to detect a missing index.
    TimeIndex
};

// Returns false without preparing q when the log type has no table or there is no end time. Each
// optional clause is appended and bound under the same condition, so every placeholder receives a
// value.
bool runSearch(QSqlQuery &q, const CLogReader::Filter &f, Access access = Access::Any,
               const QString &columns = QLatin1String(logRecordColumns()))
{
    const LogTable *table = logTableOf(f.logType);
    if (!table || !f.to.isValid())
        return false;
    QString source = QLatin1String(table->name);
    if (access == Access::IdOrder)
        source += QStringLiteral(" NOT INDEXED");
    else if (access == Access::TimeIndex)
        source += QStringLiteral(" INDEXED BY %1").arg(QLatin1String(table->index));
    // Example: logType 1 with a valid from and subType 3 gives "... WHERE t <= :to AND LogType =
    // :type AND t >= :from AND SubLogType = :sub ORDER BY id", with :sub bound to 2.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 <= :to AND LogType = :type")
                      .arg(columns, source, logTimeColumn());
    if (f.from.isValid())
        sql += QStringLiteral(" AND %1 >= :from").arg(logTimeColumn());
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

    // Set before prepare, as QSqlQuery requires; rows are read only once, in order, with next().
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    q.bindValue(QStringLiteral(":to"), logTimeText(f.to));
    q.bindValue(QStringLiteral(":type"), f.logType);
    if (f.from.isValid())
        q.bindValue(QStringLiteral(":from"), logTimeText(f.from));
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

} // namespace

CLogReader::CLogReader(const QString &file, int waitMs)
{
    // Qt's connection registry is process-wide, so the atomic counter gives each reader a distinct
    // name even across threads. A reused name would replace the other reader's connection.
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("logs-read-%1").arg(counter.fetch_add(1));
    // Leaves m_db invalid and m_notRegular empty, which absent() reports as no log yet.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    m_notRegular = notRegularPart(file);
    if (!m_notRegular.isEmpty())
        return;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(file);
    // A locked database is retried for waitMs milliseconds before the statement fails as busy.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMs));
    m_ok = m_db.open();
    // m_db stays valid after a failed open, so absent() is false and callers read error().
    if (!m_ok)
        m_error = m_db.lastError();
}

CLogReader::~CLogReader()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is dropped before removeDatabase so the connection is no longer in use when it
    // leaves the registry.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// Example: if "log.db" is regular but "log.db-wal" is a FIFO, returns "log.db-wal". Only the first
// offender is reported, checked in kCompanions order.
QString CLogReader::notRegularPart(const QString &file)
{
    if (!isRegularOrAbsent(file))
        return file;
    for (const char *companion : kCompanions)
        if (!isRegularOrAbsent(file + QLatin1String(companion)))
            return file + QLatin1String(companion);
    return QString();
}

// Matches that lie close after the page's start are read in id order; when the next
// rows of the table hold too few of them, the time index finds the page's ids and
// each row is read by its id.
bool CLogReader::page(const Filter &f, QList<PYX_LogInfo> *rows, QSqlError *error) const
{
    const LogTable *table = logTableOf(f.logType);
    if (!table || !f.to.isValid())
        return true;
    const auto refused = [error](const QSqlQuery &q) {
        *error = q.lastError();
        return false;
    };
    QSqlQuery bounds(m_db);
    // Fetches both bounds in one round trip. min(id) is NULL only when the table has no rows.
    if (!bounds.exec(QStringLiteral("SELECT (SELECT min(id) FROM %1),(SELECT max(id) FROM %1)")
                         .arg(QLatin1String(table->name)))
        || !bounds.next())
        return refused(bounds);
    if (bounds.value(0).isNull())
        return true; // an empty table
    const qint64 lowest = bounds.value(0).toLongLong();
    const qint64 highest = bounds.value(1).toLongLong();
    // start is the id just before the first row allowed. Example: fromId 500 gives start 499 and a
    // window of ids 500 to 8691.
    const qint64 start = f.afterId >= 0 ? f.afterId : f.fromId >= 0 ? qint64(f.fromId) - 1 : lowest - 1;

    Filter window = f;
    window.upToId = start + kScanWindow;
    QSqlQuery scan(m_db);
    if (!runSearch(scan, window, Access::IdOrder))
        return refused(scan);
    while (scan.next())
        *rows << logRowRecord(scan);
    if (scan.lastError().isValid())
        return refused(scan);
    // The window's rows are the answer if they fill the page, or if the window already reaches the
    // highest id so no match can lie beyond it.
    if (rows->size() >= f.limit || window.upToId >= highest)
        return true;

    // Otherwise the partial rows are dropped and the whole filter runs again without upToId.
    rows->clear();
    QSqlQuery ids(m_db);
    if (!runSearch(ids, f, Access::TimeIndex, QStringLiteral("id"))) {
        // A file that has no index yet (the writer adds it when it opens the file).
        QSqlQuery all(m_db);
        if (!runSearch(all, f))
            return refused(all);
        while (all.next())
            *rows << logRowRecord(all);
        // True when the rows were read without error; otherwise refused stores the error and
        // returns false.
        return !all.lastError().isValid() || refused(all);
    }
    QSqlQuery one(m_db);
    one.setForwardOnly(true);
    // Prepared once and rebound for each id from the index query.
    if (!one.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id")
                         .arg(QLatin1String(logRecordColumns()), QLatin1String(table->name))))
        return refused(one);
    while (ids.next()) {
        one.bindValue(QStringLiteral(":id"), ids.value(0));
        if (!one.exec())
            return refused(one);
        // An id whose row has gone between the two queries is skipped.
        if (one.next())
            *rows << logRowRecord(one);
    }
    if (ids.lastError().isValid())
        return refused(ids);
    return true;
}

// No window and no forced index are used here. started runs only after the query has executed, so
// a search that fails calls neither callback.
bool CLogReader::walk(const Filter &f, const std::function<void()> &started,
                      const std::function<void(const PYX_LogInfo &)> &each) const
{
    QSqlQuery q(m_db);
    if (!runSearch(q, f))
        return false;
    started();
    while (q.next())
        each(logRowRecord(q));
    return true;
}
