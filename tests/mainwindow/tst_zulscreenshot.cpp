#include "zulprogram.h"

#include "tests/xvfbserver.h"

#include <QImage>
#include <QSet>
#include <QSettings>

// The zul program on a real X server (Xvfb): log in, open three pages and take a picture
// of the main window, saved as zul_mainwindow.png next to the test program; then the main
// pages in German and Chinese.
class TestZulScreenshot : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

    // Prepares a copy of zul without the first-start wizard, in language (empty: the
    // system's), and runs script on the X server; fails the test when zul does not end well.
    void run(ZulProgram &p, const QString &language, const QString &script, const QVariantMap &settings = {})
    {
        QVERIFY(p.prepare());
        {
            // The pages, not the first-start wizard, are to be seen.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                ini.setValue(it.key(), it.value());
            if (!language.isEmpty())
                ini.setValue(QStringLiteral("Local/language"), language);
        }
        QProcessEnvironment env = p.environment(QStringLiteral("admin:prog-pw"), script);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        QVERIFY2(zul.exitCode() == 0, zul.readAll().constData());
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        QVERIFY(m_xvfb.start());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void mainWindowWithThreePages()
    {
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/zul_mainwindow.png");
        QFile::remove(shot);
        ZulProgram p;
        run(p, QString(), QStringLiteral("open 6;open 7;open 9;shot %1;close").arg(shot));
        if (QTest::currentTestFailed())
            return;

        const QStringList lines = p.logLines();
        QVERIFY2(lines.contains(QStringLiteral("shot saved")), qPrintable(p.logText()));
        QVERIFY(lines.contains(QStringLiteral("box Do you want to close zul?")));
        QCOMPARE(lines.last(), QStringLiteral("exit 0"));

        const QImage image(shot);
        QVERIFY(!image.isNull());
        // The first start opens the window at the default size, which Xvfb's 1366x800 holds.
        QCOMPARE(image.size(), QSize(1080, 720));
        // A real picture: the band, the tabs and the page, not one flat colour.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        qInfo("screenshot: %s", qPrintable(shot));
    }

    // The same program in German and Chinese: the close question comes translated, and a
    // picture of each main page is saved as zul_<language>_<page>.png to be looked at.
    void pagesInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("closeQuestion");
        QTest::newRow("German") << QStringLiteral("German") << QStringLiteral("Möchten Sie zul beenden?");
        QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese") << QStringLiteral("确定要关闭zul吗？");
    }

    void pagesInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, closeQuestion);
        const struct
        {
            const char *name;
            int function; // -1: the page shown at start
        } pages[] = {{"home", -1},         {"devicemanager", 6}, {"deviceconfig", 13},  {"playback", 7},
                     {"alarmconfig", 14},  {"map", 47},          {"recordsettings", 8}, {"alarminfo", 12},
                     {"systemconfig", 11}, {"log", 9},           {"tourconfig", 10},    {"usermanager", 15},
                     {"backup", 43},       {"decoder", 44},      {"batchupgrade", 45},  {"recordplan", 46}};
        QStringList script;
        QStringList shots;
        for (const auto &page : pages) {
            if (page.function >= 0)
                script << QStringLiteral("open %1").arg(page.function);
            // The alarm list holds the alarm kind with the longest name, begun and ended.
            if (page.function == 12)
                script << QStringLiteral("adddevice 192.0.2.10 Lobby DVR")
                       << QStringLiteral("waitonline Lobby DVR")
                       << QStringLiteral("raisealarm 0 2 0 Lobby DVR")
                       << QStringLiteral("raisealarm 1 2 1 Lobby DVR")
                       << QStringLiteral("waitrows tableViewAlarmInfo 2");
            shots << QCoreApplication::applicationDirPath()
                         + QStringLiteral("/zul_%1_%2.png").arg(language, QLatin1String(page.name));
            QFile::remove(shots.last());
            script << QStringLiteral("shot ") + shots.last();
        }
        script << QStringLiteral("close");

        // The pages at 1280x720, as the window was last left.
        ZulProgram p;
        run(p, language, script.join(QLatin1Char(';')),
            {{QStringLiteral("AlarmGlobal/MotionDetect"), true},
             {QStringLiteral("GUI/width"), 1280},
             {QStringLiteral("GUI/height"), 720}});
        if (QTest::currentTestFailed())
            return;

        const QStringList lines = p.logLines();
        QVERIFY2(lines.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(p.logText()));
        QCOMPARE(lines.count(QStringLiteral("shot saved")), int(std::size(pages)));
        QVERIFY2(lines.contains(QStringLiteral("box ") + closeQuestion), qPrintable(p.logText()));
        for (const QString &shot : std::as_const(shots)) {
            QVERIFY2(!QImage(shot).isNull(), qPrintable(shot));
            qInfo("screenshot: %s", qPrintable(shot));
        }
    }
};

QTEST_GUILESS_MAIN(TestZulScreenshot)
#include "tst_zulscreenshot.moc"
