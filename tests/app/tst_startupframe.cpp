/*
 * Tests the start-up frame: the application name taken from the executable's path, refusing a
 * second instance or a lock path that is a folder, and the restart after exit code 799 with
 * settings written at exit. Each process test first calls setUp, which copies the built program
 * from ZUL_PROGRAM_DIR into a temporary folder under a random name, with its translations and skin
 * folders beside it. It then starts the copy with an environment from env(), which turns on the
 * program's test hooks. Every run of one test writes its events to the same run.log, and the tests
 * compare the log's lines with the sequence they expect.
 */
#include "app/cstartupframe.h"

#include "tests/programinstall.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <unistd.h>

// The start-up frame: application name, second instance, restart on 799, settings at exit.
// The process tests run a copy of the zul program from a temporary program folder, under
// a unique name so that its single-instance keys are its own.
class TestStartupFrame : public QObject
{
    Q_OBJECT

    struct Program
    {
        // Removed with its contents when the Program goes out of scope, so each test's program
        // copy, config.ini and run log go with it.
        QTemporaryDir dir;
        // Set by setUp; until then it is empty and path() points at the folder itself rather than
        // a program.
        QString name;
        QString path() const { return dir.path() + QLatin1Char('/') + name; }
        // Given to the program as ZUL_TEST_RUN_LOG by env(); a restarted run writes into the same
        // file, which is why the expected lists hold both runs.
        QString runLog() const { return dir.path() + QStringLiteral("/run.log"); }
        QStringList logLines() const
        {
            QFile f(runLog());
            // A log not yet written gives an empty list, so the QTRY loops can poll before the
            // program has started writing.
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                return {};
            // SkipEmptyParts drops the empty piece after the last newline, so the lists hold only
            // the logged lines.
            return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
    };

    // Copies a folder tree recursively and stops with false at the first file or subfolder that
    // fails; mkpath also succeeds on a folder that already exists.
    static bool copyDir(const QString &from, const QString &to)
    {
        QDir().mkpath(to);
        for (const QFileInfo &fi :
             QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + fi.fileName();
            // QFile::copy does not overwrite, so a target file that already exists counts as a
            // failure.
            if (fi.isDir() ? !copyDir(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
                return false;
        }
        return true;
    }

    static void setUp(Program &p)
    {
        QVERIFY(p.dir.isValid());
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        QVERIFY2(QFile::exists(built + QStringLiteral("/zul")), "the zul program is not built");
        // Adds 12 hex characters of a UUID (Id128 has no braces or dashes), e.g.
        // zultest3f2a9c01b7de, so that each copy's single-instance keys are its own.
        p.name = QStringLiteral("zultest%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        QVERIFY(installProgram(built + QStringLiteral("/zul"), p.path()));
        QVERIFY(
            copyDir(built + QStringLiteral("/translations"), p.dir.path() + QStringLiteral("/translations")));
        QVERIFY(copyDir(built + QStringLiteral("/skin"), p.dir.path() + QStringLiteral("/skin")));
    }

    // login: "user:password" for the login dialog's hook; empty leaves the dialog open.
    static QProcessEnvironment env(const Program &p, const QString &exitCodes = QString(),
                                   const QString &login = QString())
    {
        // Starts from the test's own environment so that PATH and similar settings carry over; the
        // offscreen platform lets the GUI run without a display.
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), p.runLog());
        e.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        // The admin password that restartOn799AndSettingsWrittenAtExit logs in with as
        // admin:frame-pw; the data-folder and fleet variables are removed so the caller's own
        // values do not reach the program.
        e.insert(QStringLiteral("PYXSIM_ADMIN_PASSWORD"), QStringLiteral("frame-pw"));
        e.remove(QStringLiteral("PYXSIM_DATA_DIR"));
        e.remove(QStringLiteral("PYXSIM_FLEET"));
        // e.g. "799,0": the first run ends with 799, and the restarted run ends with 0.
        if (!exitCodes.isEmpty())
            e.insert(QStringLiteral("ZUL_TEST_EXIT_CODES"), exitCodes);
        if (!login.isEmpty())
            e.insert(QStringLiteral("ZUL_TEST_LOGIN"), login);
        return e;
    }

private slots:
    // Only a trailing lowercase ".exe" is cut, and only once: "b.exe.exe" gives "b.exe", "ZUL.EXE"
    // stays as it is, and an ".exe" in a folder name is ignored because only the last path part
    // counts.
    void applicationName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("linux") << "/opt/zul/zul"
                               << "zul";
        QTest::newRow("exe") << "C:/Program Files/ZUL/ZUL.exe"
                             << "ZUL";
        QTest::newRow("last exe") << "/a/b.exe.exe"
                                  << "b.exe";
        QTest::newRow("case-sensitive") << "/a/ZUL.EXE"
                                        << "ZUL.EXE";
        QTest::newRow("exe only in folder") << "/a.exe/zul"
                                            << "zul";
    }

