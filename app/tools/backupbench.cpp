// Backup and restore of a large user folder: a log database of about 500 MB and 1,000 map
// pictures, timed through the Backup page's copy and Quillon's restore procedure.
//   backupbench [database MB] [pictures]
#include "core/capppaths.h"
#include "core/corelog.h"
#include "restore/crestorejob.h"
#include "schedule/cbackupwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds a SQLite file of about the given size: a recursive CTE counts from 1 to megabytes * 16
// and inserts one 65,536-byte random blob per number, so 500 MB gives 8,000 rows. It returns false
// if the open fails or either statement fails, and prints the SQL error only in the second case. A
// size of 0 still inserts one row, because the CTE's seed row 1 is always produced.
bool makeDatabase(const QString &path, int megabytes)
{
    bool ok = false;
    {
        // The connection is named so that removeDatabase can drop it. The inner block ends db
        // before the removal, because Qt warns when a connection is removed while a handle to it
        // is still alive.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("create table operateLogInfo (id integer primary key, info blob)"))
                 && q.exec(QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n "
                                          "where x < %1) insert into operateLogInfo (info) "
                                          "select randomblob(65536) from n")
                               .arg(megabytes * 16));
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    quietDebugByDefault();
    // atoi gives 0 for non-numeric text, so a bad first argument makes a one-row database and a
    // bad second argument makes no pictures.
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 500;
    const int pictures = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The program folder is the temporary directory, the same path later handed to CRestoreJob.
    // Everything the bench makes is under it and is removed when dir goes out of scope.
    CAppPaths::setProgramFolder(dir.path());
    const QString user = dir.filePath(QStringLiteral("data/users/admin"));
    const QString backup = dir.filePath(QStringLiteral("backup"));
    QDir().mkpath(user + QStringLiteral("/maps"));
    QDir().mkpath(backup);

    std::printf("making a %d MB log database and %d pictures...\n", megabytes, pictures);
    if (!makeDatabase(user + QStringLiteral("/logs.db"), megabytes))
        return 1;
    // One 48 KiB buffer is refilled with random words for each picture, so 1,000 pictures make
    // about 48 MB. size / 4 = 12,288 quint32 values fill it exactly.
    QByteArray picture(48 * 1024, Qt::Uninitialized);
    for (int i = 0; i < pictures; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(picture.data()),
                                              picture.size() / int(sizeof(quint32)));
        // Names are padded to four digits, from map0000.png to map0999.png for the default count.
        QFile file(user + QStringLiteral("/maps/map%1.png").arg(i, 4, 10, QLatin1Char('0')));
        // A failed open or a short write ends the run with exit code 1.
        if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
            return 1;
    }
    for (const char *name : {"config.ini", "preview.xml", "maps.xml"}) {
        QFile file(user + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // The backup checks each file as its kind is read: settings, or well-formed XML.
        file.write(QByteArray(name).endsWith(".xml") ? "<data/>\n" : "[data]\n");
    }

    QElapsedTimer timer;
    timer.start();
    // Only the backup call is timed. A non-empty result is printed joined by spaces and ends the
    // run.
    const QStringList failed = CBackupWidget::backupUserData(user, backup);
    const qint64 backupMs = timer.elapsed();
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "backup failed: %s\n", qPrintable(failed.join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("backup: %lld ms\n", static_cast<long long>(backupMs));

    // restart zeroes the timer, so the restore time leaves out the backup and its printing.
    timer.restart();
    QString error;
    // The job gets the program folder, the backup folder and the user folder, and reports a
    // failure through error.
    CRestoreJob job(dir.path(), backup, user);
    if (!job.run(&error)) {
        std::fprintf(stderr, "restore failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("restore (staged, verified, swapped): %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
