/*
 * Runs the built zul program as a child process in a prepared folder and checks what it logs, what
 * it stores and what it returns. Each test makes a ZulProgram and calls prepare() first. It then
 * starts the program, either through run() or with its own QProcess, and steers it through the
 * environment that environment() builds from a login string, a script of steps and, once, a list
 * of exit codes. Results are read back from the run log through logLines(), from config.ini
 * through setting(), and from files the program leaves in the prepared folder.
 */
#include "zulprogram.h"

#include "core/blowfishhex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

#include <csignal>
#include <cstring>

// The zul program as a whole: login (silent, through the dialog, cancelled), the main
// window, the close question, the end on SIGINT and SIGTERM, the restart after a skin
// change and the crash report.
class TestZulProgram : public QObject
{
    Q_OBJECT

    static QString storedForm(const char *password)
    {
        // Builds the form config.ini keeps for a remembered password by passing it through
        // blowfishEncryptToHex with the default login key, so tests can compare stored values
        // exactly. The buffer is zeroed first so the hex text is NUL-terminated, provided it stays
        // under 256 bytes.
        char hex[256];
        std::memset(hex, 0, sizeof hex);
        blowfishEncryptToHex(password, hex, QByteArray::fromHex(kDefaultLoginKeyHex));
        return QString::fromLatin1(hex);
    }

    static QVariant setting(const ZulProgram &p, const QString &key)
    {
        // Reads one key of config.ini in the prepared folder after the child has written it. An
        // absent key gives an invalid QVariant, which reads as an empty string or false.
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        return ini.value(key);
    }

    static bool run(const ZulProgram &p, const QProcessEnvironment &env, int *exitCode = nullptr,
                    QString *output = nullptr)
    {
        // Starts the program with the given environment and waits through waitToEnd. Returns false
        // if it did not end or did not exit normally. Merged channels put stderr into output as
        // well, so callers can search all the console text.
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        if (!ZulProgram::waitToEnd(zul))
            return false;
        if (exitCode)
            *exitCode = zul.exitCode();
        if (output)
            *output = QString::fromLocal8Bit(zul.readAll());
        return zul.exitStatus() == QProcess::NormalExit;
    }

    static QStringList session(const QString &appName, bool closed)
    {
        // Expected log of a run that logs in as admin and reaches the main window. With closed
        // set, it adds the scripted close, the question naming appName and a two-button box.
        // Callers append the exit line themselves.
        QStringList lines = {QStringLiteral("start"), QStringLiteral("running"),
                             QStringLiteral("logged in admin"), QStringLiteral("main window")};
        if (closed)
            lines << QStringLiteral("script close")
                  << QStringLiteral("box Do you want to close %1?").arg(appName)
                  << QStringLiteral("buttons 2");
        return lines;
    }

private slots:
    void silentLoginWithTheRememberedLogin_data()
    {
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<bool>("silent");
        // Only the exact stored form of the program's password logs in silently. A wrong password
        // or a garbled form falls back to the dialog, which the hook then cancels.
        QTest::newRow("valid") << storedForm(ZulProgram::Password) << true;
        QTest::newRow("wrong password") << storedForm("not-it") << false;
        QTest::newRow("garbled") << QStringLiteral("0G12") << false;
    }

