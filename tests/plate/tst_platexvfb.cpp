#include "tests/xvfbserver.h"

#include <QDir>
#include <QProcess>

#include <csignal>

// The components host on a real X server (Xvfb): beside a live pane of Plate Cam the
// side panel follows the pane, recognises a plate, opens the gate, saves the LED show,
// runs every Plate Config tab and saves a dragged plate area; the lighting page binds
// Light Controller, sets a preset, switches off, saves the dialog and sees its sensors.
// Screenshots are saved next to the test program. The host prints none of the program's
// debug lines unless QT_LOGGING_RULES asks for them.
class TestPlateXvfb : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

    static QString debugMark() { return QStringLiteral("ZUL-DEBUG-LINE"); }

    // The host's environment on the test's server, no logging rules asked, debug lines marked.
    QProcessEnvironment hostEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                   QStringLiteral("%{if-debug}%1 %{endif}%{if-category}%{category}: %{endif}%{message}")
                       .arg(debugMark()));
        return env;
    }
    static QStringList debugLines(const QString &errors)
    {
        return errors.split(QLatin1Char('\n')).filter(debugMark());
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        QVERIFY(m_xvfb.start());
    }
    void cleanupTestCase() { m_xvfb.stop(); }

    // The server the tests start keeps going when its last client leaves: a property one
    // client sets on the root window is still there for the next (a reset clears it, and a
    // program connecting while the server resets fails to start).
    void serverOutlivesItsClients()
    {
        const QStringList set = {QStringLiteral("-root"),         QStringLiteral("-f"),
                                 QStringLiteral("ZUL_TEST_MARK"), QStringLiteral("8s"),
                                 QStringLiteral("-set"),          QStringLiteral("ZUL_TEST_MARK"),
                                 QStringLiteral("kept")};
        QVERIFY(m_xvfb.run(QStringLiteral("xprop"), set));
        const QString read = m_xvfb.output(QStringLiteral("xprop"),
                                           {QStringLiteral("-root"), QStringLiteral("ZUL_TEST_MARK")});
        QVERIFY2(read.contains(QStringLiteral("\"kept\"")), qPrintable(read));
    }

    void hostFlows()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/plate_screenshots");
        QDir(folder).removeRecursively();
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.setProcessChannelMode(QProcess::SeparateChannels);
        host.start(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/zul_components"),
                   {QStringLiteral("--screenshots"), folder, QStringLiteral("--flows")});
        QVERIFY(host.waitForFinished(240000));
        const QString out = QString::fromUtf8(host.readAllStandardOutput());
        QVERIFY2(host.exitCode() == 0, qPrintable(out));
        const QStringList debug = debugLines(QString::fromLocal8Bit(host.readAllStandardError()));
        QVERIFY2(debug.isEmpty(), qPrintable(debug.mid(0, 5).join(QLatin1Char('\n'))));
        for (const char *step : {"panel-follows-pane", "recognition-row", "open-gate", "led-save",
                                 "plate-config-tabs", "plate-area", "lighting-bind", "lighting-preset",
                                 "lighting-off", "lighting-dialog", "lighting-sensors"})
            QVERIFY2(out.contains(QStringLiteral("flow %1 ok").arg(QLatin1String(step))), qPrintable(out));
        for (const char *name : {"plate_panel", "led_show", "list_operations", "lighting", "flow_plate_panel",
                                 "flow_plate_config", "flow_plate_config_led", "flow_plate_config_lists",
                                 "flow_plate_area", "flow_light_control", "flow_lighting"}) {
            const QString file = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
            QVERIFY2(XvfbServer::distinctColours(file) > 10, qPrintable(file));
            qInfo("screenshot: %s", qPrintable(file));
        }
    }

    // Without arguments the host shows one window of tabs with each component inside its tab
    // (the link project dialog was a window of its own, half under the tabs, its tab empty),
    // prints none of the library's debug lines, and ends with 0 on Ctrl+C as the program does.
    void tabsWindowEndsOnCtrlC()
    {
        QProcess host;
        host.setProcessEnvironment(hostEnvironment());
        host.start(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/zul_components"), {});
        QVERIFY(host.waitForStarted());
        const auto shown = [this](const QString &title) {
            return m_xvfb.run(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
        };
        // Until the window shows, or the host ends before it (its output then says why).
        const bool settled = QTest::qWaitFor(
            [&] { return host.state() == QProcess::NotRunning || shown(QStringLiteral("^ZUL components$")); },
            60000);
        QVERIFY2(host.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the host ended (status %1, code %2): %3")
                                .arg(int(host.exitStatus()))
                                .arg(host.exitCode())
                                .arg(QString::fromLocal8Bit(host.readAllStandardError()))));
        QVERIFY(settled);
        QVERIFY(!shown(QStringLiteral("^Alarm Link Config$")));
        ::kill(pid_t(host.processId()), SIGINT);
        QVERIFY(host.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        QVERIFY2(debugLines(errors).isEmpty(), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestPlateXvfb)
#include "tst_platexvfb.moc"
