#include "tests/mainwindow/zulprogram.h"

#include "platform/cterminationsignals.h"

#include <QDir>

#include <algorithm>
#include <csignal>

#include <sys/stat.h>

// The zul program's end under termination signals: a signal during the end cuts the box
// of the client log's loss short, and one that asks for the end shows no box (the loss
// goes to standard error and the run log); SIGHUP ends the program as SIGTERM does,
// unless the program started with it ignored (nohup).
class TestExitSignals : public QObject
{
    Q_OBJECT

    static bool waitForLine(const ZulProgram &p, const QString &line)
    {
        return p.waitForLog([&](const QStringList &lines) { return lines.contains(line); });
    }

    static bool waitForLineStart(const ZulProgram &p, const QString &start)
    {
        return p.waitForLog([&](const QStringList &lines) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const QString &line) { return line.startsWith(start); });
        });
    }

    // Starts zul logged in as admin; hangUp is SIGHUP's disposition in the new process.
    static void start(QProcess &zul, const QProcessEnvironment &env, const ZulProgram &p,
                      void (*hangUp)(int) = SIG_DFL)
    {
        zul.setProcessEnvironment(env);
        zul.setChildProcessModifier([hangUp] { (void)std::signal(SIGHUP, hangUp); });
        zul.start(p.path(), {});
    }

private slots:
    void signalDuringTheEndShowsNoLossBox_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("closed"); // the session ends without a signal; the signal comes at the box
        QTest::addColumn<bool>("twice");  // a second signal follows once the first is taken up
        QTest::newRow("SIGINT at the box of a closed session") << int(SIGINT) << true << false;
        QTest::newRow("SIGTERM in the session") << int(SIGTERM) << false << false;
        QTest::newRow("SIGTERM in the session, a second one as it ends") << int(SIGTERM) << false << true;
    }

    // The client log and its side file are pipes: the entries of the run are lost at the
    // end. The box that says so waits for nobody once a signal came: the program ends
    // with the loss on standard error and in the run log.
    void signalDuringTheEndShowsNoLossBox()
    {
        QFETCH(int, signal);
        QFETCH(bool, closed);
        QFETCH(bool, twice);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        const QString user = p.folder(QStringLiteral("data/users/admin/"));
        QVERIFY(QDir().mkpath(user));
        for (const char *pipe : {"logs.db", "logs.db.unwritten"})
            QCOMPARE(::mkfifo(QFile::encodeName(user + QLatin1String(pipe)).constData(), 0600), 0);

        // No box is answered; each one shown is logged.
        QProcessEnvironment env = p.environment(QStringLiteral("admin:prog-pw"), QString(),
                                                closed ? QStringLiteral("0") : QString());
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), p.folder(QStringLiteral("boxes")));
        QProcess zul;
        start(zul, env, p);
        QVERIFY(zul.waitForStarted());
        const auto pid = static_cast<pid_t>(zul.processId());
        const QString boxLine = QStringLiteral("box The client log could not be written");
        QVERIFY2(closed ? waitForLineStart(p, boxLine) : waitForLine(p, QStringLiteral("main window")),
                 qPrintable(p.logText()));
        QCOMPARE(::kill(pid, signal), 0);
        const QString taken = QStringLiteral("signal ") + CTerminationSignals::signalName(signal);
        if (twice) {
            QVERIFY2(waitForLine(p, taken), qPrintable(p.logText()));
            (void)::kill(pid, signal);
        }
        // It ends: no box shown is answered, so only the signal ends it.
        QVERIFY2(ZulProgram::waitToEnd(zul), qPrintable(p.logText()));
        const QStringList lines = p.logLines();
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);
        QCOMPARE(lines.last(), QStringLiteral("exit 0"));
        QVERIFY2(lines.contains(taken), qPrintable(p.logText()));

        // How many and why, in the run log and on standard error.
        const QString why = user + QStringLiteral("logs.db.unwritten: a pipe");
        const QStringList lost = lines.filter(QStringLiteral("client log lost "));
        QVERIFY2(lost.size() == 1 && lost.first().endsWith(QStringLiteral(" (%1)").arg(why)),
                 qPrintable(p.logText()));
        const QString count = lost.first().section(QLatin1Char(' '), 3, 3);
        QVERIFY(count.toInt() > 0);
        const QString told =
            QStringLiteral("%1: The client log could not be written: %2 entries were lost as "
                           "the program ended. (%3)\n")
                .arg(p.name, count, why);
        const QString errors = QString::fromLocal8Bit(zul.readAllStandardError());
        QVERIFY2(errors.contains(told), qPrintable(errors));
        // A box only where the session ended without a signal.
        QCOMPARE(!lines.filter(boxLine).isEmpty(), closed);
    }

    void hangUpEndsTheSession_data()
    {
        QTest::addColumn<bool>("ignored"); // SIGHUP ignored at the start (nohup)
        QTest::newRow("SIGHUP") << false;
        QTest::newRow("SIGHUP ignored at the start, then SIGTERM") << true;
    }

    // The terminal closes: zul ends as on SIGTERM, with the logout entry. Under nohup the
    // hang-up stays ignored, and a later SIGTERM ends it.
    void hangUpEndsTheSession()
    {
        QFETCH(bool, ignored);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        QProcess zul;
        zul.setProcessChannelMode(QProcess::ForwardedChannels);
        start(zul, p.environment(QStringLiteral("admin:prog-pw")), p, ignored ? SIG_IGN : SIG_DFL);
        QVERIFY(zul.waitForStarted());
        QVERIFY2(waitForLine(p, QStringLiteral("main window")), qPrintable(p.logText()));
        const auto pid = static_cast<pid_t>(zul.processId());
        QCOMPARE(::kill(pid, SIGHUP), 0);
        if (ignored)
            QCOMPARE(::kill(pid, SIGTERM), 0);
        QVERIFY2(ZulProgram::waitToEnd(zul), qPrintable(p.logText()));
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);
        const QStringList taken = p.logLines().filter(QStringLiteral("signal "));
        QCOMPARE(taken,
                 QStringList{ignored ? QStringLiteral("signal SIGTERM") : QStringLiteral("signal SIGHUP")});
        QCOMPARE(p.logLines().last(), QStringLiteral("exit 0"));
        QCOMPARE(p.logoutEntries(), 1);
    }
};

QTEST_MAIN(TestExitSignals)
#include "tst_exitsignals.moc"
