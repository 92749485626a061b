/*
 * Drives the real program under Xvfb through the Record Plan and Record Settings pages in one
 * scripted run, then checks the results the run left behind. The steps are joined with ';' and
 * handed over through ZulProgram::environment, together with the display, the config home and the
 * drive list. After the process exits, the run log is searched for the lines the steps must have
 * produced. The test also checks the arguments the Kalendo script recorded, the disk saved in the
 * admin user's config.ini, and that every screenshot holds a real picture.
 */
#include "tests/xvfbserver.h"
#include "tests/mainwindow/zulprogram.h"

#include <QImage>
#include <QSettings>

// ZUL on a real X server (Xvfb) with the Record Plan and Record Settings pages against the
// simulated fleet and a stand-in Kalendo: channels entered by double-click, drop and whole
// device, removed and saved; the disk choice saved; a day edited and copied; Kalendo
// started and stopped; a recording plan for every window applied while a pane plays.
class TestRecordPlanScreens : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;
    // Its path becomes XDG_CONFIG_HOME for the program, so nothing is written to the real user's
    // configuration.
    QTemporaryDir m_config;
    // An empty folder offered to the program as its only drive; it must outlive the run, because
    // the saved DiskNo is compared with its path.
    QTemporaryDir m_drive;

    // Screenshots go beside the test executable, so the script step that takes a shot and
    // checkPicture use the same path.
    static QString shot(const char *name)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    }

    // Fails when the file cannot be loaded or looks blank. Pixels are sampled on a 7-pixel grid,
    // and more than 20 distinct colours are required; a 700x490 image gives 100x70 samples.
    static void checkPicture(const QString &file)
    {
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

    // The stand-in Kalendo: records its arguments, then reports "running".
    static bool writeStandIn(ZulProgram &p)
    {
        // The script writes each argument on its own line to kalendo-args.txt. It then sets
        // RunStatus in config.ini, replacing an existing line with sed or appending a [Kalendo]
        // section when there is none.
        return installScript(
            p.folder(QStringLiteral("Kalendo")),
            QStringLiteral(
                "#!/bin/sh\n"
                "printf '%s\\n' \"$@\" > '%1'\n"
                "ini='%2'\n"
                "if grep -q '^RunStatus=' \"$ini\"; then sed -i 's/^RunStatus=.*/RunStatus=5/' \"$ini\";\n"
                "else printf '\\n[Kalendo]\\nRunStatus=5\\n' >> \"$ini\"; fi\n")
                .arg(p.folder(QStringLiteral("kalendo-args.txt")), p.folder(QStringLiteral("config.ini")))
                .toUtf8());
    }

private slots:
    // Skips the whole class when Xvfb is not available; the config and drive folders must be
    // usable before any program run.
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        QVERIFY(m_xvfb.start());
        QVERIFY(m_config.isValid() && m_drive.isValid());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void recordPlanAndSettings()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(writeStandIn(p));
        {
            // The braces end QSettings' lifetime, so the wizard and language keys are flushed to
            // disk before the program reads the file.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            ini.setValue(QStringLiteral("Local/language"), QStringLiteral("English"));
        }
        // The trailing slash matters, because the same string is clicked as the disk entry and
        // later compared with the saved Kalendo/DiskNo.
        const QString drive = m_drive.path() + QLatin1Char('/');
        // Each entry is one scripted action for the program. The order matters, because later
        // steps wait for toasts or widgets that the earlier ones bring up.
        const QStringList steps = {
            "toasts", "adddevice 192.0.2.31 Gate IPC", "adddevice 192.0.2.10 Lobby DVR",
            "waitonline Gate IPC", "waitonline Lobby DVR", "open 46", "wait KalendoRunButton",
            // Device Set: double-click, drop of one channel, drop of the whole device.
            "dblclickitem Gate IPC", "drop ButtonPanelGroup recordChannel_id 2_1",
            "drop ButtonPanelGroup recordChannel_id 2_-1", "shot " + shot("recordplan_devices.png"),
            "click TabCloseButton#2", "press Save", "waittoast Save Success", "click Disk Set",
            "click Device Set", "shot " + shot("recordplan_devices_saved.png"),
            // Disk Set.
            "click Disk Set", "checkrow tableViewDisk 0 1", "press OK", "waittoast Save Success",
            "shot " + shot("recordplan_disks.png"),
            // Time Set: Sunday's first period Motion 01:00 to 05:00, also on Monday; copied to two channels.
            "click Time Set", "click PeriodSet_0", "wait OK", "check checkBoxMontion_1 1",
            "date timeEditStartTime_1=2000-01-01 01:00:00", "date timeEditEndTime_1=2000-01-01 05:00:00",
            "check checkBoxMonday 1", "screen " + shot("recordplan_period.png"), "press OK",
            "checkitem CopyChannelList Lobby DVR:CAM03", "checkitem CopyChannelList Lobby DVR:CAM04",
            "press Save", "waittoast Save Success", "shot " + shot("recordplan_timeset.png"), "press Default",
            "waittoast Default Success", "shot " + shot("recordplan_default.png"),
            // Kalendo started and stopped.
            "click KalendoRunButton", "waittext KalendoRunLabel=Run status is running", "enabled KalendoTabs",
            "shot " + shot("recordplan_running.png"), "click KalendoRunButton",
            "waittext KalendoRunLabel=Run status has stopped", "enabled KalendoTabs",
            // Record Settings: every window recorded all day while window 0 plays.
            "play Gate IPC 0 0", "open 8", "check m_ckbEnable 1", "date m_teStart=2000-01-01 00:00:00",
            "date m_teEnd=2000-01-01 23:59:59", "click " + drive, "press Apply", "waittoast Success!",
            "waitjournal SetRecordSettings(",
            "waitjournal event 3/3 N1=", "shot " + shot("recordsettings.png"), "close"};

        // The login "admin:prog-pw" is checked at the end in the Kalendo script's arguments, where
        // it must arrive as "admin" and "prog-pw" on separate lines.
        QProcessEnvironment env =
            p.environment(QStringLiteral("admin:prog-pw"), steps.join(QLatin1Char(';')));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        // Limits the drives the program lists to the temporary folder, so the step that clicks the
        // drive path finds it.
        env.insert(QStringLiteral("ZUL_TEST_DRIVES"), drive);
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        // A non-zero exit code fails the test before the log is examined.
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitCode(), 0);
        const QStringList lines = p.logLines();
        const QString log = p.logText();
        // On a timeout, the whole run log is printed first, so the failing step can be seen before
        // the check below stops the test.
        if (log.contains(QLatin1String("timeout")))
            for (const QString &line : lines)
                qInfo("run log: %s", qPrintable(line));
        QVERIFY(!log.contains(QLatin1String("timeout")));
        // Both drop steps must be accepted: the single channel and the whole device.
        QCOMPARE(lines.count(QStringLiteral("drop taken")), 2);
        QVERIFY2(lines.contains(QStringLiteral("box Do you want to add all channel of this device?")),
                 qPrintable(log));
        QVERIFY2(lines.contains(QStringLiteral("toast This device's id has added.")), qPrintable(log));
        // The "enabled KalendoTabs" step runs twice, once while Kalendo runs and once after it
        // stops; the two runs must log different states, one 0 and one 1.
        QCOMPARE(lines.count(QStringLiteral("enabled KalendoTabs 0")), 1);
        QCOMPARE(lines.count(QStringLiteral("enabled KalendoTabs 1")), 1);
        QVERIFY2(lines.contains(QStringLiteral("play 1 1")), qPrintable(log));
        QVERIFY2(lines.contains(QStringLiteral("journal event 3/3 N1=")), qPrintable(log));
        QFile args(p.folder(QStringLiteral("kalendo-args.txt")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("admin\nprog-pw\n"));
        // The disk choice is stored per user, under data/users/admin, not in the program's own
        // config.ini.
        QCOMPARE(QSettings(p.folder(QStringLiteral("data/users/admin/config.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("Kalendo/DiskNo"))
                     .toString(),
                 drive);
        // Runs only after every log check, so a missing screenshot is reported only when the run
        // itself succeeded.
        for (const char *name : {"recordplan_devices.png", "recordplan_devices_saved.png",
                                 "recordplan_disks.png", "recordplan_period.png", "recordplan_timeset.png",
                                 "recordplan_default.png", "recordplan_running.png", "recordsettings.png"})
            checkPicture(shot(name));
    }
};

QTEST_GUILESS_MAIN(TestRecordPlanScreens)
#include "tst_recordplanscreens.moc"
