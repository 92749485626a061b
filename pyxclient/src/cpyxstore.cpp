/*
 * Keeps one SQLite connection on its own thread, fed by a queue. exec appends a statement with
 * positional values, and runSync appends a job and blocks until the thread has run it. run
 * collects queued work into batches. writeBatch writes a batch's statements in one transaction,
 * ending it at each job so the job sees every earlier write committed. Failures go through settle,
 * which records them and tells the handler once per run of failing writes.
 */
#include "cpyxstore.h"

#include "cpyxjournal.h"

#include "platform/cowndatabase.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"

#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <pthread.h>
#include <utility>
#include <sys/stat.h>

namespace {
// Numbers connection names, which Qt keeps per process, so stores open at the same time get
// distinct ones.
std::atomic<int> g_storeNumber{0};
// How long run waits for more changes before writing a batch that nobody waits for.
constexpr auto kBatchDelay = std::chrono::milliseconds(150);
} // namespace

// Run in order when a writable store opens; the null entry ends the list.
const char *const CPyxStore::kSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS groups (id INTEGER PRIMARY KEY, name TEXT)",
    "CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS fleet_changes (serial TEXT, key TEXT, value TEXT, PRIMARY KEY (serial, key))",
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, name TEXT UNIQUE, salt BLOB, digest BLOB,"
    " iterations INTEGER, rights INTEGER, type INTEGER, role INTEGER, failures TEXT, locked_until INTEGER)",
    "CREATE TABLE IF NOT EXISTS device_users (user TEXT, device INTEGER, PRIMARY KEY (user, device))",
    "CREATE TABLE IF NOT EXISTS view_projects (id INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS tour_projects (id INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS window_plans (wnd INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS schedule_devices (slot INTEGER PRIMARY KEY, record BLOB)",
    "CREATE TABLE IF NOT EXISTS schedule_times (device INTEGER, channel INTEGER, record BLOB,"
    " PRIMARY KEY (device, channel))",
    "CREATE TABLE IF NOT EXISTS config_records (serial TEXT, channel INTEGER, kind INTEGER, id INTEGER, data "
    "BLOB,"
    " PRIMARY KEY (serial, channel, kind, id))",
    "CREATE TABLE IF NOT EXISTS presets (serial TEXT, channel INTEGER, kind INTEGER, number INTEGER, data "
    "BLOB,"
    " PRIMARY KEY (serial, channel, kind, number))",
    "CREATE TABLE IF NOT EXISTS local_recordings (path TEXT PRIMARY KEY, device INTEGER, device_name TEXT,"
    " channel INTEGER, stream INTEGER, type INTEGER, begin_time INTEGER, end_time INTEGER, frame_rate "
    "INTEGER)",
    "CREATE TABLE IF NOT EXISTS local_log (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB)",
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT)",
    nullptr,
};

CPyxStore::CPyxStore() = default;

CPyxStore::~CPyxStore()
{
    close();
}

