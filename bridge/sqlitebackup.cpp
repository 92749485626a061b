#include "sqlitebackup.h"

#include "core/capppaths.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Pages copied per step; between steps the source's writer may go on.
constexpr int kPagesPerStep = 1024;
constexpr int kBusyWaitMs = 20;
constexpr int kBusyTimeoutMs = 5000;

struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close(db); }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

// Copies the source into the file partial; the reason of a failure in error.
bool backupInto(const QString &from, const QString &partial, QString *error)
{
    Connection source;
    Connection target;
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &source.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        *error = QStringLiteral("%1: %2").arg(from, source.message());
        return false;
    }
    sqlite3_busy_timeout(source.db, kBusyTimeoutMs);
    if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &target.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        *error = QStringLiteral("%1: %2").arg(partial, target.message());
        return false;
    }
    sqlite3_backup *backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup) {
        *error = QStringLiteral("%1: %2").arg(partial, target.message());
        return false;
    }
    int rc = SQLITE_OK;
    int waited = 0;
    for (;;) {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        if (rc == SQLITE_OK) {
            waited = 0;
            continue;
        }
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || waited >= kBusyTimeoutMs)
            break;
        sqlite3_sleep(kBusyWaitMs);
        waited += kBusyWaitMs;
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        *error = QStringLiteral("%1: %2").arg(from, QString::fromUtf8(sqlite3_errstr(rc)));
        return false;
    }
    return true;
}

// Removes a database file that was not finished and the files SQLite keeps beside it (a
// rollback journal that a failed write left, a write-ahead log).
void removeWithSideFiles(const QString &database)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(database + QLatin1String(suffix));
}

} // namespace

bool sqliteOnlineBackup(const QString &from, const QString &to, QString *error)
{
    QString reason;
    if (!QFileInfo(from).isFile()) {
        reason = QStringLiteral("%1: no such database").arg(from);
    } else {
        const QString partial =
            QStringLiteral("%1.%2.part").arg(to, QUuid::createUuid().toString(QUuid::Id128).left(8));
        // The copy is owner-only from its creation (SQLite takes an empty file as a new
        // database); the connections are closed when backupInto returns: the copy is
        // on the disk.
        if (!CAppPaths::makePrivateFile(partial))
            reason = QStringLiteral("%1: cannot be written").arg(partial);
        else if (backupInto(from, partial, &reason)) {
            // rename() replaces an older copy in one step.
            if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) == 0)
                return true;
            reason = QStringLiteral("%1: cannot be written").arg(to);
        }
        removeWithSideFiles(partial);
    }
    if (error)
        *error = reason;
    return false;
}
