/*
 * Two test slots, each run against an Xvfb server that initTestCase starts before either slot and
 * cleanupTestCase stops after both. alarmPages prepares a ZulProgram folder with sound files and a
 * config.ini that turns the wizard off. It hands the program a semicolon-joined script through its
 * environment and waits for it to end, then judges the run by its log lines, the alarm settings
 * written back to config.ini and the saved screenshots. componentsHost runs zul_components with a
 * screenshot folder and checks five of the pictures it writes. Both child programs get their
 * display from display(), and every picture passes through verifyPicture.
 */
#include "tests/mainwindow/zulprogram.h"
#include "tests/xvfbserver.h"

#include <QImage>
#include <QSet>
#include <QSettings>

// The alarm pages in the zul program on a real X server (Xvfb): the operator takes in
// motion alarms with their sound, sees Lobby DVR's alarms arrive, marks one processed,
// then all, and empties the list; the components host shows the components nobody opens.
// Screenshots are saved next to the test program.
class TestAlarmsXvfb : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

    // Builds a path in the test executable's directory, e.g. "alarm_info.png" becomes
    // "<appdir>/alarm_info.png", so the child program writes its screenshots where verifyPicture
    // later reads them.
    static QString shot(const QString &name)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }

    // Takes the environment by value, so the caller's copy is left as it was; the returned one
    // forces the xcb platform and points DISPLAY at this test's Xvfb server.
    QProcessEnvironment display(QProcessEnvironment env) const
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        return env;
    }

    // Fails on a missing, unreadable or nearly blank picture.
    static void verifyPicture(const QString &file)
    {
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        // Samples every fifth pixel in both directions, e.g. a 1000x700 picture gives 200*140 =
        // 28000 samples; more than 10 distinct colours must turn up, so a single-colour or empty
        // grab fails.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 10, qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        // A failure here fails initTestCase, and with it the whole test case.
        QVERIFY(m_xvfb.start());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void alarmPages()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        // The motion alarm sound option checked in the script needs the built sound files inside
        // the prepared folder.
        QVERIFY(copyTree(built + QStringLiteral("/sound"), p.folder(QStringLiteral("sound"))));
        {
            // Scoped so the QSettings object is destroyed, and its change written to disk, before
            // the program is started.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
        }
        const QStringList pictures = {"alarm_config.png", "alarm_info.png", "alarm_info_screen.png"};
        // Screenshots left from an earlier run are removed so the final checks cannot pass on
        // stale files.
        for (const QString &picture : pictures)
            QFile::remove(shot(picture));
        // Four alarms are raised but only three rows are awaited. The button's first number falls
        // as alarms are marked processed: one by a double click, the rest by the button itself.
        // Clear List then takes the total to 0.
        const QStringList script = {
            QStringLiteral("toasts"),
            QStringLiteral("adddevice 192.0.2.10 Lobby DVR"),
            QStringLiteral("waitonline Lobby DVR"),
            QStringLiteral("open 14"),
            QStringLiteral("shown 14"),
            QStringLiteral("check checkBoxEnableMotionDetect 1"),
            QStringLiteral("check checkBoxEnableMDSound 1"),
            QStringLiteral("click Apply"),
            QStringLiteral("waittoast Success!"),
            QStringLiteral("shot ") + shot(pictures[0]),
            QStringLiteral("open 12"),
            QStringLiteral("shown 12"),
            QStringLiteral("raisealarm 0 2 0 Lobby DVR"),
            QStringLiteral("raisealarm 3 2 0 Lobby DVR"),
            QStringLiteral("raisealarm 1 6 0 Lobby DVR"), // disk error: not taken in
            QStringLiteral("raisealarm 2 2 0 Lobby DVR"),
            QStringLiteral("waitrows tableViewAlarmInfo 3"),
            QStringLiteral("waittext CommonToolButton=3/3"),
            QStringLiteral("dblclick tableViewAlarmInfo 1 1"),
            QStringLiteral("waittext CommonToolButton=2/3"),
            QStringLiteral("shot ") + shot(pictures[1]),
            QStringLiteral("screen ") + shot(pictures[2]),
            QStringLiteral("click CommonToolButton"),
            QStringLiteral("waittext CommonToolButton=0/3"),
            QStringLiteral("click Clear List"),
            QStringLiteral("waittext CommonToolButton=0/0"),
            QStringLiteral("close"),
        };
        QProcess zul;
        zul.setProcessEnvironment(display(p.environment(QStringLiteral("admin:prog-pw"), script.join(';'))));
        // Merged channels keep the child's output in one stream; this slot judges the run by
        // p.logLines() instead.
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        ZulProgram::waitToEnd(zul);
        const QStringList lines = p.logLines();
        const QString log = lines.join(QLatin1Char('|'));
        // filter matches substrings case-sensitively, so any log line containing "timeout" fails
        // the test, and the whole log is printed joined by '|'.
        QVERIFY2(lines.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(log));
        QVERIFY2(lines.contains(QStringLiteral("page 14 shown")), qPrintable(log));
        QVERIFY2(lines.contains(QStringLiteral("page 12 shown")), qPrintable(log));
        QVERIFY2(lines.contains(QStringLiteral("toast Success!")), qPrintable(log));
        // value() returns an empty string on an empty list, so an empty log fails the comparison
        // instead of indexing out of range.
        QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("exit 0"));

        // Read after the program has exited. DiskError must stay "false" because the script only
        // checks the two motion boxes.
        const QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/MotionDetect")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/SoundMD")).toString(), QStringLiteral("true"));
        QCOMPARE(ini.value(QStringLiteral("AlarmGlobal/DiskError")).toString(), QStringLiteral("false"));
        for (const QString &picture : pictures)
            verifyPicture(shot(picture));
    }

    // The host program saves a picture of every component and exits.
    void componentsHost()
    {
        const QString folder = shot(QStringLiteral("components"));
        // Emptied first so pictures from an earlier run cannot satisfy the checks below.
        QDir(folder).removeRecursively();
        QProcess host;
        host.setProcessEnvironment(display(QProcessEnvironment::systemEnvironment()));
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/zul_components"),
                   {QStringLiteral("--screenshots"), folder});
        QVERIFY(ZulProgram::waitToEnd(host));
        // On a non-zero exit code, the child's merged output becomes the failure message.
        QVERIFY2(host.exitCode() == 0, host.readAll().constData());
        for (const char *name :
             {"link_project", "link_project_tiles", "linkage_tabs", "face_lists", "face_tip"})
            verifyPicture(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")));
    }
};

// The test itself shows no window; only its child processes draw on the Xvfb display.
QTEST_GUILESS_MAIN(TestAlarmsXvfb)
#include "tst_alarmsxvfb.moc"
