#include <QtTest>

#include <QFile>
#include <QProcess>

#include "app/ctesthooks.h"
#include "mainwindow/cteststeps.h"

// The test script's steps: one table, printed by `zul --test-steps` and quoted by docs/test-hooks.md.
class TestTestSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CTestHooks().registerSteps(); }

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
        QVERIFY(lines.size() > 40);
        for (const QString &line : lines) {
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

    void programPrintsWhatTheReadmeQuotes()
    {
        QProcess zul;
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
        QCOMPARE(text.count(opening), 1);
        const qsizetype start = text.indexOf(QStringLiteral("```text\n"), text.indexOf(opening)) + 8;
        const qsizetype end = text.indexOf(QStringLiteral("```"), start);
        QVERIFY(start > 8 && end > start);
        QCOMPARE(text.mid(start, end - start), printed);
    }
};

QTEST_MAIN(TestTestSteps)
#include "tst_teststeps.moc"
