#include "csqllogmanager.h"
#include "bridgelog.h"

#include "clogreader.h"
#include "logtables.h"

#include "core/capppaths.h"
#include "platform/cowndatabase.h"
#include "platform/cprivatefolder.h"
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

#include <iterator>

#include <fcntl.h>
#include <unistd.h>

CSqlLogManager *CSqlLogManager::s_instance = nullptr;
QString CSqlLogManager::s_fileOverride;
CSqlLogManager::Loss CSqlLogManager::s_lostAtEnd;

namespace {

const QString kWriterConnection = QStringLiteral("logs");
constexpr int kBatchSize = 256;               // entries per transaction
constexpr int kRetryMs = 1000;                // pause after a failed write
constexpr int kStopAttempts = 3;              // write attempts left once stopping
constexpr int kSideChunkBytes = 64 * 1024;    // side-file text written at once
constexpr qint64 kLossTellMs = 5 * 60 * 1000; // pause between reports of lost entries

// How long the writer waits for a lock another connection holds. Once the writer stops
// it waits for no lock beyond a short grace in all: what cannot be written at once goes
// to the side file.
constexpr int kWriterBusyMs = 5000;
constexpr int kStopBusyMs = 250;
constexpr int kBusyStepMs = 10;
const QString kWriterBusyOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kWriterBusyMs);

// The reasons the operator is told, by the system's error numbers.
constexpr int kNotRegular = CWriteFailure::kNotRegular; // the path is no regular file

// A reason of the log's own, besides those of a failed write.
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

QMutex s_instanceMutex;

// Folders of the per-user data by login type.
const char *const kUserKinds[] = {"data/users", "data/cloudusers", "data/platformusers", "data/arspusers"};

// SQLite's primary result code of an error.
int sqliteCode(const QSqlError &error)
{
    return CWriteFailure::sqliteCode(error.nativeErrorCode());
}

