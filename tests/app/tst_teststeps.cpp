/*
 * Checks the test script's step table against itself and against the program. A step command is
 * split into a verb, an argument, a target and a value. Each usage line must name a step that is
 * registered with a handler, and registering a second time must change nothing. The waittoast
 * handler takes each recorded toast only once. The program's `--test-steps` output must equal the
 * table and the block quoted in docs/test-hooks.md. initTestCase registers the steps before any
 * test, and the toast test registers them again after it turns on toast recording.
 */
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QPropertyAnimation>

#include "app/ctesthooks.h"
#include "mainwindow/cteststeps.h"
#include "widgets/fancymessagebox.h"

// The test script's steps: one table, printed by `zul --test-steps` and quoted by docs/test-hooks.md.
class TestTestSteps : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so find and usage see the registered table in each of them.
    void initTestCase() { CTestHooks().registerSteps(); }

    // In "type Name#1=a=b c" the verb ends at the first blank, the target ends at the first '='
    // and the value keeps the later '=' and blanks. Without an '=', the target is the whole
    // argument and the value is empty. The argument loses its trailing blank, and words(1) keeps
    // the inner double blank of the rest.
    void stepArgumentsParsedOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("second"); // word 1 onwards

        QTest::newRow("no argument") << "close"
                                     << "close"
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("target and value") << "type Name#1=a=b c"
                                          << "type"
                                          << "Name#1=a=b c"
                                          << "Name#1"
                                          << "a=b c"
                                          << "c";
        QTest::newRow("words") << "raisealarm 0 2 1  Gate IPC "
                               << "raisealarm"
                               << "0 2 1  Gate IPC"
                               << "0 2 1  Gate IPC"
                               << ""
                               << "2 1  Gate IPC";
    }

    void stepArgumentsParsedOnce()
    {
        QFETCH(QString, command);
        // One parsed call supplies all the parts, so the handlers need not split the line again.
        const TestStepCall call(command);
        QTEST(call.verb, "verb");
        QTEST(call.argument, "argument");
        QTEST(call.target, "target");
        QTEST(call.value, "value");
        QTEST(call.words(1), "second");
    }

    void everyStepHasItsUsage()
    {
        const QStringList lines = CTestSteps::usage().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // More than 40 lines guards against a table that has lost most of its rows.
        QVERIFY(lines.size() > 40);
        for (const QString &line : lines) {
            // A usage line starts with its verb, followed by a blank or a ':', and both sections
            // cut there.
            const QString verb = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
            const TestStep *step = CTestSteps::find(verb);
            QVERIFY2(step && step->handler, qPrintable(line));
        }
        // A step that an older copy of the list left out.
        QVERIFY(CTestSteps::find(QStringLiteral("waittrees")));
        // A second registration renews the rows instead of adding them again.
        const QString before = CTestSteps::usage();
        CTestHooks().registerSteps();
        QCOMPARE(CTestSteps::usage(), before);
    }

    // waittoast matches a toast shown since the start, also one that faded before the step
    // ran (as on a busy machine), and each toast once: a text shown again is waited for anew.
    void waittoastSeesEachToastShownOnce()
    {
        qputenv("ZUL_TEST_SCRIPT", "waittoast");
        const CTestHooks hooks;
        // Recording starts before any toast is shown, so the step also knows toasts that faded
        // before it ran.
        hooks.recordToasts();
        hooks.registerSteps();
        const TestStep *step = CTestSteps::find(QStringLiteral("waittoast"));
        QVERIFY(step);
        // Calls the registered handler directly with a parsed call; true means a recorded, not yet
        // used toast matched.
        const auto waittoast = [step](const QString &text) {
            return step->handler(TestStepCall(QStringLiteral("waittoast ") + text));
        };
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(toast);
        // The toast's fade animation; setting it to its end finishes the fade at once instead of
        // waiting for it.
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        // Shown and at once faded and hidden, before the step runs.
        const auto shownAndGone = [toast, fade](const QString &text) {
            FancyMessageBox::showMessage(text);
            const bool shown = toast->isVisible();
            fade->setCurrentTime(fade->duration());
            return shown && !toast->isVisible();
        };

        // With nothing shown yet there is no match; after one showing there is one match and then
        // none, because each toast is used once.
        QVERIFY(!waittoast(QStringLiteral("Saved")));
        QVERIFY(shownAndGone(QStringLiteral("Saved")));
        QVERIFY(waittoast(QStringLiteral("Saved")));
        QVERIFY(!waittoast(QStringLiteral("Saved")));
        // Whole or by its first line, in the order shown.
        QVERIFY(shownAndGone(QStringLiteral("Not saved\nThe disk is full.")));
        QVERIFY(shownAndGone(QStringLiteral("Saved")));
        // Only the whole text or its first line matches, so the second line "The disk is full."
        // fails while "Not saved" matches.
        QVERIFY(!waittoast(QStringLiteral("The disk is full.")));
        QVERIFY(waittoast(QStringLiteral("Not saved")));
        QVERIFY(waittoast(QStringLiteral("Saved")));
        // A match passes over the toasts before it.
        QVERIFY(shownAndGone(QStringLiteral("First")));
        QVERIFY(shownAndGone(QStringLiteral("Second")));
        QVERIFY(waittoast(QStringLiteral("Second")));
        // The match on "Second" used up "First" as well, since "First" was shown before it.
        QVERIFY(!waittoast(QStringLiteral("First")));
        // The toast that still shows.
        FancyMessageBox::showMessage(QStringLiteral("Showing"));
        QVERIFY(toast->isVisible());
        // A toast that is still visible matches as well, and also only once.
        QVERIFY(waittoast(QStringLiteral("Showing")));
        QVERIFY(!waittoast(QStringLiteral("Showing")));
        // Finishing the fade and removing the single toast instance leave no toast behind for
        // later tests.
        fade->setCurrentTime(fade->duration());
        FancyMessageBox::UnInstance();
    }

    void programPrintsWhatTheReadmeQuotes()
    {
        QProcess zul;
        // The built program prints the usage table with --test-steps and must exit with 0.
        zul.start(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/zul"),
                  {QStringLiteral("--test-steps")});
        QVERIFY(zul.waitForFinished(60000));
        QCOMPARE(zul.exitCode(), 0);
        const QString printed = QString::fromUtf8(zul.readAllStandardOutput());
        QCOMPARE(printed, CTestSteps::usage());

        QFile readme(qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/docs/test-hooks.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(readme.readAll());
        const QString opening = QStringLiteral("`zul --test-steps` prints the steps");
        // The opening sentence must occur exactly once, so the block found after it is the only
        // one.
        QCOMPARE(text.count(opening), 1);
        // The block starts after the first "```text\n" following the opening (eight characters)
        // and ends at the next fence. A missing fence makes indexOf return -1 and start 7, which
        // the start > 8 check rejects.
        const qsizetype start = text.indexOf(QStringLiteral("```text\n"), text.indexOf(opening)) + 8;
        const qsizetype end = text.indexOf(QStringLiteral("```"), start);
        QVERIFY(start > 8 && end > start);
        QCOMPARE(text.mid(start, end - start), printed);
    }
};

QTEST_MAIN(TestTestSteps)
#include "tst_teststeps.moc"
