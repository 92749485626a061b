#include "restorefixture.h"

// Quillon as a process: the restore, its refusals, the wait for ZUL, and what a failure
// or a kill at any stage leaves behind.
class TestQuillon : public QObject
{
    Q_OBJECT

private slots:
    void restoresAndStartsZul()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QCOMPARE(p.runQuillon(p.arguments()), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        QVERIFY(p.zulStarted());
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    void backupWithoutMapsEmptiesTheUsersMaps()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        writeFile(p.user() + QStringLiteral("/maps/old.png"), "old");
        writeFile(p.backup() + QStringLiteral("/config.ini"), "new");
        QCOMPARE(p.runQuillon(p.arguments()), 0);
        QCOMPARE(treeOf(p.user()), (Tree{{"config.ini", "new"}}));
        QVERIFY(QFileInfo(p.user() + QStringLiteral("/maps")).isDir());
    }

    void hostileArgumentsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments"); // BACKUP, USER, PROGRAM stand for the folders
        QTest::newRow("too few") << QStringList{"BACKUP", "USER"};
        QTest::newRow("none") << QStringList{};
        QTest::newRow("outside data/users") << QStringList{"BACKUP", "PROGRAM/data", "zul"};
        QTest::newRow("data/users itself") << QStringList{"BACKUP", "PROGRAM/data/users", "zul"};
        QTest::newRow("dot-dot out of the user folder") << QStringList{"BACKUP", "USER/../../..", "zul"};
        QTest::newRow("dot-dot back into a user") << QStringList{"BACKUP", "USER/../admin/..", "zul"};
        QTest::newRow("below a user folder") << QStringList{"BACKUP", "USER/maps", "zul"};
        QTest::newRow("a path as program name") << QStringList{"BACKUP", "USER", "/bin/sh"};
        QTest::newRow("another program name") << QStringList{"BACKUP", "USER", "ZUL"};
        QTest::newRow("source is the user folder") << QStringList{"USER", "USER", "zul"};
        QTest::newRow("source inside the user folder") << QStringList{"USER/maps", "USER", "zul"};
        QTest::newRow("source holds the user folder") << QStringList{"PROGRAM", "USER", "zul"};
        QTest::newRow("source missing") << QStringList{"BACKUP/none", "USER", "zul"};
    }

    void hostileArgumentsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        for (QString &a : arguments)
            a.replace(QStringLiteral("BACKUP"), p.backup())
                .replace(QStringLiteral("USER"), p.user())
                .replace(QStringLiteral("PROGRAM"), p.dir.path());
        const Tree before = treeOf(p.dir.path());
        QCOMPARE(p.runQuillon(arguments), 2);
        QCOMPARE(treeOf(p.dir.path()), before);
        QVERIFY(!p.zulStarted());
    }

    void failuresKeepTheOldData_data()
    {
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<bool>("blockStaging");
        QTest::newRow("a copy fails") << QStringList{"QUILLON_TEST_FAIL_COPY=new.png"} << false;
        QTest::newRow("staging cannot be written") << QStringList{} << true;
        QTest::newRow("moving aside fails") << QStringList{"QUILLON_TEST_FAIL_MOVE=2"} << false;
        QTest::newRow("moving in fails") << QStringList{"QUILLON_TEST_FAIL_MOVE=6"} << false;
    }

    void failuresKeepTheOldData()
    {
        QFETCH(QStringList, hooks);
        QFETCH(bool, blockStaging);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        if (blockStaging)
            writeFile(p.path(QStringLiteral("data/restore")), "a file where the staging folder goes");
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), hooks), 1);
        QCOMPARE(treeOf(p.user()), before);
        // ZUL was stopped for the restore, so it is started again.
        QVERIFY(p.zulStarted());
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    void killedRestoreIsRolledBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("after staging") << "staged";
        QTest::newRow("in the middle of the swap") << "swap";
    }

    void killedRestoreIsRolledBackAtTheNextStart()
    {
        QFETCH(QString, stage);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=") + stage}), -1);
        if (stage == QLatin1String("swap"))
            QVERIFY(treeOf(p.user()) != before);
        // The next start, even one that refuses its arguments, rolls back first.
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    void waitsForZulToEnd_data()
    {
        QTest::addColumn<QString>("runningName");
        QTest::addColumn<bool>("byProcessId");
        QTest::addColumn<bool>("waits");
        QTest::newRow("by name") << "zul" << false << true;
        QTest::newRow("by process id") << "zul" << true << true;
        QTest::newRow("name in another case") << "ZUL" << false << false;
        QTest::newRow("name that only starts alike") << "zulx" << false << false;
    }

    void waitsForZulToEnd()
    {
        QFETCH(QString, runningName);
        QFETCH(bool, byProcessId);
        QFETCH(bool, waits);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        // A program of that file name that runs until it is ended.
        QTemporaryDir elsewhere;
        const QString running = elsewhere.path() + QLatin1Char('/') + runningName;
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), running));
        QProcess zul;
        zul.start(running, {QStringLiteral("600")});
        QVERIFY(zul.waitForStarted());

        QStringList arguments = p.arguments().mid(0, 3);
        if (byProcessId)
            arguments << QString::number(zul.processId());
        QProcess quillon;
        quillon.setProcessEnvironment(p.environment());
        quillon.start(p.path(QStringLiteral("quillon")), arguments);
        QVERIFY(quillon.waitForStarted());
        if (waits) {
            // Still waiting after a few of its checks, the data untouched.
            QVERIFY(!quillon.waitForFinished(2500));
            QCOMPARE(treeOf(p.user()), before);
            zul.kill();
            QVERIFY(zul.waitForFinished(120000));
        }
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitCode(), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        zul.kill();
        zul.waitForFinished();
    }

    void givesUpWhenZulDoesNotEnd()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), elsewhere.path() + QStringLiteral("/zul")));
        QProcess zul;
        zul.start(elsewhere.path() + QStringLiteral("/zul"), {QStringLiteral("600")});
        QVERIFY(zul.waitForStarted());
        QCOMPARE(p.runQuillon(p.arguments().mid(0, 3) << QString::number(zul.processId()),
                              {QStringLiteral("QUILLON_TEST_WAIT_LIMIT_MS=1500")}),
                 3);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!p.zulStarted());
        zul.kill();
        zul.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestQuillon)
#include "tst_quillon.moc"
