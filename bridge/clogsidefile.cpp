#include "clogsidefile.h"
#include "bridgelog.h"

#include "logtables.h"
#include "recordhelpers.h"

#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kLineBytes = 1024; // longest line read back, its newline included
constexpr int kImportBatch = 1024;  // lines read at once by the import
constexpr int kChunkBytes = 64 * 1024;
constexpr int kAppendTries = 64; // openings of the file of that name by a writer
// An import's transaction is committed after this long, and at the next batch when
// a search comes: the search then reads what is written so far.
constexpr int kImportCommitMs = 5000;

// The import's progress, kept in the database: the file's first bytes (which tell the
// file) and the bytes of it imported, written in each of the import's transactions.
// Dropped once the file is done.
const char *const kProgressCreate = "create table if not exists unwrittenImport(head blob, done int)";
const char *const kProgressDrop = "drop table if exists unwrittenImport";

std::function<void()> s_openedForAppend;

// Nothing, not even a link, has the name.
bool absent(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

// Whether the file opened as opened is still the one of that name.
bool atPath(const struct stat &opened, const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_dev == opened.st_dev
           && st.st_ino == opened.st_ino;
}

// The file's lock between programs, held while it lives: shared by an import reading a
// batch, exclusive by a writer appending and by the import that removes the file. None
// of them waits for anything else while it holds it.
class SideFileLock
{
public:
    SideFileLock(int fd, int operation)
        : m_fd(fd)
    {
        while (::flock(m_fd, operation) != 0 && errno == EINTR) {
        }
    }
    ~SideFileLock() { ::flock(m_fd, LOCK_UN); }
    SideFileLock(const SideFileLock &) = delete;
    SideFileLock &operator=(const SideFileLock &) = delete;

private:
    int m_fd;
};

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

bool fromLine(const QByteArray &line, PYX_LogInfo *e)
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

// The next line of the file, its newline included. A line longer than kLineBytes is
// read to its end and given empty with *tooLong set: none of it is an entry.
QByteArray nextLine(QFile &in, bool *tooLong)
{
    QByteArray line = in.readLine(kLineBytes + 1);
    *tooLong = !line.endsWith('\n') && !in.atEnd();
    if (!*tooLong)
        return line;
    while (!in.atEnd() && !in.readLine(kChunkBytes).endsWith('\n')) {
    }
    return QByteArray();
}

// The bytes of the file an earlier import wrote to the database: those it recorded for
// a file with the same first bytes, 0 for another file.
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

// Records, in the open transaction, that the first done bytes of the file that begins
// with head are in the database.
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

CLogSideFile::CLogSideFile(const QString &databaseFile)
    : m_path(databaseFile + QStringLiteral(".unwritten"))
{
}

QByteArray CLogSideFile::line(const PYX_LogInfo &e)
{
    // Time fields as given, kind, subtype, device, channel, state, and the information
    // text percent-encoded, separated by tabs.
    QByteArray line = QString::asprintf("%d-%d-%dT%d:%d:%d\t%d\t%d\t%d\t%d\t%d\t", int(e.year), int(e.month),
                                        int(e.day), int(e.hour), int(e.minute), int(e.second), int(e.logKind),
                                        int(e.subType), int(e.deviceId), int(e.channel), int(e.state))
                          .toLatin1();
    line += QByteArray(e.info, static_cast<int>(strnlen(e.info, sizeof(e.info)))).toPercentEncoding();
    return line + '\n';
}

bool CLogSideFile::append(const std::function<bool(QByteArray *chunk)> &nextChunk, QString *reason,
                          bool *refused)
{
    QFile out;
    std::unique_ptr<SideFileLock> lock;
    struct stat st
    {
    };
    // Appended under the file's lock to the file of that name: one an import removed
    // between the opening and the lock is left for a new one. Each such loss is an
    // import's end; when the name loses its file every time, nothing is written and the
    // entries are told not written.
    for (int tries = 0; !lock; ++tries) {
        if (tries == kAppendTries) {
            *reason = CWriteFailure::reason(EBUSY);
            return false;
        }
        out.close();
        const CRegularFile::Result opened =
            CRegularFile::openAppend(out, m_path, CRegularFile::Links::Refuse, reason);
        *refused = opened == CRegularFile::Result::NotRegular;
        if (opened != CRegularFile::Result::Ok)
            return false;
        if (s_openedForAppend)
            s_openedForAppend();
        lock = std::make_unique<SideFileLock>(out.handle(), LOCK_EX);
        if (::fstat(out.handle(), &st) != 0 || !atPath(st, m_path))
            lock.reset();
    }
    const int fd = out.handle();
    bool ok = true;
    const off_t before = st.st_size;
    QByteArray text;
    while (ok && nextChunk(&text))
        ok = writeAll(fd, text);
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        *reason = CWriteFailure::reason(errno);
        // All or none: entries half written would come back twice. A file this call
        // made goes again.
        if (before == 0)
            ::unlink(QFile::encodeName(m_path).constData());
        else if (::ftruncate(fd, before) != 0 || ::fsync(fd) != 0)
            qCWarning(lcBridge).noquote()
                << "client log:" << m_path << "could not be cut back to" << qint64(before) << "bytes";
    }
    return ok;
}

