#include "restorefixture.h"

#include "tests/mainwindow/zulprogram.h"
#include "tests/xvfbserver.h"

#include <QImage>
#include <QRegularExpression>
#include <QSettings>

#include <QtEndian>

#include <csignal>
#include <cstring>

// What a restore that cannot go on says on a real X server, in German and Chinese at the
// first start's size and at 1280x720: ZUL's boxes about half-restored data (its restore
// folder renamed, or its work folder without its journal; whole within the screen), and
// Quillon's window when its data folder was replaced while it waited. The screens are kept
// next to the test program to be looked at.
class TestRestoreStopXvfb : public QObject
{
    Q_OBJECT

    // A program folder with Quillon in the language; admin's data and a backup.
    static bool prepare(ZulProgram &p, const QString &language)
    {
        if (!p.prepare())
            return false;
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        ini.setValue(QStringLiteral("Local/language"), language);
        QSettings version(p.folder(QStringLiteral("version.txt")), QSettings::IniFormat);
        version.setValue(QStringLiteral("info/appname"), p.name);
        writeFile(p.folder(QStringLiteral("data/users/admin/config.ini")), "[System]\nLogSavingdays=60\n");
        writeFile(p.folder(QStringLiteral("data/users/admin/maps/a.png")), "picture a");
        writeFile(p.folder(QStringLiteral("backup/config.ini")), "[System]\nLogSavingdays=30\n");
        writeFile(p.folder(QStringLiteral("backup/maps/b.png")), "picture b");
        return installProgram(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/quillon"),
                              p.folder(QStringLiteral("quillon")));
    }

    static QStringList quillonArguments(const ZulProgram &p)
    {
        return {p.folder(QStringLiteral("backup")), p.folder(QStringLiteral("data/users/admin")), p.name,
                QString::number(QCoreApplication::applicationPid())};
    }

    // The picture an xwd dump of a 24-bit screen holds (32 bits a pixel, least significant
    // byte first); a null image for anything else.
    static QImage readDump(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QImage();
        const QByteArray bytes = file.readAll();
        enum Field
        {
            HeaderSize = 0,
            Width = 4,
            Height = 5,
            ByteOrder = 7,
            BitsPerPixel = 11,
            BytesPerLine = 12,
            Colours = 19,
            Fields = 25
        };
        if (bytes.size() < Fields * 4)
            return QImage();
        const auto field = [&bytes](int n) { return qFromBigEndian<quint32>(bytes.constData() + 4 * n); };
        const qsizetype start = qsizetype(field(HeaderSize)) + qsizetype(field(Colours)) * 12;
        const int width = int(field(Width));
        const int height = int(field(Height));
        const qsizetype line = field(BytesPerLine);
        if (field(BitsPerPixel) != 32 || field(ByteOrder) != 0 || bytes.size() < start + line * height)
            return QImage();
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), bytes.constData() + start + line * y, size_t(width) * 4);
        return image;
    }

    static QString kept(const QString &what)
    {
        return QCoreApplication::applicationDirPath()
               + QStringLiteral("/restore_stop_%1_%2.png")
                     .arg(what, QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QLatin1Char(' '), QLatin1Char('_')));
    }