bool CPyxStore::open(const QString &path, int folder)
{
    // Reopening first stops the previous thread and drops its connection.
    close();
    m_path = path;
    m_openFailure.clear();
    m_failing = false;
    m_readOnly = false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_writeFailure.clear();
    }
    // SQLite opens the file and its companions by name and would wait on a pipe: what is
    // no regular file is refused with the warning line naming it.
    for (const char *companion : {"", "-journal", "-wal", "-shm"}) {
        const QString part = path + QLatin1String(companion);
        if (!CRegularFile::absentOrRegular(part)) {
            m_openFailure = CWriteFailure::text(part, CWriteFailure::reason(CWriteFailure::kNotRegular));
            return false;
        }
    }
    // The file is the store's own, made and checked in the folder opened; SQLite then
    // opens it through that folder and must be found holding that very file.
    COwnDatabase file;
    QString refused;
    QString why;
    // One that is there but cannot be written (a read-only mount) is read: its devices
    // show, and changes stay in memory.
    bool readOnly = false;
    // When preparation fails only because the file is unwritable, it is prepared again read only.
    // Any other refusal ends the open with the first attempt's reason.
    if (!file.prepare(folder, path, &refused, &why)) {
        QString unused;
        readOnly =
            file.unwritable() && file.prepare(folder, path, &unused, &unused, COwnDatabase::Access::ReadOnly);
        if (!readOnly) {
            m_openFailure = CWriteFailure::text(refused, why);
            return false;
        }
    }
    m_connection = QStringLiteral("pyxclient-store-%1").arg(++g_storeNumber);
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = false;
        m_open = false;
        m_queue.clear();
    }
    // The thread starts before the connection exists because a Qt connection must be used from the
    // thread that created it. The open therefore runs as a job there.
    m_thread = std::thread([this] { run(); });
    bool ok = false;
    runSync([&](QSqlDatabase &) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(file.sqlitePath());
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlError error;
        const bool opened = db.open();
        if (!file.heldBySqlite() && opened) {
            // Something else than the file looked at came under its name meanwhile.
            db.close();
            m_openFailure = CWriteFailure::text(path, CWriteFailure::reason(CWriteFailure::kNotRegular));
            return;
        }
        if (opened) {
            // A store read as it is lacks what it lacks: its tables are not made.
            QSqlQuery q(db);
            // Tables are made only on a writable store, stopping at the first statement that
            // fails.
            for (int i = 0; !readOnly && kSchema[i] && error.type() == QSqlError::NoError; ++i)
                if (!q.exec(QString::fromLatin1(kSchema[i])))
                    error = q.lastError();
        } else {
            error = db.lastError();
        }
        if (error.type() == QSqlError::NoError) {
            ok = true;
            return;
        }
        // A store without its tables writes nothing: changes stay in memory.
        db.close();
        m_openFailure = failureText(error);
    });
    // After a failed open the thread keeps running but m_open stays false. writeBatch then skips
    // statements because the connection is closed.
    std::lock_guard<std::mutex> g(m_lock);
    m_open = ok;
    m_readOnly = ok && readOnly;
    if (m_readOnly) {
        // Told by the opener: the writes' failures that follow add nothing to it.
        m_openFailure = CWriteFailure::text(path, why);
        // Marking the store failing already keeps the handler silent about the write failures a
        // read-only store will have.
        m_writeFailure = m_openFailure;
        m_failing = true;
    }
    return ok;
}

QString CPyxStore::writeFailure() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_writeFailure;
}

bool CPyxStore::readOnly() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_readOnly;
}

QString CPyxStore::openFailure() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_openFailure;
}

QString CPyxStore::failureText(const QSqlError &error) const
{
    return CWriteFailure::text(
        m_path, CWriteFailure::sqliteReason(m_path, CWriteFailure::sqliteCode(error.nativeErrorCode()),
                                            error.text()));
}

void CPyxStore::close()
{
    if (!m_thread.joinable())
        return;
    // Queued changes are written and the connection is closed on its own thread before stopping.
    // removeDatabase waits until after join, when no handle to the connection remains.
    flush();
    runSync([&](QSqlDatabase &db) {
        if (db.isValid())
            db.close();
    });
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    QSqlDatabase::removeDatabase(m_connection);
    std::lock_guard<std::mutex> g(m_lock);
    m_open = false;
}

bool CPyxStore::isOpen() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_open;
}

void CPyxStore::setFailureHandler(std::function<void(const QString &)> handler)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failure = std::move(handler);
}

void CPyxStore::exec(const QString &sql, const QVariantList &values)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Changes are dropped when there is no thread or close has begun.
        if (!m_thread.joinable() || m_stop)
            return;
        m_queue.push_back(Op{sql, values, {}, {}});
    }
    m_wake.notify_all();
}

void CPyxStore::runSync(const Job &job)
{
    if (!m_thread.joinable())
        return;
    // The done callback runs on the store thread and wakes this wait through a mutex and flag on
    // this stack. m_flushRequested makes run skip the batch delay, and without a thread the job
    // never runs.
    std::mutex doneLock;
    std::condition_variable doneCv;
    bool finished = false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_queue.push_back(Op{QString(), {}, job, [&] {
                                 std::lock_guard<std::mutex> d(doneLock);
                                 finished = true;
                                 doneCv.notify_all();
                             }});
        m_flushRequested = true;
    }
    m_wake.notify_all();
    std::unique_lock<std::mutex> d(doneLock);
    doneCv.wait(d, [&] { return finished; });
}

void CPyxStore::flush()
{
    // An empty job is enough: writeBatch settles the writes queued before it and only then signals
    // done.
    runSync([](QSqlDatabase &) {});
}

