// A process named by its identity mark: the mark runs only while that very process does,
// not another that got its id, not one of an earlier boot, not one that has ended.
#include "platform/cprocesslist.h"

#include <QCoreApplication>
#include <QtTest>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The mark with one of its three fields ("<boot id>:<pid>:<start time>") changed.
QString processMarkWith(const QString &mark, int field, const QString &value)
{
    QStringList fields = mark.split(QLatin1Char(':'));
    fields[field] = value;
    return fields.join(QLatin1Char(':'));
}

enum MarkField
{
    BootIdField,
    PidField,
    StartTimeField,
};

} // namespace

class TestProcessList : public QObject
{
    Q_OBJECT

private slots:
    void markOfThisProcess_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value"); // what the field becomes; "+1" adds one to it
        QTest::addColumn<bool>("runs");
        QTest::newRow("as it is") << -1 << QString() << true;
        QTest::newRow("its id with another start time") << int(StartTimeField) << "+1" << false;
        QTest::newRow("its id and start time of another boot")
            << int(BootIdField) << "00000000-0000-0000-0000-000000000000" << false;
        QTest::newRow("another id with its start time") << int(PidField) << "+1" << false;
        QTest::newRow("no id") << int(PidField) << "0" << false;
        QTest::newRow("empty mark") << -2 << QString() << false;
    }

    void markOfThisProcess()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, runs);
        const QString own = CProcessList::identity(QCoreApplication::applicationPid());
        const QStringList fields = own.split(QLatin1Char(':'));
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(PidField), QString::number(QCoreApplication::applicationPid()));
        QVERIFY(!fields.at(BootIdField).isEmpty() && !fields.at(StartTimeField).isEmpty());
        QString mark = field == -2 ? QString() : own;
        if (field >= 0)
            mark = processMarkWith(
                own, field,
                value == QLatin1String("+1") ? QString::number(fields.at(field).toLongLong() + 1) : value);
        QCOMPARE(CProcessList::runs(mark), runs);
    }

    // A child that has ended and is not reaped yet (a zombie) no longer runs, though its
    // id and start time are still readable.
    void endedChildNoLongerRuns()
    {
        int gate[2];
        QCOMPARE(::pipe(gate), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Runs until the test closes its end of the pipe.
            ::close(gate[1]);
            char byte = 0;
            while (::read(gate[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(gate[0]);
        const QString mark = CProcessList::identity(child);
        QVERIFY(!mark.isEmpty());
        QVERIFY(CProcessList::runs(mark));
        QVERIFY(CProcessList::isRunning(child));
        ::close(gate[1]);
        // Waits for its end and leaves it unreaped.
        siginfo_t info{};
        QCOMPARE(::waitid(P_PID, id_t(child), &info, WEXITED | WNOWAIT), 0);
        QCOMPARE(info.si_pid, child);
        QCOMPARE(CProcessList::identity(child), mark);
        QVERIFY(!CProcessList::runs(mark));
        QVERIFY(!CProcessList::isRunning(child));
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        QVERIFY(!CProcessList::runs(mark));
    }
};

QTEST_GUILESS_MAIN(TestProcessList)
#include "tst_processlist.moc"
