#include "restorefixture.h"

#include "tests/mainwindow/zulprogram.h"

#include <QSettings>

// ZUL and Quillon together, as processes: a backup from the Backup page, changed data,
// "Recovery" answered "Yes"; and an interrupted restore that ZUL rolls back at start.
class TestBackupRestore : public QObject
{
    Q_OBJECT

    static bool prepare(ZulProgram &p)
    {
        if (!p.prepare())
            return false;
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        // The program's name, which Quillon is told and starts again, is the copy's.
        QSettings version(p.folder(QStringLiteral("version.txt")), QSettings::IniFormat);
        version.setValue(QStringLiteral("info/appname"), p.name);
        return QFile::copy(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/quillon"),
                           p.folder(QStringLiteral("quillon")));
    }

    static int count(const QStringList &lines, const QString &line) { return int(lines.count(line)); }

private slots:
    void backupChangeRecoveryRestart()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(user + QStringLiteral("/maps/a.png"), "picture a");
        writeFile(user + QStringLiteral("/map.xml"),
                  "<Maps><Map image=\"" + user.toUtf8() + "/maps/a.png\"/></Maps>");
        QTemporaryDir backup;
        const QString go = backup.filePath(QStringLiteral("go"));
        const QString script =
            QStringLiteral("open 43;field lineEditBackupPath %1;press Backup;toast;waitfile %2;"
                           "field lineEditRecoveryPath %1;press Recovery")
                .arg(backup.filePath(QStringLiteral("set")), go);
        QVERIFY(QDir().mkpath(backup.filePath(QStringLiteral("set"))));

        QProcess zul;
        // The first run logs in; the run Quillon starts cancels its login and so ends.
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw,-"), script));
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("toast Backup data succeed")),
                                  qPrintable(p.logText()), 60000);

        const Tree saved = treeOf(backup.filePath(QStringLiteral("set")));
        QVERIFY(saved.contains(QStringLiteral("logs.db")));
        QCOMPARE(saved.value(QStringLiteral("maps/a.png")), QByteArray("picture a"));
        // Copied through a FAT stick: names in capitals.
        const QString set = backup.filePath(QStringLiteral("set"));
        for (const char *name : {"logs.db", "config.ini", "map.xml", "maps/a.png", "maps"}) {
            const QString from = set + QLatin1Char('/') + QLatin1String(name);
            QVERIFY(QFile::rename(from, QFileInfo(from).path() + QLatin1Char('/')
                                            + QFileInfo(from).fileName().toUpper()));
        }
        // The data changes after the backup.
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=90\n");
        writeFile(user + QStringLiteral("/extra.xml"), "<extra/>");
        writeFile(user + QStringLiteral("/maps/b.png"), "picture b");
        QFile::remove(user + QStringLiteral("/maps/a.png"));
        writeFile(go, "");

        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);
        // Quillon restores and starts ZUL again.
        QTRY_VERIFY2_WITH_TIMEOUT(count(p.logLines(), QStringLiteral("exit 0")) == 2, qPrintable(p.logText()),
                                  60000);
        const QStringList lines = p.logLines();
        QVERIFY(lines.contains(
            QStringLiteral("box Recovery data need reboot the application, do you reboot application now?")));
        QCOMPARE(lines.mid(lines.size() - 4),
                 (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                              QStringLiteral("login cancelled"), QStringLiteral("exit 0")}));

        const Tree restored = treeOf(user);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QVERIFY2(restored.value(it.key()) == it.value(), qPrintable(it.key()));
        // Top-level data the backup lacks stays; the maps are the backup's, every file under
        // the name the program reads, none beside it in capitals.
        QCOMPARE(restored.value(QStringLiteral("extra.xml")), QByteArray("<extra/>"));
        QVERIFY(!restored.contains(QStringLiteral("maps/b.png")));
        const QStringList names = restored.keys();
        for (const QString &name : names)
            QVERIFY2(name.toUpper() != name, qPrintable(name));
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore/admin"))));
    }

    void interruptedRestoreIsRolledBackByZul()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(user + QStringLiteral("/maps/a.png"), "picture a");
        QTemporaryDir backup;
        writeFile(backup.filePath(QStringLiteral("config.ini")), "[System]\nLogSavingdays=30\n");
        writeFile(backup.filePath(QStringLiteral("maps/b.png")), "picture b");
        const Tree before = treeOf(user);

        QProcess quillon;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLON_TEST_KILL_AT"), QStringLiteral("swap"));
        quillon.setProcessEnvironment(env);
        quillon.start(p.folder(QStringLiteral("quillon")),
                      {backup.path(), user, p.name, QString::number(QCoreApplication::applicationPid())});
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitStatus(), QProcess::CrashExit);
        QVERIFY(treeOf(user) != before);

        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(zul.exitCode(), 0);
        QCOMPARE(p.logLines(), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                            QStringLiteral("rolled back admin"),
                                            QStringLiteral("login cancelled"), QStringLiteral("exit 0")}));
        QCOMPARE(treeOf(user), before);
    }
};

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