void CPyxStore::wipe()
{
    // Errors from each DELETE and from VACUUM are ignored; VACUUM shrinks the file once the rows
    // are gone.
    runSync([](QSqlDatabase &db) {
        if (!db.isOpen())
            return;
        QSqlQuery q(db);
        const char *const tables[] = {"meta",         "groups",           "devices",        "fleet_changes",
                                      "users",        "device_users",     "view_projects",  "tour_projects",
                                      "window_plans", "schedule_devices", "schedule_times", "config_records",
                                      "presets",      "local_recordings", "local_log",      "settings"};
        for (const char *t : tables)
            q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        q.exec(QStringLiteral("VACUUM"));
    });
}

void CPyxStore::run()
{
    CPyxJournal::setThreadName("pyx-store");
    pthread_setname_np(pthread_self(), "pyx-store");
    std::unique_lock<std::mutex> g(m_lock);
    while (true) {
        // Leaves only when stopping with nothing queued, so close's jobs and any changes still
        // queued are written first.
        m_wake.wait(g, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop && m_queue.empty())
            break;
        // Let a batch collect unless someone waits for the store.
        if (!m_flushRequested && !m_stop)
            m_wake.wait_for(g, kBatchDelay, [&] { return m_stop || m_flushRequested; });
        m_flushRequested = false;
        std::deque<Op> ops;
        // The queue is swapped out and written without m_lock, so exec callers never wait on the
        // disk.
        ops.swap(m_queue);
        g.unlock();
        writeBatch(ops);
        g.lock();
    }
}

void CPyxStore::writeBatch(std::deque<Op> &ops)
{
    // Fetches the existing connection without opening it; before the open job runs, or after a
    // failed open, it is not open.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QHash<QString, QSqlQuery *> prepared;
    bool inTransaction = false;
    bool wrote = false;
    QString failure;
    // A commit failure is kept only when there was no earlier one; a run reports only its first
    // failure.
    auto endTransaction = [&] {
        if (inTransaction) {
            if (!db.commit() && failure.isEmpty())
                failure = failureText(db.lastError());
            inTransaction = false;
        }
    };
    for (Op &op : ops) {
        // A job ends the running transaction and drops the prepared queries, since the job may
        // close the connection they belong to.
        if (op.job) {
            endTransaction();
            qDeleteAll(prepared);
            prepared.clear();
            // Whoever waits for the store hears of what failed before.
            settle(wrote, failure);
            wrote = false;
            op.job(db);
            if (op.done)
                op.done();
            continue;
        }
        // Statements on a closed connection are skipped without counting as written, so they
        // neither report nor clear a failure.
        if (!db.isOpen())
            continue;
        wrote = true;
        // The transaction begins lazily; if it cannot begin, statements run one by one until a
        // later statement opens one.
        if (!inTransaction)
            inTransaction = db.transaction();
        // Queries are prepared once per SQL text within a run and then reused, with values bound
        // by position: two inserts into devices share one prepared query.
        QSqlQuery *&q = prepared[op.sql];
        if (!q) {
            q = new QSqlQuery(db);
            if (!q->prepare(op.sql)) {
                if (failure.isEmpty())
                    failure = failureText(q->lastError());
                continue;
            }
        }
        for (int i = 0; i < op.values.size(); ++i)
            q->bindValue(i, op.values[i]);
        if (!q->exec() && failure.isEmpty())
            failure = failureText(q->lastError());
    }
    endTransaction();
    qDeleteAll(prepared);
    settle(wrote, failure);
}

void CPyxStore::settle(bool wrote, QString &failure)
{
    // A run that wrote without failing ends a failing spell, so the next failure is told again.
    if (failure.isEmpty()) {
        if (wrote) {
            m_failing = false;
            std::lock_guard<std::mutex> g(m_lock);
            m_writeFailure.clear();
        }
        return;
    }
    // The text is taken out, leaving the caller's string empty for the next run.
    const QString text = std::exchange(failure, QString());
    // A lasting failure is told once, not at every batch.
    if (std::exchange(m_failing, true))
        return;
    std::function<void(const QString &)> handler;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_writeFailure = text;
        handler = m_failure;
    }
    // The handler is copied under the lock and called without it, so it can call writeFailure
    // without deadlocking.
    if (handler)
        handler(text);
}
