#include "tests/xvfbserver.h"
#include "zulprogram.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

// An operator's restarts of a used program folder on a real X server with a window
// manager: the first start adds the fleet through the wizard; the second (the wizard
// cancelled, the login typed slowly) changes the language, which restarts the program;
// every start has every stored device connected with its channels in the trees. The
// system locale is "C": the first starts show English and play English sounds.
class TestZulRestart : public QObject
{
    Q_OBJECT

    // The "devices" and "names" lines of each run, in order.
    static QStringList deviceLines(const QStringList &lines)
    {
        QStringList out;
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("devices ")) || line.startsWith(QLatin1String("names "))
                || line.startsWith(QLatin1String("sound folder "))
                || line.startsWith(QLatin1String("timeout ")) || line.startsWith(QLatin1String("tree ")))
                out << line;
        return out;
    }

private slots:
    void initTestCase() { ZUL_REQUIRE_XVFB(); }

    void storedDevicesReconnectAfterEveryRestart()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        XvfbServer x;
        QVERIFY(x.start(QStringLiteral("1920x1080x24")));
        if (!QStandardPaths::findExecutable(QStringLiteral("jwm")).isEmpty())
            QVERIFY(x.startWindowManager(p.dir.path()));
        {
            // The wizard's automatic add waits for the start's LAN search.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/wizardwaittime"), 6);
        }
        // Six of the seven LAN devices take the default login; Yard NVR refuses it.
        const QString check = QStringLiteral("waitconnected 6;devices;language");
        const QString script =
            QStringLiteral("click Ok;") + check + QStringLiteral(";close|click Cancel;") + check
            + QStringLiteral(";open 11;choose comboBoxLanguage German;press Apply|click Abbrechen;") + check
            + QStringLiteral(";open 44;treeitems DecoderTree;treeitems CameraTree;close");
        // The first login at once, the later ones typed over 1.5 s: the library logs the
        // stored devices in meanwhile.
        QProcessEnvironment env = p.environment(QStringLiteral("admin:prog-pw,admin:prog-pw::1500"), script);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("LANGUAGE"));

        for (int run = 0; run < 2; ++run) {
            QProcess zul;
            zul.setProcessEnvironment(env);
            zul.setProcessChannelMode(QProcess::ForwardedChannels);
            zul.start(p.path(), {});
            QVERIFY(ZulProgram::waitToEnd(zul));
            QCOMPARE(zul.exitCode(), 0);
        }
        // The second run restarted itself (799); the restarted one runs detached.
        QVERIFY2(
            p.waitForLog([](const QStringList &lines) { return lines.count(QStringLiteral("exit 0")) == 2; }),
            qPrintable(p.logText()));
        QVERIFY2(p.logLines().contains(QStringLiteral("exit 799")), qPrintable(p.logText()));

        const QString devices = QStringLiteral("devices 7 connected 6 channels ");
        const QStringList lines = deviceLines(p.logLines());
        QCOMPARE(lines.size(), 11);
        QVERIFY2(lines.at(0).startsWith(devices), qPrintable(lines.at(0)));
        // The wizard names the devices it adds by their serial numbers.
        const QString names = QStringLiteral("names 5A1D000000000010,5A1D000000000020,5A1D000000000031,"
                                             "5A1D000000000032,5A1D000000000040,5A1D000000000050,"
                                             "5A1D000000000060");
        const QString sound = QStringLiteral("sound folder English");
        // The decoder page after the restart: the decoder and the cameras (IP cameras and
        // devices with analog channels) that connected.
        QCOMPARE(lines, (QStringList{lines.at(0), names, sound, lines.at(0), names, sound, lines.at(0), names,
                                     QStringLiteral("sound folder German"),
                                     QStringLiteral("tree DecoderTree 5A1D000000000050"),
                                     QStringLiteral("tree CameraTree 5A1D000000000010,5A1D000000000031,"
                                                    "5A1D000000000032,5A1D000000000040,5A1D000000000060")}));
        // The stored language is the one chosen; "C" was never written as English.
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Local/language")).toString(), QStringLiteral("German"));
        // Each run logged the operator out: two closes and the restart.
        QCOMPARE(p.logoutEntries(), 3);
    }
};

QTEST_GUILESS_MAIN(TestZulRestart)
#include "tst_zulrestart.moc"