// Whether an SQLite error says the file is no database or a damaged one
// (SQLITE_CORRUPT, SQLITE_NOTADB) rather than a passing failure.
bool isDamage(const QSqlError &error)
{
    return CWriteFailure::isDamage(sqliteCode(error));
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
    if (const QString odd = CLogReader::notRegularPart(file); !odd.isEmpty()) {
        reportFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(odd), reasonText(kNotRegular)));
        return OpenResult::Refused;
    }
    // The log is the user's own: a private folder and file, tightened when they exist.
    // A link or another's folder in the folder's place is left alone: nothing goes through it.
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(QFileInfo(folder).path());
    CPrivateFolder::Result made = CPrivateFolder::Result::Ok;
    struct Folder
    {
        int fd = -1;
        ~Folder()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } opened;
    opened.fd = CPrivateFolder::open(folder, CPrivateFolder::Make::Yes, &made);
    if (opened.fd < 0 && made != CPrivateFolder::Result::Missing) {
        reportFailure(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), CPrivateFolder::reason(made)));
        return OpenResult::Refused;
    }
    // One that cannot be set 0700 (a read-only file system) is still the folder itself.
    if (opened.fd < 0)
        opened.fd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The file is the user's own: made 0600 and checked in the folder opened, then opened
    // by SQLite through that folder; a link or a second name of a file outside is refused.
    COwnDatabase own;
    QString refusedFile;
    QString refusal;
    const auto openOwn = [&](QSqlDatabase &db) {
        if (opened.fd >= 0 && !own.prepare(opened.fd, file, &refusedFile, &refusal)) {
            reportFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(refusedFile), refusal));
            return OpenResult::Refused;
        }
        db.setDatabaseName(opened.fd >= 0 ? own.sqlitePath() : file);
        if (!db.open()) {
            own.heldBySqlite();
            reportFailure(failureText(file, sqliteCode(db.lastError()), db.lastError().text()));
            return OpenResult::Failed;
        }
        if (opened.fd >= 0 && !own.heldBySqlite()) {
            db.close();
            reportFailure(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reasonText(kNotRegular)));
            return OpenResult::Refused;
        }
        setBusyWait(db);
        return OpenResult::Opened;
    };
    {
        QSqlDatabase db = QSqlDatabase::contains(kWriterConnection)
                              ? QSqlDatabase::database(kWriterConnection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kWriterConnection);
        db.setConnectOptions(kWriterBusyOption);
        if (const OpenResult result = openOwn(db); result != OpenResult::Opened)
            return result;
        // SQLite reads the file at the first statement: a file that is no
        // database, or a damaged one, is set aside for a new one.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
            && isDamage(probe.lastError())) {
            probe = QSqlQuery();
            db.close();
            setAside(file);
            // The new file is private from its creation.
            if (const OpenResult result = openOwn(db); result != OpenResult::Opened)
                return result;
        }
        // Each fails harmlessly when its table exists; a file written before
        // the time indexes gains them here. A table that cannot be made is the
        // failure to tell (a full disk, say), not the inserts that would miss it.
        for (const LogTable &t : logTables()) {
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
    QSqlError importError;
    switch (importSideFile(file, &importError)) {
    case CLogSideFile::ImportResult::Done: return OpenResult::Opened;
    case CLogSideFile::ImportResult::Kept: {
        closeDatabase();
        // A file found damaged on the way is set aside; the next opening starts a new one.
        if (isDamage(importError))
            setAside(file);
        else
            reportFailure(failureText(file, sqliteCode(importError), importError.text()));
        return OpenResult::Failed;
    }
    case CLogSideFile::ImportResult::Stopped: closeDatabase(); return OpenResult::Stopped;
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

bool CSqlLogManager::appendToSideFile(const QString &file, size_t count, QString *reason)
{
    if (count == 0)
        return true;
    CLogSideFile side(file);
    // A chunk at a time, formatted under the lock: only this thread takes entries from
    // the front, so the first count stay where they are.
    size_t i = 0;
    const auto nextChunk = [&](QByteArray *text) {
        text->clear();
        QMutexLocker lock(&m_mutex);
        for (; i < count && text->size() < kSideChunkBytes; ++i)
            *text += CLogSideFile::line(m_queue[i]);
        return !text->isEmpty();
    };
    bool refused = false;
    if (side.append(nextChunk, reason, &refused))
        return true;
    if (refused)
        warnLeftAlone(side.path(), *reason);
    return false;
}

CLogSideFile::ImportResult CSqlLogManager::importSideFile(const QString &file, QSqlError *error)
{
    CLogSideFile side(file);
    CLogSideFile::Control control;
    control.stop = [this] {
        QMutexLocker lock(&m_mutex);
        return m_stop;
    };
    control.commitNow = [this] { return m_searchWaits.exchange(false); };
    control.importing = [this](bool on) {
        QMutexLocker lock(&m_mutex);
        m_importing = on;
    };
    control.unreadable = [this, &side](const QString &reason) {
        // Told once a run, where the operator sees it; the file stays as it is.
        if (warnLeftAlone(side.path(), reason))
            emit sideFileUnreadable(CWriteFailure::text(side.path(), reason));
    };
    {
        QMutexLocker lock(&m_mutex);
        control.quiet = m_failing;
    }
    const CLogSideFile::ImportResult result =
        side.import(QSqlDatabase::database(kWriterConnection, false), control);
    *error = side.importError();
    return result;
}

bool CSqlLogManager::warnLeftAlone(const QString &path, const QString &reason)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_leftAloneTold.contains(path))
            return false;
        m_leftAloneTold << path;
    }
    qCWarning(lcBridge).noquote() << "client log:" << QDir::toNativeSeparators(path)
                                  << "is left alone:" << reason;
    return true;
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
                   .arg(QDir::toNativeSeparators(CLogSideFile(file).path()), reason)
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
    if (insertLogRows(db, batch, error) && db.commit())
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
            purgeLogBefore(QSqlDatabase::database(kWriterConnection, false), logSavingDays());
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
            qCWarning(lcBridge).noquote()
                << "client log:" << rest << "entries kept in" << CLogSideFile(file).path();
        } else {
            QMutexLocker lock(&m_mutex);
            m_lost += qint64(rest);
            m_failure = file.isEmpty() ? reasonWord(kNobodyLoggedIn)
                                       : CWriteFailure::text(CLogSideFile(file).path(), reason);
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
    m_searchWaits = true; // an import under way commits what it holds
    const CLogSearch::Page page =
        m_search.run(databaseFile(), pageSize, from, to, logType, subType, direction, [this] {
            QMutexLocker lock(&m_mutex);
            return m_importing;
        });
    if (!page.failure.isEmpty()) {
        qCWarning(lcBridge).noquote() << "client log: search failed:" << page.failure;
        emit queryLogInfoFailed(page.index, page.failure);
        return;
    }
    for (const PYX_LogInfo &e : page.rows)
        emit queryLogInfoResult(e);
    emit getQueryLogInfoNumResult(page.index, page.count, page.firstId, page.lastId);
}

void CSqlLogManager::backupLogInfo(const QDateTime &from, const QDateTime &to, int logType, int subType, int)
{
    {
        CLogReader reader(databaseFile());
        if (reader.ok()) {
            int n = 0;
            reader.walk(
                CLogReader::Filter{logType, subType, from, to}, [this] { emit emitCreateExcel(); },
                [this, &n](const PYX_LogInfo &e) { emit emitGetBackupLogInfo(e, ++n); });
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
    CLogReader reader(databaseFile());
    if (reader.ok())
        purgeLogBefore(reader.db(), logSavingDays());
}

void CSqlLogManager::requestPurge()
{
    QMutexLocker lock(&m_mutex);
    if (m_ended)
        return;
    ++m_purgesAsked;
    m_wake.wakeOne();
}