private slots:
    void initTestCase() { ZUL_REQUIRE_XVFB(); }

    void textsOnTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("half");  // the start of ZUL's box in that language
        QTest::addColumn<QString>("moved"); // the start of Quillon's text
        QTest::addColumn<QString>("back");  // the start of the box of a restore rolled back
        for (const char *screen : {"1080x720", "1280x720"}) {
            QTest::addRow("German %s", screen)
                << "German" << screen << "Eine Wiederherstellung der Daten von admin wurde abgebrochen, und"
                << "Der Datenordner"
                << "Eine Wiederherstellung der Daten von admin wurde vor ihrem Ende abgebrochen und "
                   "zurückgesetzt";
            QTest::addRow("Chinese %s", screen) << "SimpChinese" << screen << "admin 的数据恢复被中断"
                                                << "数据文件夹"
                                                << "admin 的数据恢复在完成前被中断，已回滚";
        }
    }

    void textsOnTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);
        QFETCH(QString, half);
        QFETCH(QString, moved);
        QFETCH(QString, back);
        if (QStandardPaths::findExecutable(QStringLiteral("jwm")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xwd")).isEmpty()) {
            if (XvfbServer::toolsRequired())
                QFAIL("jwm or xwd is not installed");
            QSKIP("jwm or xwd is not installed");
        }
        const QSize size(screen.section(QLatin1Char('x'), 0, 0).toInt(),
                         screen.section(QLatin1Char('x'), 1, 1).toInt());
        ZulProgram p;
        QVERIFY(prepare(p, language));
        XvfbServer x;
        QVERIFY(x.start(screen + QStringLiteral("x24")));
        QVERIFY(x.startWindowManager(p.dir.path()));
        const QString boxes = p.folder(QStringLiteral("boxes"));
        QVERIFY(QDir().mkpath(boxes));
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));

        // ZUL on data a restore left half-done, its restore folder renamed.
        QProcess cut;
        QProcessEnvironment cutEnv = env;
        cutEnv.insert(QStringLiteral("QUILLON_TEST_KILL_AT"), QStringLiteral("swap"));
        cut.setProcessEnvironment(cutEnv);
        cut.start(p.folder(QStringLiteral("quillon")), quillonArguments(p));
        QVERIFY(cut.waitForFinished(120000));
        QCOMPARE(cut.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::rename(p.folder(QStringLiteral("data/restore")),
                              p.folder(QStringLiteral("restore.away"))));
        QProcessEnvironment zulEnv = env;
        zulEnv.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), boxes);
        // ZUL shows its box (about the half-restored data unless told otherwise), kept as the
        // picture "what"; whether it stops there or goes on to its login.
        const auto zulTells = [&](const QString &what, const QString &text = QString(), bool goesOn = false) {
            QFile::remove(p.runLog());
            QProcess zul;
            QVERIFY(runToEnd(zul, p.path(), zulEnv));
            const QStringList lines = p.logLines();
            QVERIFY2(!lines.filter(QStringLiteral("box ") + (text.isEmpty() ? half : text)).isEmpty(),
                     qPrintable(p.logText()));
            const QString panelLine = lines.filter(QStringLiteral("box panel ")).value(0);
            const QRect panel = rectOf(panelLine);
            QVERIFY2(!panelLine.isEmpty() && QRect(QPoint(0, 0), size).contains(panel),
                     qPrintable(panelLine));
            QVERIFY2(lines.contains(goesOn ? QStringLiteral("login cancelled")
                                           : QStringLiteral("restore not rolled back admin")),
                     qPrintable(p.logText()));
            const QString shot =
                lines.filter(QStringLiteral("box shot saved ")).value(0).section(QLatin1Char(' '), 3, 3);
            QFile::remove(kept(what));
            QVERIFY(QFile::copy(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")),
                                kept(what)));
        };
        zulTells(QStringLiteral("half"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::rename(p.folder(QStringLiteral("restore.away")),
                              p.folder(QStringLiteral("data/restore"))));
        // The same with the work folder there and its journal moved out of it.
        QVERIFY(QFile::rename(p.folder(QStringLiteral("data/restore/admin/journal")),
                              p.folder(QStringLiteral("journal.away"))));
        zulTells(QStringLiteral("journal"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::rename(p.folder(QStringLiteral("journal.away")),
                              p.folder(QStringLiteral("data/restore/admin/journal"))));
        // Put back, the restore is rolled back and told before the login.
        zulTells(QStringLiteral("rolledback"), back, true);
        if (QTest::currentTestFailed())
            return;
        // An outcome far too long for a box: its first lines, and where the rest is kept.
        QByteArray text = "failed\n";
        for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
            text += "line " + QByteArray::number(i) + " of an outcome far too long for a box\n";
        writeFile(p.folder(QStringLiteral("data/restore.outcome")), text);
        zulTells(QStringLiteral("long"), QStringLiteral("line 0 of an outcome"), true);
        if (QTest::currentTestFailed())
            return;

        // Quillon waiting for ZUL while the data folder is replaced by a copy: its window
        // says so and stays.
        QFile::remove(p.runLog());
        QProcess quillon;
        QProcessEnvironment quillonEnv = env;
        quillonEnv.insert(QStringLiteral("QUILLON_TEST_STOP_AT"), QStringLiteral("wait"));
        quillonEnv.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("600000"));
        quillon.setProcessEnvironment(quillonEnv);
        quillon.start(p.folder(QStringLiteral("quillon")), quillonArguments(p));
        QVERIFY(quillon.waitForStarted());
        const auto ended = qScopeGuard([&quillon] {
            quillon.kill();
            quillon.waitForFinished(60000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
        QVERIFY(QFile::rename(p.folder(QStringLiteral("data")), p.folder(QStringLiteral("data.locked"))));
        QVERIFY(copyAsIs(p.folder(QStringLiteral("data.locked")), p.folder(QStringLiteral("data"))));
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QByteArray said;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (said += quillon.readAllStandardError()).contains("restore refused: " + moved.toUtf8()),
            said.constData(), 60000);
        // The ZUL it starts again has shown the text in front and ended; Quillon's window stays.
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("exit 0")), qPrintable(p.logText()),
                                  120000);
        QCOMPARE(quillon.state(), QProcess::Running);
        const QString dump = p.folder(QStringLiteral("screen.xwd"));
        QVERIFY(x.run(QStringLiteral("xwd"),
                      {QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-out"), dump}));
        QFile::remove(kept(QStringLiteral("moved")));
        QVERIFY(readDump(dump).save(kept(QStringLiteral("moved"))));
        QVERIFY(XvfbServer::distinctColours(kept(QStringLiteral("moved"))) > 2);
    }
};

QTEST_GUILESS_MAIN(TestRestoreStopXvfb)
#include "tst_restorestopxvfb.moc"