    void silentLoginWithTheRememberedLogin()
    {
        QFETCH(QString, storedPassword);
        QFETCH(bool, silent);
        ZulProgram p;
        // Every test calls prepare() first, and the paths and environment below come from the
        // folder it sets up.
        QVERIFY(p.prepare());
        {
            // The inner scope destroys the QSettings, so its values are written to config.ini
            // before the child starts.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Login/username"), QStringLiteral("admin"));
            ini.setValue(QStringLiteral("Login/password"), storedPassword);
            ini.setValue(QStringLiteral("Login/savepassword"), true);
            ini.setValue(QStringLiteral("Login/autologin"), true);
        }
        // A dialog that shows is cancelled by the hook.
        int code = -1;
        QVERIFY2(run(p, p.environment(QStringLiteral("-"), QStringLiteral("close")), &code),
                 qPrintable(p.logText()));
        // A cancelled login and a closed session both end with code 0.
        QCOMPARE(code, 0);
        if (silent) {
            QCOMPARE(p.logLines(), session(QStringLiteral("zul"), true) << QStringLiteral("exit 0"));
        } else {
            QCOMPARE(p.logLines(),
                     (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                  QStringLiteral("login cancelled"), QStringLiteral("exit 0")}));
            // Nothing per user is touched without a login.
            QVERIFY(!QDir(p.folder(QStringLiteral("data/users"))).exists());
        }
        // Neither a successful nor a failed silent login rewrites the stored password or turns
        // autologin off.
        QCOMPARE(setting(p, QStringLiteral("Login/password")).toString(), storedPassword);
        QCOMPARE(setting(p, QStringLiteral("Login/autologin")).toBool(), true);
    }

    void dialogLoginStoresTheExactForm()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        int code = -1;
        QString output;
        // The script opens pages 6, 7 and 13 before closing, so their construction runs. The
        // trailing 1 in the login string sets Remember Password, in contrast to the 0 used below.
        QVERIFY(run(
            p,
            p.environment(QStringLiteral("admin:prog-pw:1"), QStringLiteral("open 6;open 7;open 13;close")),
            &code, &output));
        QCOMPARE(code, 0);
        // No slot of the pages built on the way is left to a name that matches no signal.
        QVERIFY2(!output.contains(QLatin1String("connectSlotsByName")), qPrintable(output));
        QVERIFY2(p.logLines().contains(QStringLiteral("box Do you want to close zul?")),
                 qPrintable(p.logText()));
        QCOMPARE(p.logLines().last(), QStringLiteral("exit 0"));
        // The stored password must equal storedForm of the entered password byte for byte, and
        // login type 0 is recorded.
        QCOMPARE(setting(p, QStringLiteral("Login/password")).toString(), storedForm(ZulProgram::Password));
        QCOMPARE(setting(p, QStringLiteral("Login/savepassword")).toBool(), true);
        QCOMPARE(setting(p, QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
        QCOMPARE(setting(p, QStringLiteral("Login/type")).toInt(), 0);

        // Without "Remember Password" the stored password goes.
        QFile::remove(p.runLog());
        // The run log was removed beforehand, so logLines() holds only this second run.
        QVERIFY(run(p, p.environment(QStringLiteral("admin:prog-pw:0"), QStringLiteral("close")), &code));
        QCOMPARE(p.logLines(), session(QStringLiteral("zul"), true) << QStringLiteral("exit 0"));
        QCOMPARE(setting(p, QStringLiteral("Login/password")).toString(), QString());
        QCOMPARE(setting(p, QStringLiteral("Login/savepassword")).toBool(), false);
    }

    void endsInOrderOnTerminationSignals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("SIGTERM in the session") << int(SIGTERM) << "SIGTERM" << true;
        QTest::newRow("SIGINT in the session") << int(SIGINT) << "SIGINT" << true;
        QTest::newRow("SIGTERM at the login dialog") << int(SIGTERM) << "SIGTERM" << false;
    }

    // As the close button after "Yes", without the question: the logout entry written, the
    // settings saved, exit code 0; a second signal during the shut-down changes nothing.
    void endsInOrderOnTerminationSignals()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(bool, loggedIn);
        ZulProgram p;
        QVERIFY(p.prepare());
        QProcess zul;
        // The login hook is left out so that the dialog waits.
        QProcessEnvironment env = p.environment(QStringLiteral("admin:prog-pw"));
        if (!loggedIn)
            env.remove(QStringLiteral("ZUL_TEST_LOGIN"));
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedChannels);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        // The signal is sent only after the ready line appears, so it lands in the main window or
        // at the open login dialog, not during start-up.
        const QString ready = loggedIn ? QStringLiteral("main window") : QStringLiteral("running");
        QVERIFY2(p.waitForLog([&](const QStringList &lines) { return lines.contains(ready); }),
                 qPrintable(p.logText()));
        const auto pid = static_cast<pid_t>(zul.processId());
        // kill returns 0 once the signal has been sent. That it was handled is seen only through
        // the "signal <name>" line in the log.
        QCOMPARE(::kill(pid, signal), 0);
        QVERIFY2(p.waitForLog([&](const QStringList &lines) {
            return lines.contains(QStringLiteral("signal ") + name);
        }),
                 qPrintable(p.logText()));
        (void)::kill(pid, signal);
        // The program may have ended while the wait above ran the event loop.
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);

        QStringList lines = p.logLines();
        // removeAll drops every signal line, so one line or two, if the second kill was also
        // logged, match the same expected list.
        lines.removeAll(QStringLiteral("signal ") + name);
        QStringList expected = {QStringLiteral("start"), QStringLiteral("running")};
        if (loggedIn) {
            expected << QStringLiteral("logged in admin") << QStringLiteral("main window");
            // Exactly one logout entry and a positive saved window width show the session was
            // closed the way the close button closes it.
            QCOMPARE(p.logoutEntries(), 1);
            QVERIFY(setting(p, QStringLiteral("GUI/width")).toInt() > 0);
        } else {
            expected << QStringLiteral("login cancelled");
        }
        QCOMPARE(lines, expected << QStringLiteral("exit 0"));
    }

    // A waiting step gives up after the seconds ZUL_TEST_STEP_SECONDS names, not after the
    // default 30 s, and the script goes on with its next step.
    void waitingStepGivesUpAfterTheSetSeconds()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        // The step waits for a file under the prepared folder that nothing creates, so it can only
        // end by timing out.
        const QString step = QStringLiteral("waitfile ") + p.folder(QStringLiteral("never"));
        QProcessEnvironment env =
            p.environment(QStringLiteral("admin:prog-pw"), step + QStringLiteral(";close"));
        env.insert(QStringLiteral("ZUL_TEST_STEP_SECONDS"), QStringLiteral("1"));
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.start(p.path(), {});
        QVERIFY2(p.waitForLog([&](const QStringList &lines) {
            return lines.contains(QStringLiteral("script ") + step);
        }),
                 qPrintable(p.logText()));
        // Timing starts once the step shows in the log, so elapsed covers the step's wait plus the
        // polling delay. With ZUL_TEST_STEP_SECONDS at 1 this stays far under 15000 ms; a 30 s
        // wait could not.
        QElapsedTimer waited;
        waited.start();
        QVERIFY2(p.waitForLog([&](const QStringList &lines) {
            return lines.contains(QStringLiteral("timeout ") + step);
        }),
                 qPrintable(p.logText()));
        // Well before the default: the log is read a little after the step began.
        constexpr qint64 HalfTheDefaultMs = 15000;
        QVERIFY2(waited.elapsed() < HalfTheDefaultMs, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(ZulProgram::waitToEnd(zul));
        // The close step still runs after the timeout, and the program exits 0.
        QVERIFY2(p.logLines().contains(QStringLiteral("script close")), qPrintable(p.logText()));
        QCOMPARE(p.logLines().last(), QStringLiteral("exit 0"));
    }

    void skinChangeRestartsTheProgram()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        // A copy of the default skin named blue gives the skin step a theme to switch to.
        QVERIFY(copyTree(p.folder(QStringLiteral("skin/default")), p.folder(QStringLiteral("skin/blue"))));
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw"),
                                                QStringLiteral("open 6;skin blue"), QStringLiteral("-1,0")));
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        // The first process writes "exit 799" to the run log, yet QProcess sees code 0.
        QCOMPARE(zul.exitCode(), 0);

        // The restarted program runs detached and ends with the second scripted code.
        QVERIFY2(
            p.waitForLog([](const QStringList &lines) { return lines.contains(QStringLiteral("exit 0")); }),
            qPrintable(p.logText()));
        // Both runs append to the same run log. The expected list is the first session, the skin
        // step with its restart question, and then a whole second session.
        QStringList expected = session(QStringLiteral("zul"), false);
        expected << QStringLiteral("script open 6") << QStringLiteral("script skin blue")
                 << QStringLiteral("box Do you want to restart this application immediately?")
                 << QStringLiteral("buttons 2") << QStringLiteral("exit 799");
        expected << session(QStringLiteral("zul"), false) << QStringLiteral("exit 0");
        QCOMPARE(p.logLines(), expected);
        // The theme the script chose is kept in config.ini across the restart.
        QCOMPARE(setting(p, QStringLiteral("GUI/theme")).toString(), QStringLiteral("blue"));
        // The restart logged the operator out as a close does; the scripted end did not.
        QCOMPARE(p.logoutEntries(), 1);
    }

    void crashWritesTheDumpAndStartsTheReporter()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        // The fake must sit beside the test binary. It is linked into the prepared folder as
        // Dunmere, the name of the reporter the crash is expected to start.
        const QString fake = QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling");
        QVERIFY2(QFile::exists(fake), qPrintable(fake));
        // canonicalFilePath gives an absolute target, so the link resolves from the prepared
        // folder and not relative to it.
        QVERIFY(QFile::link(QFileInfo(fake).canonicalFilePath(), p.folder(QStringLiteral("Dunmere"))));

        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        QVERIFY2(p.waitForLog(
                     [](const QStringList &lines) { return lines.contains(QStringLiteral("main window")); }),
                 qPrintable(p.logText()));
        // SIGSEGV is sent only once the main window is up. The process still ends with a normal
        // exit and code 255, so the program handles the signal and exits by itself.
        QCOMPARE(::kill(static_cast<pid_t>(zul.processId()), SIGSEGV), 0);
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 255);

        // The dump is written into the prepared folder and must not be empty.
        QFile dump(p.folder(QStringLiteral("CrashDumpFile.dmp")));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QVERIFY(dump.size() > 0);

        const QString argsFile = p.folder(QStringLiteral("Dunmere.args"));
        // The reporter runs apart from the crashed program, so its args file is polled for up to
        // 60 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argsFile), 60000);
        QFile args(argsFile);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Each arg ends in a NUL, so splitting leaves one empty piece after the last one, which
        // removeLast drops. For example, "a\0b\0" splits into a, b and an empty entry.
        QList<QByteArray> parts = args.readAll().split('\0');
        parts.removeLast();
        QCOMPARE(parts.size(), 7);
        // The first two args are the program path and its name, and the last begins with the
        // exception code line.
        QCOMPARE(QString::fromLocal8Bit(parts.at(0)), p.path());
        QCOMPARE(QString::fromLocal8Bit(parts.at(1)), p.name);
        QCOMPARE(parts.at(2), QByteArray("20"));
        QCOMPARE(parts.at(3), QByteArray("V1.0.0.0.0"));
        QCOMPARE(parts.at(4), QByteArray("0"));
        QCOMPARE(parts.at(5), QByteArray("20261212"));
        QVERIFY2(parts.at(6).startsWith("Exception Code:0xb\n"), parts.at(6).constData());
    }
};

// A GUI-less main is enough here, since the test only drives processes and files, while the window
// runs in the child.
QTEST_GUILESS_MAIN(TestZulProgram)
#include "tst_zulprogram.moc"
