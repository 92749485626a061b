/*
 * Checks the Record Plan page CKalendoWidget against run states written under Kalendo/RunStatus in
 * the main ini file. The page polls that key, so each check waits with QTRY until the label, the
 * running flag, the run button's stylesheet picture and the enabled state of the tabs follow it.
 * For starting, a shell script named Kalendo is written into the fixture's program folder; it
 * records the arguments it gets and then writes a run state into the same ini. This shows both
 * what the page passed and how it reacts to the reported state. init clears settings and deletes
 * the script and its output, so each test starts from "not started".
 */
#include "kalendofixture.h"

#include "core/cinifile.h"
#include "schedule/ckalendowidget.h"

#include "tests/programinstall.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

// The Record Plan console: the run-state table (texts, button look, enabled tabs) as the
// poll reads it, and Kalendo started with the user's credentials and asked to stop,
// against a stand-in Kalendo that records its arguments and reports a run state.
class TestKalendoConsole : public QObject
{
    Q_OBJECT

    KalendoFixture f;

    static void setRunState(int value)
    {
        // The value is written to the file itself and synced, so the page's next poll reads it
        // from disk.
        CIniFile ini(CMainIni::configFilePath());
        ini.setValue(QStringLiteral("Kalendo/RunStatus"), value);
        ini.sync();
    }
    static int runState()
    {
        // Gives -1 when the key is absent, which no test row uses as a real state.
        return CIniFile(CMainIni::configFilePath()).intValue(QStringLiteral("Kalendo/RunStatus"), -1);
    }

    static QString runLabel(CKalendoWidget &page)
    {
        return page.findChild<QLabel *>(QStringLiteral("KalendoRunLabel"))->text();
    }
    // The picture the run button shows when the mouse is not over it.
    static QString buttonPicture(CKalendoWidget &page)
    {
        const QString sheet = page.runButton()->styleSheet();
        // Takes the name between "/icons/" and the next dot; 7 is the length of "/icons/". For
        // example "url(:/icons/Status_On.png)" gives at+7 at 'S', and the length runs up to the
        // '.', giving "Status_On".
        const int at = sheet.indexOf(QLatin1String("/icons/"));
        return sheet.mid(at + 7, sheet.indexOf(QLatin1Char('.'), at) - at - 7);
    }

    QString standIn() const { return f.programFolder() + QStringLiteral("/Kalendo"); }
    QString argsFile() const { return f.programFolder() + QStringLiteral("/kalendo-args.txt"); }

    // A stand-in Kalendo: writes its arguments, one a line, then the run state reported.
    void writeStandIn(int reportedState)
    {
        // The arguments go to a .tmp file that is then renamed, so the QTRY wait on the args file
        // never reads it half written. The second printf replaces the whole config with a
        // [Kalendo] section that holds the given state.
        QVERIFY(installScript(
            standIn(), QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n"
                                      "printf '[Kalendo]\\nRunStatus=%2\\n' > \"%3\"\n")
                           .arg(argsFile())
                           .arg(reportedState)
                           .arg(CMainIni::configFilePath())
                           .toUtf8()));
    }

private slots:
    void initTestCase() { f.init(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        f.clearSettings();
        QFile::remove(standIn());
        QFile::remove(argsFile());
    }

    // State 8 has no row, 9 counts as running although its text says not started, and a missing
    // key reads the same as 0.
    void runStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::newRow("0") << 0 << "Run status is not started" << false;
        QTest::newRow("1") << 1 << "Run status start" << true;
        QTest::newRow("2") << 2 << "Run status logging in" << true;
        QTest::newRow("3") << 3 << "Run status login failed" << true;
        QTest::newRow("4") << 4 << "Run status is running(no power)" << true;
        QTest::newRow("5") << 5 << "Run status is running" << true;
        QTest::newRow("6") << 6 << "Run status is stopping" << true;
        QTest::newRow("7") << 7 << "Run status has stopped" << false;
        QTest::newRow("9") << 9 << "Record function is not started" << true;
        QTest::newRow("no key") << -1 << "Run status is not started" << false;
    }

    void runStates()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, running);
        // A state of -1 leaves the key unset, for the "no key" row.
        if (state >= 0)
            setRunState(state);
        CKalendoWidget page;
        page.show();
        QTRY_COMPARE(runLabel(page), text);
        QTRY_COMPARE(page.isRunning(), running);
        QCOMPARE(buttonPicture(page), running ? QStringLiteral("Status_On") : QStringLiteral("Status_Off"));
        // While Kalendo runs, the settings tabs and their pages are locked.
        QCOMPARE(page.tabs()->isEnabled(), !running);
        QCOMPARE(page.tabs()->widget(0)->isEnabled(), !running);
        QCOMPARE(page.tabs()->count(), 4);
        QCOMPARE(page.tabs()->tabText(3), QStringLiteral("Version"));
    }

    void startAndStop()
    {
        writeStandIn(5);
        CKalendoWidget page;
        page.show();
        QTRY_COMPARE(runLabel(page), QStringLiteral("Run status is not started"));
        page.runButton()->click();
        // The flag is set by the click itself, before any poll has seen a run state.
        QVERIFY(page.isRunning());
        QTRY_VERIFY(QFile::exists(argsFile()));
        QFile args(argsFile());
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The user name and the fixture's admin password arrive as two separate arguments, one per
        // line.
        QCOMPARE(args.readAll(), QByteArray("admin\n") + kAdminPassword + "\n");
        QTRY_COMPARE(runLabel(page), QStringLiteral("Run status is running"));
        QVERIFY(!page.tabs()->isEnabled());

        // Stop: 7 is written and the tabs come back.
        page.runButton()->click();
        // A plain QCOMPARE is used, so 7 must already be in the file when click() returns, not
        // only after a poll.
        QCOMPARE(runState(), 7);
        QTRY_COMPARE(runLabel(page), QStringLiteral("Run status has stopped"));
        QVERIFY(!page.isRunning());
        QVERIFY(page.tabs()->isEnabled());
    }

    void failedStartIsTurnedOffByThePoll()
    {
        // No program: the click turns the flag on, the next poll off again.
        CKalendoWidget page;
        page.show();
        QTRY_COMPARE(runLabel(page), QStringLiteral("Run status is not started"));
        // No script exists in the program folder, so nothing can write a run state.
        page.runButton()->click();
        QVERIFY(page.isRunning());
        // The poll still reads "not started" and clears the flag the click had set.
        QTRY_VERIFY(!page.isRunning());
        QVERIFY(page.tabs()->isEnabled());
        QVERIFY(!QFile::exists(argsFile()));
    }

    void versionTab()
    {
        CKalendoWidget page;
        const AppVersionRecord &kalendo = CAppVersionInfo::Instance()->kalendoInfo();
        // The Version tab copies its texts from CAppVersionInfo's Kalendo record; the channel
        // count is the fixed text "36".
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelName2"))->text(), kalendo.appName);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelVersion2"))->text(), kalendo.version);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("labelMaxSupportChannels2"))->text(),
                 QStringLiteral("36"));
    }
};

QTEST_MAIN(TestKalendoConsole)
#include "tst_kalendoconsole.moc"
