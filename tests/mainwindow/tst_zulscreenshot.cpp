#include "zulprogram.h"

#include "tests/xvfbserver.h"

#include <QImage>
#include <QSet>
#include <QSettings>

// The zul program on a real X server (Xvfb): log in, open three pages and take a picture
// of the main window, saved as zul_mainwindow.png next to the test program.
class TestZulScreenshot : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

private slots:
    void initTestCase()
    {
        if (!XvfbServer::installed())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_xvfb.start());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void mainWindowWithThreePages()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/zul_mainwindow.png");
        QFile::remove(shot);
        {
            // The pages, not the first-start wizard, are to be seen.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
        }

        QProcessEnvironment env = p.environment(
            QStringLiteral("admin:prog-pw"), QStringLiteral("open 6;open 7;open 9;shot %1;close").arg(shot));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        QVERIFY2(zul.exitCode() == 0, zul.readAll().constData());

        const QStringList lines = p.logLines();
        QVERIFY2(lines.contains(QStringLiteral("shot saved")), qPrintable(p.logText()));
        QVERIFY(lines.contains(QStringLiteral("box Do you want to close zul?")));
        QCOMPARE(lines.last(), QStringLiteral("exit 0"));

        const QImage image(shot);
        QVERIFY(!image.isNull());
        // The first start fills the screen's available area (Xvfb's 1366x800, less any panel).
        QVERIFY2(image.width() > 1080 && image.width() <= 1366 && image.height() > 720
                     && image.height() <= 800,
                 qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
        // A real picture: the band, the tabs and the page, not one flat colour.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        qInfo("screenshot: %s", qPrintable(shot));
    }
};

QTEST_GUILESS_MAIN(TestZulScreenshot)
#include "tst_zulscreenshot.moc"