void CLogSideFile::setOpenedForAppend(std::function<void()> hook)
{
    s_openedForAppend = std::move(hook);
}

CLogSideFile::ImportResult CLogSideFile::import(const QSqlDatabase &connection, const Control &control)
{
    QSqlDatabase db = connection;
    QFile in;
    QString reason;
    switch (CRegularFile::open(in, m_path, CRegularFile::Links::Refuse, &reason)) {
    case CRegularFile::Result::Ok: break;
    case CRegularFile::Result::Missing:
        if (absent(m_path)) {
            QSqlQuery(db).exec(QLatin1String(kProgressDrop)); // left by an import ended before its drop
            return ImportResult::Done;
        }
        [[fallthrough]];
    case CRegularFile::Result::NotRegular: control.unreadable(reason); return ImportResult::Done;
    }
    struct stat opened
    {
    };
    if (::fstat(in.handle(), &opened) != 0) {
        m_importError = QSqlError(QString(), QString::fromLocal8Bit(std::strerror(errno)));
        return ImportResult::Kept;
    }
    // Transactions of a few seconds that also record the bytes done; a search makes the
    // open one commit at its next batch, so it waits for one batch at most. Each takes
    // the write lock first and reads there how far the file is done: another program
    // importing the same file goes on where this one stopped, and this one where the
    // other stopped, so no line comes in twice. An import cut off goes on where it
    // stopped.
    const QByteArray head = in.read(kLineBytes);
    control.importing(true);
    QSqlError sqlError;
    qint64 imported = 0;
    int skipped = 0;
    ImportResult result = ImportResult::Done;
    QList<PYX_LogInfo> entries;
    entries.reserve(kImportBatch);
    bool ok = true;
    const auto statement = [&](const QString &sql) {
        QSqlQuery q(db);
        ok = q.exec(sql);
        if (!ok)
            sqlError = q.lastError();
        return ok;
    };
    while (ok) {
        if (control.stop()) {
            result = ImportResult::Stopped;
            break;
        }
        if (!statement(QStringLiteral("BEGIN IMMEDIATE")))
            break;
        // Another importer finished the file and removed it.
        if (!atPath(opened, m_path)) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            break;
        }
        const qint64 done = importedBefore(db, in);
        if (done == in.size()) {
            // Done: the file goes, with the record of it, while no other importer reads
            // and no writer appends; lines appended meanwhile come in first.
            const SideFileLock lock(in.handle(), LOCK_EX);
            if (in.size() != done) {
                statement(QStringLiteral("COMMIT"));
                continue;
            }
            if (control.removing)
                control.removing();
            if (statement(QLatin1String(kProgressDrop))
                && !(ok = ::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT))
                sqlError = QSqlError(QString(), QString::fromLocal8Bit(std::strerror(errno)));
            if (ok)
                statement(QStringLiteral("COMMIT"));
            break;
        }
        if (!in.seek(done)) {
            sqlError = QSqlError(QString(), in.errorString());
            ok = false;
            break;
        }
        int pending = 0;
        const QDeadlineTimer commitAt(kImportCommitMs);
        do {
            entries.clear();
            const SideFileLock lock(in.handle(), LOCK_SH); // never half an append
            for (int lines = 0; lines < kImportBatch && !in.atEnd(); ++lines) {
                bool tooLong = false;
                const QByteArray line = nextLine(in, &tooLong);
                PYX_LogInfo e;
                if (fromLine(line, &e))
                    entries << e;
                else if (tooLong || !line.trimmed().isEmpty())
                    ++skipped;
            }
            ok = insertLogRows(db, entries, &sqlError);
            pending += entries.size();
            // Cut off by the stop: what this transaction holds is kept too.
        } while (ok && !in.atEnd() && !commitAt.hasExpired() && !control.commitNow() && !control.stop());
        ok = ok && recordImported(db, head, in.pos(), &sqlError) && statement(QStringLiteral("COMMIT"));
        if (ok)
            imported += pending;
    }
    if (!ok) {
        if (!sqlError.isValid())
            sqlError = db.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        result = ImportResult::Kept;
    }
    control.importing(false);
    const QString unreadable = skipped ? QStringLiteral("(%1 unreadable lines)").arg(skipped) : QString();
    if (result == ImportResult::Kept) {
        m_importError = sqlError;
        if (!control.quiet)
            qCWarning(lcBridge).noquote() << "client log:" << m_path << "not all imported:" << sqlError.text()
                                          << QStringLiteral("(%1 entries imported)").arg(imported);
        return result;
    }
    if (result == ImportResult::Stopped) {
        qCInfo(lcBridge).noquote() << "client log:" << imported << "entries imported from" << m_path
                                   << unreadable << "before the end; the rest stays for the next start";
        return result;
    }
    qCInfo(lcBridge).noquote() << "client log:" << imported << "entries imported from" << m_path
                               << unreadable;
    return result;
}
