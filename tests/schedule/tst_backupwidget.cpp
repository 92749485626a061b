/*
 * Tests the backup page and the SQLite copy helper against real files. Each test builds a user
 * data folder and a target folder inside temporary directories, clicks the page's buttons by their
 * text, and checks the toast text, the resulting file tree, file contents and permission bits. The
 * backup set is pinned down case by case. A failure must name its files and leave no partial copy,
 * and a refused path must touch neither the program's data folder nor the target. Recovery tests
 * check the path checks and the confirmation boxes; conversion tests check the input checks and,
 * when ffmpeg exists, a real H264-to-AVI run.
 */
#include "schedulefixture.h"

#include "bridge/sqlitebackup.h"
#include "schedule/cbackupwidget.h"

#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

// The backup page: the backed-up set, the copy into a folder, the hand-over to the
// restore program and the record conversion.
class TestBackupWidget : public QObject
{
    Q_OBJECT

    ScheduleFixture f;
    // Kept apart from the fixture's config folder; init empties only its target subfolder, so link
    // targets in it outlive single tests.
    QTemporaryDir m_dir;

    QString user() const { return f.userFolder(); }
    QString target() const { return m_dir.filePath(QStringLiteral("target")); }

    // Missing parent folders are created first. A failed open fails the test through QVERIFY2,
    // which returns only from this helper.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write(bytes);
    }
    // A missing file reads as a marker text, so comparing it with expected content fails instead
    // of matching an empty file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Files below a folder, relative, sorted.
    static QStringList tree(const QString &folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder).relativeFilePath(it.next());
        // QStringList::sort is case-sensitive by default, so upper-case names come first:
        // MAPS/Plan.png sorts before config.ini.
        out.sort();
        return out;
    }

    static QLineEdit *field(CBackupWidget &page, const char *name)
    {
        return page.findChild<QLineEdit *>(QLatin1String(name));
    }

    // Bytes each kind of file of the set passes its check with (an empty file is an
    // empty database).
    static QByteArray contentOf(const QString &path)
    {
        if (path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            return QByteArray();
        // XML files get one well-formed element holding their path and other files get plain text
        // holding it, so each copy's content is unique to its source name.
        if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            return "<data of=\"" + path.toUtf8() + "\"/>";
        return "data of " + path.toUtf8();
    }

    static int modeOf(const QString &path)
    {
        struct stat st
        {
        };
        // Masks to the permission and special bits so a result compares directly with 0600; gives
        // -1 when stat fails, as for a missing file.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // A small SQLite database with rows.
    static void makeDatabase(const QString &path, int rows)
    {
        {
            // The connection lives only inside this scope, so every handle is gone before
            // removeDatabase, which Qt warns about when a connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("create table if not exists t (n integer, text)")));
            // One transaction for all inserts keeps even the 40000-row database quick to build.
            db.transaction();
            for (int i = 0; i < rows; ++i)
                QVERIFY(q.exec(QStringLiteral("insert into t values (%1, 'row')").arg(i)));
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    }

    static int rowCount(const QString &path)
    {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
            db.setDatabaseName(path);
            // Opened read-only so counting cannot change the file being checked.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                // Gives -1 unless integrity_check returns exactly "ok" and table t exists, so a
                // torn or non-database copy never shows up as a smaller count.
                if (q.exec(QStringLiteral("pragma integrity_check")) && q.next()
                    && q.value(0).toString() == QLatin1String("ok")
                    && q.exec(QStringLiteral("select count(*) from t")) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
        return n;
    }

private slots:
    void initTestCase()
    {
        f.init();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // On top of the fixture's cleared settings, the user folder and the target are removed and
        // recreated empty for each test.
        f.clearSettings();
        QDir(user()).removeRecursively();
        QDir(target()).removeRecursively();
        QVERIFY(QDir().mkpath(user()));
        QVERIFY(QDir().mkpath(target()));
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // One name of the user folder a row: whether it belongs to the backed-up set.
    void backupSet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind"); // file, link (to a file), folder
        QTest::addColumn<bool>("included");
        QTest::newRow("db") << "logs.db"
                            << "file" << true;
        QTest::newRow("ini, other case") << "Config.INI"
                                         << "file" << true;
        QTest::newRow("xml") << "preview.xml"
                             << "file" << true;
        QTest::newRow("other file") << "notes.txt"
                                    << "file" << false;
        QTest::newRow("name ending otherwise") << "view.xml.bak"
                                               << "file" << false;
        // A hidden name is matched by its suffix like any other.
        QTest::newRow("hidden") << ".hidden.ini"
                                << "file" << true;
        // A symbolic link is left out even when its name matches.
        QTest::newRow("link") << "linked.xml"
                              << "link" << false;
        QTest::newRow("folder named like data") << "folder.db"
                                                << "folder" << false;
        // Only the top level of the user folder and its maps folder count.
        QTest::newRow("in a subfolder") << "sub/inner.xml"
                                        << "file" << false;
        QTest::newRow("map png") << "maps/plan.PNG"
                                 << "file" << true;
        QTest::newRow("map jpg") << "maps/yard.jpg"
                                 << "file" << true;
        QTest::newRow("map bmp") << "maps/old.bmp"
                                 << "file" << true;
        QTest::newRow("map other") << "maps/readme.txt"
                                   << "file" << false;
        // Inside maps only pictures are taken; the top level's data suffixes are not.
        QTest::newRow("map data name") << "maps/map.xml"
                                       << "file" << false;
        QTest::newRow("map link") << "maps/linked.png"
                                  << "link" << false;
        QTest::newRow("map below a subfolder") << "maps/deep/a.png"
                                               << "file" << false;
        // The maps folder name is matched without regard to case.
        QTest::newRow("maps folder other case") << "Maps/plan.png"
                                                << "file" << true;
    }

    void backupSet()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(bool, included);
        const QString full = user() + QLatin1Char('/') + path;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(full));
        } else if (kind == QLatin1String("link")) {
            write(m_dir.filePath(QStringLiteral("elsewhere.bin")), "linked");
            QDir().mkpath(QFileInfo(full).absolutePath());
            // The link points outside the user folder, at a file in m_dir.
            QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("elsewhere.bin")), full));
        } else {
            write(full, contentOf(path));
        }
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(target());
        buttonByText(&page, QStringLiteral("Backup"))->click();
        // An empty set still counts as a successful backup.
        QCOMPARE(f.toast()->text(), QStringLiteral("Backup data succeed"));
        // Pictures of a maps folder spelt otherwise land in the backup's maps.
        const QString expected = QString(path).replace(QStringLiteral("Maps/"), QStringLiteral("maps/"));
        QCOMPARE(tree(target()), included ? QStringList{expected} : QStringList{});
        if (included)
            QCOMPARE(read(target() + QLatin1Char('/') + expected), contentOf(path));
        // A maps folder is in the target after every backup, even when no picture was copied.
        QVERIFY(QFileInfo(target() + QStringLiteral("/maps")).isDir());
    }

    void backupReplacesItsFilesAndKeepsTheRest()
    {
        // A real database with 25 rows, so the copy's row count shows that it replaced the older
        // file, which is no database.
        makeDatabase(user() + QStringLiteral("/logs.db"), 25);
        write(user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        write(user() + QStringLiteral("/maps/Plan.png"), "plan");
        write(target() + QStringLiteral("/logs.db"), "an older backup");
        write(target() + QStringLiteral("/mine.txt"), "kept");
        // An older backup copied through a FAT stick: one file in one spelling after it.
        write(target() + QStringLiteral("/CONFIG.INI"), "[System]\nLogSavingdays=1\n");
        write(target() + QStringLiteral("/MAPS/old.png"), "kept too");
        write(target() + QStringLiteral("/MAPS/PLAN.PNG"), "older plan");
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(target());
        buttonByText(&page, QStringLiteral("Backup"))->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Backup data succeed"));
        QCOMPARE(rowCount(target() + QStringLiteral("/logs.db")), 25);
        QCOMPARE(read(target() + QStringLiteral("/config.ini")),
                 read(user() + QStringLiteral("/config.ini")));
        QCOMPARE(read(target() + QStringLiteral("/mine.txt")), QByteArray("kept"));
        // The upper-case spellings CONFIG.INI and PLAN.PNG give way to the user's spellings, the
        // picture goes into the existing MAPS folder with no second maps folder made, and the
        // foreign mine.txt and old.png stay.
        QCOMPARE(tree(target()),
                 (QStringList{"MAPS/Plan.png", "MAPS/old.png", "config.ini", "logs.db", "mine.txt"}));
    }

    void copiesAreOwnerOnlyAndChecked()
    {
        makeDatabase(user() + QStringLiteral("/logs.db"), 25);
        write(user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        write(user() + QStringLiteral("/preview.xml"), "<view/>");
        write(user() + QStringLiteral("/maps/plan.png"), "picture");
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(target());
        buttonByText(&page, QStringLiteral("Backup"))->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Backup data succeed"));
        // Every copied file is 0600 and the maps folder 0700, whatever mode the source had.
        for (const char *name : {"logs.db", "config.ini", "preview.xml", "maps/plan.png"})
            QCOMPARE(modeOf(target() + QLatin1Char('/') + QLatin1String(name)), 0600);
        QCOMPARE(modeOf(target() + QStringLiteral("/maps")), 0700);
        QCOMPARE(tree(target()), (QStringList{"config.ini", "logs.db", "maps/plan.png", "preview.xml"}));

        // A copy a restore would refuse is a failure of the backup.
        write(user() + QStringLiteral("/map.xml"), "<map><item");
        // The unterminated map.xml and a logs.db that is no database both fail their checks, and
        // both are named in one toast.
        write(user() + QStringLiteral("/logs.db"), "no database");
        buttonByText(&page, QStringLiteral("Backup"))->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Backup failed for: logs.db, map.xml"));
    }

    void backupRefusals_data()
    {
        QTest::addColumn<QString>("path"); // USER and TARGET stand for the folders
        QTest::addColumn<QString>("toast");
        const QString select = QStringLiteral("please select file path");
        const QString overlap =
            QStringLiteral("The backup path must not be the user data folder or lie inside it");
        QTest::newRow("empty") << "" << select;
        QTest::newRow("missing") << "TARGET/none" << select;
        QTest::newRow("single quote") << "TARGET/it's"
                                      << "path name can't contains American single quotes!";
        QTest::newRow("user folder") << "USER" << overlap;
        QTest::newRow("inside the user folder") << "USER/maps" << overlap;
        // A target folder that contains the user folder is refused as well as one inside it.
        QTest::newRow("holding the user folder") << "PROGRAM" << overlap;
        // A symbolic link to the user folder is still refused.
        QTest::newRow("user folder through a link") << "LINK" << overlap;
    }

    void backupRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QString, toast);
        write(user() + QStringLiteral("/config.ini"), "x");
        write(user() + QStringLiteral("/maps/a.png"), "png");
        // The folder it's exists, so the single-quote row is refused because of the quote and not
        // because the folder is missing.
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/it's")));
        // The return value is ignored: m_dir is not emptied between rows, so from the second row
        // on the link is already there.
        QFile::link(user(), m_dir.filePath(QStringLiteral("link")));
        path.replace(QStringLiteral("USER"), user())
            .replace(QStringLiteral("TARGET"), target())
            .replace(QStringLiteral("PROGRAM"), f.programFolder())
            .replace(QStringLiteral("LINK"), m_dir.filePath(QStringLiteral("link")));
        // Snapshot of the program's data folder, so a refusal that still wrote there would show
        // up.
        const QStringList before = tree(f.programFolder() + QStringLiteral("/data"));
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(path);
        buttonByText(&page, QStringLiteral("Backup"))->click();
        QCOMPARE(f.toast()->text(), toast);
        QCOMPARE(tree(f.programFolder() + QStringLiteral("/data")), before);
        // Nothing reached the target either.
        QCOMPARE(tree(target()), QStringList{});
    }

    void failedCopiesAreNamed()
    {
        write(user() + QStringLiteral("/config.ini"), "new settings");
        write(user() + QStringLiteral("/preview.xml"), "<view/>");
        // A folder in the way of one copy: that copy fails, the rest goes on.
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/config.ini")));
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(target());
        buttonByText(&page, QStringLiteral("Backup"))->click();
        QCOMPARE(f.toast()->text(), QStringLiteral("Backup failed for: config.ini"));
        // preview.xml is still copied after config.ini has failed.
        QCOMPARE(read(target() + QStringLiteral("/preview.xml")), QByteArray("<view/>"));
        // No partial copy is left behind.
        QCOMPARE(tree(target()), QStringList{"preview.xml"});
    }

    void logDatabaseIsNotTornByItsWriter()
    {
        const QString db = user() + QStringLiteral("/logs.db");
        makeDatabase(db, 1000);
        // A writer in the middle of a transaction: the copy holds what was committed.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(db);
        QVERIFY(writer.open());
        // The transaction stays open through the copy, with 500 uncommitted rows.
        QVERIFY(writer.transaction());
        QSqlQuery q(writer);
        for (int i = 0; i < 500; ++i)
            QVERIFY(q.exec(QStringLiteral("insert into t values (%1, 'pending')").arg(i)));
        QString error;
        QVERIFY2(sqliteOnlineBackup(db, target() + QStringLiteral("/logs.db"), &error), qPrintable(error));
        // The commit comes after the copy, so the copy can only hold the 1000 committed rows.
        QVERIFY(writer.commit());
        // Query, connection and handle are released in this order so that removeDatabase finds no
        // connection still in use.
        q = QSqlQuery();
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        // 1000 rows in the copy against 1500 in the source: the copy saw only committed rows, and
        // the writer's commit still went through.
        QCOMPARE(rowCount(target() + QStringLiteral("/logs.db")), 1000);
        QCOMPARE(rowCount(db), 1500);
        // A source that is no database fails and leaves the older copy in place.
        write(user() + QStringLiteral("/broken.db"), QByteArray(4096, 'x'));
        QVERIFY(!sqliteOnlineBackup(user() + QStringLiteral("/broken.db"),
                                    target() + QStringLiteral("/logs.db"), &error));
        // After the failed copy the earlier 1000-row copy is still intact and is the only file.
        QCOMPARE(rowCount(target() + QStringLiteral("/logs.db")), 1000);
        QCOMPARE(tree(target()), QStringList{"logs.db"});
    }

    // A target that fills up (a file-size limit, which binds root as well): the copy fails
    // and leaves neither its partial file nor the journal SQLite kept beside it.
    void fullTargetLeavesNothing()
    {
        const QString db = user() + QStringLiteral("/logs.db");
        // 40000 rows make the database much bigger than the 64 KiB limit set below.
        makeDatabase(db, 40000);
        QVERIFY(QDir().mkpath(target()));
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // 64 * 1024 = 65536 bytes; any write past that file size fails in this process.
        small.rlim_cur = 64 * 1024;
        const auto handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool copied = sqliteOnlineBackup(db, target() + QStringLiteral("/logs.db"), &error);
        // The limit and the signal handler are restored before any check, so a failing check
        // cannot leave them in force for later tests.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, handler);
        QVERIFY(!copied);
        QVERIFY(!error.isEmpty());
        QCOMPARE(tree(target()), QStringList{});
        // The source keeps all its rows after the failed copy.
        QCOMPARE(rowCount(db), 40000);
    }

    void recoveryChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toast");
        const QString select = QStringLiteral("please select file path");
        QTest::newRow("empty") << "" << select;
        // A file given instead of a folder gets the same message as an empty path.
        QTest::newRow("a file") << "TARGET/config.ini" << select;
        QTest::newRow("single quote") << "TARGET/it's"
                                      << "path name can't contains American single quotes!";
        QTest::newRow("user folder") << "USER"
                                     << "The recovery path must not be the user data folder or lie inside it";
        QTest::newRow("user maps") << "USER/maps"
                                   << "The recovery path must not be the user data folder or lie inside it";
        // Only the files a backup writes make a backup, not any *.ini or *.xml.
        const QString none = QStringLiteral("The recovery path holds no backup data: ");
        QTest::newRow("empty folder") << "TARGET/empty" << none + "TARGET/empty";
        QTest::newRow("foreign files") << "TARGET/foreign" << none + "TARGET/foreign";
        // Two spellings of one name (a copy through a FAT stick) cannot both replace the
        // user's file.
        const QString clash =
            QStringLiteral("The recovery path holds files whose names differ only in case: ");
        QTest::newRow("two spellings of a file") << "TARGET/clash" << clash + "LOGS.DB, logs.db";
        QTest::newRow("two maps folders") << "TARGET/maps2" << clash + "MAPS, maps";
        // Six names in three clashing pairs: only the first two pairs are listed, followed by an
        // ellipsis.
        QTest::newRow("many, the first named")
            << "TARGET/many" << clash + "CONFIG.INI, config.ini, LOGS.DB, logs.db, ...";
        // Line breaks in the name appear escaped as \n in the message.
        QTest::newRow("a name with line breaks")
            << "TARGET/broken"
            << "The recovery path holds names the program cannot use (line breaks, control characters, not "
               "UTF-8): maps/a\\n0 logs.db\\nb.png";
    }

    void recoveryChecks()
    {
        QFETCH(QString, path);
        QFETCH(QString, toast);
        write(target() + QStringLiteral("/config.ini"), "x");
        write(user() + QStringLiteral("/maps/a.png"), "png");
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/empty")));
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/it's")));
        write(target() + QStringLiteral("/foreign/settings.ini"), "[a]\nb=1\n");
        write(target() + QStringLiteral("/foreign/README.xml"), "<readme/>");
        write(target() + QStringLiteral("/foreign/maps/readme.txt"), "text");
        write(target() + QStringLiteral("/clash/logs.db"), "");
        write(target() + QStringLiteral("/clash/LOGS.DB"), "");
        for (const char *name : {"logs.db", "LOGS.DB", "config.ini", "CONFIG.INI", "map.xml", "MAP.XML"})
            write(target() + QStringLiteral("/many/") + QLatin1String(name), "");
        write(target() + QStringLiteral("/maps2/maps/a.png"), "png");
        write(target() + QStringLiteral("/maps2/MAPS/b.png"), "png");
        write(target() + QStringLiteral("/broken/maps/a\n0 logs.db\nb.png"), "png");
        path.replace(QStringLiteral("USER"), user()).replace(QStringLiteral("TARGET"), target());
        // TARGET is also replaced in the expected toast, since some messages name the path.
        toast.replace(QStringLiteral("TARGET"), target());
        CBackupWidget page;
        field(page, "lineEditRecoveryPath")->setText(path);
        // The count of answered boxes must stay 0, so each refusal arrives as a toast before any
        // box opens.
        BoxAnswerer boxes(0);
        buttonByText(&page, QStringLiteral("Recovery"))->click();
        QCOMPARE(f.toast()->text(), toast);
        QCOMPARE(boxes.answered, 0);
    }

    void recoveryAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        // Answer 1 declines the reboot question, so only that one box appears.
        QTest::newRow("no")
            << 1 << QStringList{"Recovery data need reboot the application, do you reboot application now?"};
        // Without the restore program ZUL says so and keeps running.
        QTest::newRow("yes, restore program missing")
            << 0
            << QStringList{"Recovery data need reboot the application, do you reboot application now?",
                           "The recovery program could not be started: %1/quillon"};
    }

    void recoveryAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        write(target() + QStringLiteral("/config.ini"), "x");
        // The test's program folder has no restore program.
        boxes.replaceInStrings(QStringLiteral("%1"), f.programFolder());
        CBackupWidget page;
        field(page, "lineEditRecoveryPath")->setText(target());
        BoxAnswerer answers(answer);
        QEventLoop loop;
        // The click runs from the event loop so that the boxes it opens can be answered. exit(-1)
        // runs only after the click has returned, so exec returning -1 shows that the loop was
        // ended here and not by the recovery.
        QTimer::singleShot(0, &page, [&] {
            buttonByText(&page, QStringLiteral("Recovery"))->click();
            if (loop.isRunning())
                loop.exit(-1);
        });
        QCOMPARE(loop.exec(), -1);
        // Box texts in order: the question and, for answer 0, the start failure naming the restore
        // program in the program folder.
        QCOMPARE(answers.texts, boxes);
    }

    void quillonArguments()
    {
        // The order is: backup folder, user folder, the fixed word zul, and this process's id.
        const QStringList args = CBackupWidget::quillonArguments(target(), user());
        QCOMPARE(args, (QStringList{target(), user(), QStringLiteral("zul"),
                                    QString::number(QCoreApplication::applicationPid())}));
    }

    void conversionChecks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("toast");
        const QString h264 = QStringLiteral("Please select record file format in h264");
        QTest::newRow("no file") << ""
                                 << "TARGET" << h264;
        // The suffix check is case-sensitive, so .H264 is refused.
        QTest::newRow("upper-case suffix") << "TARGET/cam.H264"
                                           << "TARGET" << h264;
        QTest::newRow("no folder") << "TARGET/cam.h264"
                                   << ""
                                   << "please select file path";
        QTest::newRow("missing folder") << "TARGET/cam.h264"
                                        << "TARGET/none"
                                        << "Directory does not exist";
    }

    void conversionChecks()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, toast);
        CBackupWidget page;
        field(page, "lineEditH264File")->setText(file.replace(QStringLiteral("TARGET"), target()));
        field(page, "lineEditAviPath")->setText(folder.replace(QStringLiteral("TARGET"), target()));
        // The journal is cleared so the count below sees only calls from this click.
        PYXSim_JournalClear();
        buttonByText(&page, QStringLiteral("H264 to avi Convert"))->click();
        QCOMPARE(f.toast()->text(), toast);
        // No conversion call is made when a check fails.
        QCOMPARE(f.calls(QStringLiteral("ChangedRecordFormatFromH264ToAVI")).size(), 0);
    }

    void conversionOfARecording()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        const QString source = target() + QStringLiteral("/cam01.h264");
        QProcess make;
        // Ten frames of a 160x96 test pattern, encoded as a raw H264 stream.
        make.start(ffmpeg, {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=160x96:rate=25",
                            "-frames:v", "10", "-c:v", "libx264", "-f", "h264", source});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
        const QString out = m_dir.filePath(QStringLiteral("avi"));
        QVERIFY(QDir().mkpath(out));

        CBackupWidget page;
        field(page, "lineEditH264File")->setText(source);
        field(page, "lineEditAviPath")->setText(out);
        // The spy is set up before the click, because the test waits for this signal to report the
        // finished conversion.
        QSignalSpy done(CGlobalLogic::Instance(), &CGlobalLogic::emitConverSuccess);
        buttonByText(&page, QStringLiteral("H264 to avi Convert"))->click();
        QVERIFY(done.wait(60000));
        // QTRY_COMPARE retries, since the toast text may change only after the signal has arrived.
        QTRY_COMPARE(f.toast()->text(), QStringLiteral("Convert finish"));
        QVERIFY(QFileInfo(out + QStringLiteral("/cam01.avi")).size() > 0);
    }

    void foldersFromTheDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("chosen") << "TARGET"
                                << "TARGET"
                                << "";
        // A cancelled dialog empties the field instead of keeping its old text.
        QTest::newRow("cancelled empties the field") << ""
                                                     << ""
                                                     << "";
        // A chosen folder with a single quote is refused and the old text stays.
        QTest::newRow("single quote") << "TARGET/it's"
                                      << "before"
                                      << "path name can't contains American single quotes!";
    }

    void foldersFromTheDialog()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        QVERIFY(QDir().mkpath(target() + QStringLiteral("/it's")));
        CBackupWidget page;
        field(page, "lineEditBackupPath")->setText(QStringLiteral("before"));
        FileDialogAnswerer dialog(answer.replace(QStringLiteral("TARGET"), target()));
        // The slot is called directly; the answerer closes the folder dialog it opens.
        page.onDevicesExportPathBtnClicked();
        QCOMPARE(dialog.answered, 1);
        QCOMPARE(dialog.title, QStringLiteral("browse folder"));
        QCOMPARE(field(page, "lineEditBackupPath")->text(),
                 shown.replace(QStringLiteral("TARGET"), target()));
        QCOMPARE(f.toast()->text(), toast);
    }
};

QTEST_MAIN(TestBackupWidget)
#include "tst_backupwidget.moc"
