// The program's debug messages are off unless QT_LOGGING_RULES asks for them.
#include "core/corelog.h"

#include <QtTest>

class TestLogRules : public QObject
{
    Q_OBJECT

private slots:
    void debugOffUnlessAsked()
    {
        quietDebugByDefault();
        const QLoggingCategory widgets("zul.widgets.mainback");
        const QLoggingCategory asked("zul.devices");
        QVERIFY(!widgets.isDebugEnabled());
        QVERIFY(widgets.isWarningEnabled());
        QVERIFY(!lcCore().isDebugEnabled());
        QVERIFY(lcCore().isInfoEnabled());
        // Set in main before the application object: the environment's rule wins.
        QVERIFY(asked.isDebugEnabled());
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_LOGGING_RULES", "zul.devices.debug=true");
    QCoreApplication app(argc, argv);
    TestLogRules test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logrules.moc"