    void applicationName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(CStartupFrame::applicationNameFromPath(path), name);
    }

    void secondInstanceShowsNoticeAndEndsWithZero()
    {
        Program p;
        setUp(p);
        {
            // In its own block so that QSettings writes the file when it is destroyed, before the
            // program reads it.
            QSettings ini(p.dir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Local/language"), QStringLiteral("German"));
        }

        QProcess first;
        first.setProcessEnvironment(env(p));
        first.start(p.path(), {});
        QVERIFY(first.waitForStarted());
        // The second instance starts only once the first has logged "running", so the first is
        // already holding the instance when the second checks.
        QTRY_VERIFY_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("running")), 60000);

        QProcess second;
        second.setProcessEnvironment(env(p));
        second.start(p.path(), {});
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const QStringList lines = p.logLines();
        // The notice is checked in German because the language was set above; "buttons 1" and
        // "refused" show that the second start offered one button and ended with 0 without
        // running.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("start"), QStringLiteral("running"), QStringLiteral("start"),
                              QStringLiteral("box %1 läuft bereits").arg(p.name), QStringLiteral("buttons 1"),
                              QStringLiteral("refused")}));
        // The refused start must leave the first instance running.
        QCOMPARE(first.state(), QProcess::Running);

        // Ended here so that no instance outlives the test and its temporary folder.
        first.terminate();
        QVERIFY(first.waitForFinished(120000));
    }

    // A folder in the lock file's place: the start says so and ends; nothing runs.
    void lockFileThatIsAFolderRefusesTheStart()
    {
        Program p;
        setUp(p);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // The lock's name is the program name, a dash, the effective user id and ".lock", e.g.
        // zultest3f2a9c01b7de-1000.lock; a folder in its place cannot be used as the lock file.
        const QString lock = runtime.filePath(p.name + QStringLiteral("-%1.lock").arg(::geteuid()));
        QVERIFY(QDir().mkdir(lock));
        QProcessEnvironment e = env(p);
        // Points the program at the temporary runtime folder, so the planted folder is the one it
        // meets.
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

        QProcess run;
        run.setProcessEnvironment(e);
        run.start(p.path(), {});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(p.logLines(),
                 (QStringList{QStringLiteral("start"),
                              QStringLiteral("box ") + CStartupFrame::lockFaultText(p.name, lock),
                              QStringLiteral("buttons 1"), QStringLiteral("refused: lock file")}));
        // The refused start leaves the folder where it was.
        QVERIFY(QFileInfo(lock).isDir());
    }

    void restartOn799AndSettingsWrittenAtExit()
    {
        Program p;
        setUp(p);
        QProcess run;
        // Scripts the exit codes 799 and then 0, and answers the login dialog in each run with the
        // password set in env().
        run.setProcessEnvironment(env(p, QStringLiteral("799,0"), QStringLiteral("admin:frame-pw")));
        run.start(p.path(), {});
        QVERIFY(run.waitForFinished(120000));
        // The process started here ends with 0, although its run logged "exit 799".
        QCOMPARE(run.exitCode(), 0);

        // The restarted program runs detached; it ends with the second scripted code.
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("exit 0")),
                                  qPrintable(p.logLines().join(QLatin1Char('|'))), 60000);
        const QStringList oneRun = {QStringLiteral("start"), QStringLiteral("running"),
                                    QStringLiteral("logged in admin"), QStringLiteral("main window")};
        // Both runs log the same four lines, so the log reads oneRun, "exit 799", oneRun, "exit
        // 0".
        QCOMPARE(p.logLines(), QStringList(oneRun)
                                   << QStringLiteral("exit 799") << oneRun << QStringLiteral("exit 0"));

        QSettings ini(p.dir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("GUI/theme")).toString(), QStringLiteral("default"));
        // The first start opens at the default size as far as the (offscreen) screen holds
        // it; what the window had is kept.
        const int width = ini.value(QStringLiteral("GUI/width")).toInt();
        // 1080 is the upper bound the offscreen screen allows for the default size; any positive
        // width up to it passes.
        QVERIFY2(width > 0 && width <= 1080, qPrintable(QString::number(width)));
        QCOMPARE(ini.value(QStringLiteral("GUI/showwizard")).toBool(), true);
    }
};

// Only the program under test needs a GUI, and it runs in its own process on the offscreen
// platform.
QTEST_GUILESS_MAIN(TestStartupFrame)
#include "tst_startupframe.moc"
