// The program's debug messages are off unless QT_LOGGING_RULES asks for them.
#include "core/corelog.h"

#include <QtTest>

namespace {

QStringList s_messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_messages.append(text);
}

} // namespace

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

    // The program's own messages show a name's control, direction and line break characters
    // as their escapes; Qt's messages go on as they are.
    void ownMessagesShowNamesVisibly()
    {
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        showMessagesVisibly();
        const QString name = QStringLiteral("a\u001b[2J\u202Eb\nc");
        qCWarning(lcCore).noquote() << name;
        const QLoggingCategory qt("qt.core.names");
        qCWarning(qt).noquote() << name;
        qInstallMessageHandler(before);
        QCOMPARE(s_messages, QStringList({QStringLiteral("a\\u001b[2J\\u202eb\\nc"), name}));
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
