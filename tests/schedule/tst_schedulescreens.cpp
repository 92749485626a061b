/*
 * Runs the real program under Xvfb through the System Config and Backup pages and saves
 * screenshots beside the test executable. Each run gets a scripted login and step list, and the
 * run log persists between runs. Every run then waits until the log holds a given number of "exit
 * " lines, counted over all runs so far. The tests check log lines, the saved language, the
 * autostart .desktop entry, the backed-up files, and, with ffprobe, the codec of the converted
 * recording.
 */
#include "tests/xvfbserver.h"
#include "tests/mainwindow/zulprogram.h"

#include "platform/cautostart.h"

#include <QImage>
#include <QSettings>
#include <QStandardPaths>

// ZUL on a real X server (Xvfb) with the System Config and Backup pages: a language
// change with its restart, the autostart entry on and off, "Default"; a backup and the
// conversion of a recording. Screenshots are saved next to the test program.
class TestScheduleScreens : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;
    // Serves as XDG_CONFIG_HOME, so the autostart entry is written under this folder and can be
    // checked and removed without touching the real one.
    QTemporaryDir m_config;

    static QString shot(const char *name)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    }

    // Samples every 7th pixel in both directions and requires more than 20 distinct colours, so a
    // blank or missing screenshot fails.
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

    // Turns off the wizard and starts in English, so the scripted steps match the English button
    // texts on the first run.
    bool prepare(ZulProgram &p)
    {
        if (!p.prepare())
            return false;
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        ini.setValue(QStringLiteral("Local/language"), QStringLiteral("English"));
        return true;
    }

    // Runs ZUL until the run log holds exits exits.
    void run(ZulProgram &p, const QString &login, const QString &script, int exits)
    {
        // The script may hold several runs separated by '|'; in the first test, the part after '|'
        // is what the restarted program carries out.
        QProcessEnvironment env = p.environment(login, script);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitCode(), 0);
        // Waits up to 90 s for the log to reach the exit count. The program can restart itself, so
        // the restarted instance may still be running after the first process has ended.
        QTRY_VERIFY2_WITH_TIMEOUT(p.logText().count(QStringLiteral("exit ")) >= exits,
                                  qPrintable(p.logText()), 90000);
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        QVERIFY(m_xvfb.start());
        QVERIFY(m_config.isValid());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void systemConfigLanguageAutostartDefault()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString login = QStringLiteral("admin:prog-pw");
        // Run 1 changes the language and is restarted; run 2 comes back in German and
        // sets the autostart entry.
        run(p, login,
            QStringLiteral("open 11;shot %1;choose comboBoxLanguage German;press Apply|"
                           "open 11;check checkBoxAutoStartApp 1;press Übernehmen;shot %2;close")
                .arg(shot("sysconfig_english.png"), shot("sysconfig_german.png")),
            2);
        QStringList lines = p.logLines();
        QVERIFY(lines.contains(QStringLiteral("box Do you want to restart this application immediately?")));
        // The restarting run must log exit 799 as its exit line.
        QVERIFY(lines.contains(QStringLiteral("exit 799")));
        QCOMPARE(lines.count(QStringLiteral("shot saved")), 2);
        // The language choice persists in the program's config.ini, which the second run reads to
        // come up in German.
        QCOMPARE(QSettings(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("Local/language"))
                     .toString(),
                 QStringLiteral("German"));
        // The entry is named after the program and lies in the autostart folder of the test's
        // config home.
        const QString entry =
            m_config.path() + QStringLiteral("/autostart/") + p.name + QStringLiteral(".desktop");
        QFile desktop(entry);
        QVERIFY2(desktop.open(QIODevice::ReadOnly), qPrintable(entry));
        // The Exec line must hold the program path in double quotes.
        QVERIFY(desktop.readAll().contains("Exec=\"" + p.path().toUtf8() + "\"\n"));
        checkPicture(shot("sysconfig_english.png"));
        checkPicture(shot("sysconfig_german.png"));

        // Run 3: "Default" clears the box; the language is put back before "Apply".
        run(p, login,
            QStringLiteral(
                "open 11;press Standard;choose comboBoxLanguage German;shot %1;press Übernehmen;toast;close")
                .arg(shot("sysconfig_default.png")),
            3);
        QVERIFY2(p.logLines().contains(QStringLiteral("toast Erfolgreich!")), qPrintable(p.logText()));
        // Applying with the autostart box cleared must delete the .desktop entry.
        QVERIFY(!QFile::exists(entry));
        checkPicture(shot("sysconfig_default.png"));
    }

    void backupAndConversion()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        // Both tools are needed: ffmpeg builds the input recording and ffprobe checks the output.
        if (ffmpeg.isEmpty() || ffprobe.isEmpty())
            QSKIP("ffmpeg is not installed");
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir out;
        const QString recording = out.filePath(QStringLiteral("lobby.h264"));
        QProcess make;
        // Encodes 50 frames of a 320x176 test pattern at 25 fps, which is 2 seconds, as a raw
        // H.264 stream.
        make.start(ffmpeg, {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=320x176:rate=25",
                            "-frames:v", "50", "-c:v", "libx264", "-f", "h264", recording});
        QVERIFY(ZulProgram::waitToEnd(make));
        QCOMPARE(make.exitCode(), 0);
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("backup"))));
        // Some of the user's data to back up.
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        QVERIFY(QDir().mkpath(user + QStringLiteral("/maps")));
        QFile settings(user + QStringLiteral("/config.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[System]\nLogSavingdays=60\n");
        settings.close();
        QVERIFY(QFile::copy(qEnvironmentVariable("ZUL_PROGRAM_DIR")
                                + QStringLiteral("/skin/default/buttons/Backup.png"),
                            user + QStringLiteral("/maps/plan.png")));

        // A backup copied through a FAT stick beside the one it was copied from: refused.
        const QString clash = out.filePath(QStringLiteral("clash"));
        QVERIFY(QDir().mkpath(clash));
        for (const char *name : {"logs.db", "LOGS.DB"}) {
            QFile file(clash + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // In one run: back up into out/backup, convert lobby.h264 into out, then try recovery from
        // the clash folder. Each step has its own screenshot.
        run(p, QStringLiteral("admin:prog-pw"),
            QStringLiteral(
                "open 43;field lineEditBackupPath %1;press Backup;toast;shot %2;"
                "field lineEditH264File %3;field lineEditAviPath %4;press H264 to avi Convert;"
                "waittoast Convert finish;shot %5;field lineEditRecoveryPath %6;press Recovery;toast;"
                "shot %7;close")
                .arg(out.filePath(QStringLiteral("backup")), shot("backup_done.png"), recording, out.path(),
                     shot("backup_converted.png"), clash, shot("backup_recovery_refused.png")),
            1);
        QVERIFY2(p.logLines().contains(QStringLiteral("toast Backup data succeed")), qPrintable(p.logText()));
        // The refusal message lists both clashing names, the uppercase one first.
        QVERIFY2(p.logLines().contains(
                     QStringLiteral("toast The recovery path holds files whose names differ only in case: "
                                    "LOGS.DB, logs.db")),
                 qPrintable(p.logText()));
        // The backup copies the user's config.ini and the maps subfolder with its picture.
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("backup/config.ini"))));
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("backup/maps/plan.png"))));

        // The converted file is named after the input with .avi and lies in the chosen folder; its
        // only stream must be reported as h264.
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0",
                              out.filePath(QStringLiteral("lobby.avi"))});
        QVERIFY(ZulProgram::waitToEnd(probe));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("h264"));
        checkPicture(shot("backup_done.png"));
        checkPicture(shot("backup_converted.png"));
        checkPicture(shot("backup_recovery_refused.png"));
    }
};

QTEST_GUILESS_MAIN(TestScheduleScreens)
#include "tst_schedulescreens.moc"
