#include "restorefixture.h"

#include "tests/mainwindow/zulprogram.h"
#include "tests/xvfbserver.h"

#include "restore/crestoreoutcome.h"

#include <QImage>
#include <QRegularExpression>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

// A restore that failed, one refused and one that succeeded, on a real X server under a
// window manager: Quillon shows why it failed or refused and starts ZUL again, and ZUL's box with Quillon's text, of
// the kind the outcome is (a warning, or information), is the front window before its login,
// whole within the screen, in German and Chinese; the newest end first, over an earlier one
// too long for the box, with a name that would turn the text around shown as its escape.
class TestRestoreOutcomeXvfb : public QObject
{
    Q_OBJECT

    // The share of the box's own pixels that the whole screen shows in its place (what is on
    // top there).
    static double shownShare(const QString &shot, const QRect &area)
    {
        const QImage own(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-own.png")));
        const QImage screen(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")));
        if (own.isNull() || screen.isNull())
            return 0;
        int same = 0;
        int total = 0;
        for (int y = 0; y < own.height(); y += 3) {
            for (int x = 0; x < own.width(); x += 3) {
                const QRgb mine = own.pixel(x, y);
                if (qAlpha(mine) < 255)
                    continue; // outside the box's mask
                ++total;
                const QPoint at = area.topLeft() + QPoint(x, y);
                same += screen.rect().contains(at) && screen.pixel(at) == mine ? 1 : 0;
            }
        }
        return total > 0 ? double(same) / total : 0;
    }

private slots:
    void initTestCase() { ZUL_REQUIRE_XVFB(); }

    void outcomeIsTheFrontWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("refused"); // the start of Quillon's text in that language
        QTest::addColumn<QString>(
            "content");                     // the backup's: "damaged" (logs.db no database), "empty", "whole"
        QTest::addColumn<QString>("kind");  // the box's kind, as its icon shows it
        QTest::addColumn<QString>("name");  // of the backup folder; empty: any
        QTest::addColumn<QString>("shown"); // the name as the box shows it
        QTest::addColumn<bool>("earlier");  // 25 lines of an earlier failure of admin's are left
        QTest::newRow("German") << "German"
                                << "Die Sicherung ist beschädigt und wurde abgelehnt"
                                << "damaged"
                                << "warning" << QString() << QString() << false;
        QTest::newRow("Chinese") << "SimpChinese"
                                 << "备份已损坏"
                                 << "damaged"
                                 << "warning" << QString() << QString() << false;
        // Refused while ZUL ended: handed on all the same, and ZUL started again.
        QTest::newRow("Chinese, refused") << "SimpChinese"
                                          << "NOTHING"
                                          << "empty"
                                          << "warning" << QString() << QString() << false;
        QTest::newRow("German, restored") << "German"
                                          << "Die Daten von admin wurden aus"
                                          << "whole"
                                          << "information" << QString() << QString() << false;
        // The newest end first, over an earlier one too long for the box, and a name with an
        // emoji of joined emoji and a character that would turn the text around.
        const QString name =
            QStringLiteral("Sicherung \U0001F468\u200D\U0001F469\u200D\U0001F467 RTL-\u202Egpj");
        const QString shown =
            QStringLiteral("Sicherung \U0001F468\u200D\U0001F469\u200D\U0001F467 RTL-\\u202egpj");
        QTest::newRow("German, restored after an earlier failure") << "German"
                                                                   << "Die Daten von admin wurden aus"
                                                                   << "whole"
                                                                   << "information" << name << shown << true;
        QTest::newRow("Chinese, restored after an earlier failure") << "SimpChinese"
                                                                    << "admin 的数据已从"
                                                                    << "whole"
                                                                    << "information" << name << shown << true;
    }

    void outcomeIsTheFrontWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, refused);
        QFETCH(QString, content);
        const bool damaged = content == QLatin1String("damaged");
        const bool empty = content == QLatin1String("empty");
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, earlier);
        if (QStandardPaths::findExecutable(QStringLiteral("jwm")).isEmpty()) {
            if (XvfbServer::toolsRequired())
                QFAIL("jwm is not installed");
            QSKIP("jwm is not installed");
        }
        ZulProgram p;
        QVERIFY(p.prepare());
        {
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            ini.setValue(QStringLiteral("Local/language"), language);
            QSettings version(p.folder(QStringLiteral("version.txt")), QSettings::IniFormat);
            version.setValue(QStringLiteral("info/appname"), p.name);
        }
        QVERIFY(installProgram(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/quillon"),
                               p.folder(QStringLiteral("quillon"))));
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        QTemporaryDir backup(QDir::tempPath() + QLatin1Char('/')
                             + (name.isEmpty() ? QStringLiteral("backup") : name)
                             + QStringLiteral("-XXXXXX"));
        QVERIFY(backup.isValid());
        const QString backupShown = name.isEmpty() ? backup.path() : backup.path().replace(name, shown);
        if (earlier) {
            QStringList lines;
            for (int i = 1; i <= 25; ++i)
                lines << QStringLiteral("line %1 of an earlier failure of admin's restore").arg(i);
            const int data = ::open(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(data >= 0);
            const bool added = CRestoreOutcome::add(data, p.dir.path(), CRestoreOutcome::Kind::Failed,
                                                    lines.join(QLatin1Char('\n')), QStringLiteral("admin"));
            ::close(data);
            QVERIFY(added);
        }
        if (!empty)
            writeFile(backup.filePath(QStringLiteral("config.ini")), "[System]\nLogSavingdays=30\n");
        refused.replace(QStringLiteral("NOTHING"), QStringLiteral("未恢复任何数据：") + backupShown);
        if (damaged)
            writeFile(backup.filePath(QStringLiteral("logs.db")), QByteArray(100000, 'Z'));
        XvfbServer x;
        QVERIFY(x.start(QStringLiteral("1080x720x24")));
        QVERIFY(x.startWindowManager(p.dir.path()));

        // Quillon, and the ZUL it starts, on the server; Quillon's window stays as long as
        // the test runs.
        const QString boxes = p.folder(QStringLiteral("boxes"));
        QVERIFY(QDir().mkpath(boxes));
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), boxes);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("600000"));
        QProcess quillon;
        quillon.setProcessEnvironment(env);
        quillon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        quillon.start(p.folder(QStringLiteral("quillon")),
                      {backup.path(), user, p.name, QString::number(QCoreApplication::applicationPid())});
        QVERIFY(quillon.waitForStarted());
        const auto ended = qScopeGuard([&quillon] {
            quillon.kill();
            quillon.waitForFinished(60000);
        });
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("exit 0")), qPrintable(p.logText()),
                                  120000);
        if (damaged || empty)
            QCOMPARE(quillon.state(), QProcess::Running);
        const QStringList lines = p.logLines();
        qsizetype text = 0;
        while (text < lines.size() && !lines.at(text).startsWith(QStringLiteral("box ") + refused))
            ++text;
        QVERIFY2(text == 3 && lines.at(2).startsWith(QStringLiteral("box window ")), qPrintable(p.logText()));
        QVERIFY2(lines.at(2).endsWith(QLatin1Char(' ') + kind), qPrintable(lines.at(2)));
        QVERIFY2(lines.at(text).contains(backupShown + (damaged ? QStringLiteral("/logs.db") : QString())),
                 qPrintable(lines.at(text)));
        // The earlier end after the newest.
        if (earlier)
            QVERIFY2(lines.value(text + 1)
                         == QStringLiteral("line 1 of an earlier failure of admin's restore"),
                     qPrintable(p.logText()));
        // Before the login, whole within the screen and on top of everything.
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        const QString panelLine = lines.filter(QStringLiteral("box panel ")).value(0);
        const QRect panel = rectOf(panelLine);
        QVERIFY2(!panelLine.isEmpty() && panel.left() >= 0 && panel.right() < 1080 && panel.top() >= 0
                     && panel.bottom() < 720,
                 qPrintable(panelLine));
        const QString shotLine = lines.filter(QStringLiteral("box shot saved ")).value(0);
        const QString shot = shotLine.section(QLatin1Char(' '), 3, 3);
        const double share = shownShare(shot, rectOf(shotLine));
        QVERIFY2(share > 0.95, qPrintable(QStringLiteral("%1 of the box on the screen").arg(share)));
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{QStringLiteral("login cancelled"), QStringLiteral("exit 0")}));
        // Kept next to the test program to be looked at.
        const QString kept = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/restore_outcome_%1.png").arg(QTest::currentDataTag());
        QFile::remove(kept);
        QVERIFY(
            QFile::copy(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")), kept));
    }
};

QTEST_GUILESS_MAIN(TestRestoreOutcomeXvfb)
#include "tst_restoreoutcomexvfb.moc"
