// A process named by its identity mark: the mark runs only while that very process does,
// not another that got its id, not one of an earlier boot, not one that has ended.
#include "platform/cprocesslist.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <ctime>
#include <utility>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum MarkField
{
    BootIdField,
    PidField,
    StartTimeField,
};

// The fields of /proc/<pid>/stat from the state on (after the last ')'), read here and not
// through the class under test; the start time is field 22 of the line.
constexpr int kStatStartTime = 19;

QByteArray startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.value(kStatStartTime);
}

QByteArray bootId()
{
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
}

// Clock ticks since the boot, as the start times count them.
qint64 ticksSinceBoot()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 hz = ::sysconf(_SC_CLK_TCK);
    constexpr qint64 kNanoseconds = 1000000000;
    return qint64(now.tv_sec) * hz + qint64(now.tv_nsec) / (kNanoseconds / hz);
}

// A child that runs until its pipe closes (end()); reaped at the latest at the end.
struct WaitingChild
{
    pid_t pid = -1;
    int gate = -1;

    bool start()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        pid = ::fork();
        if (pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
        if (pid == 0) {
            ::close(ends[1]);
            char byte = 0;
            while (::read(ends[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ends[0]);
        gate = ends[1];
        return true;
    }
    void end()
    {
        if (gate >= 0)
            ::close(std::exchange(gate, -1));
    }
    ~WaitingChild()
    {
        end();
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
    }
};

} // namespace

class TestProcessList : public QObject
{
    Q_OBJECT

private slots:
    // The mark of this process, and marks that differ from it in one field: of another
    // start time, another boot, a running process of another id (started later), an id no
    // process can have.
    void markOfThisProcess_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value"); // what the field becomes: "later" one tick after its
                                            // start, "child" a running child's id, "free" pid_max
        QTest::addColumn<bool>("runs");
        QTest::newRow("as it is") << -1 << QString() << true;
        QTest::newRow("its id with another start time") << int(StartTimeField) << "later" << false;
        QTest::newRow("its id and start time of another boot")
            << int(BootIdField) << "00000000-0000-0000-0000-000000000000" << false;
        QTest::newRow("another id with its start time") << int(PidField) << "child" << false;
        QTest::newRow("an id no process has with its start time") << int(PidField) << "free" << false;
        QTest::newRow("no id") << int(PidField) << "0" << false;
        QTest::newRow("empty mark") << -2 << QString() << false;
    }

    void markOfThisProcess()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, runs);
        const qint64 pid = QCoreApplication::applicationPid();
        const QByteArray started = startTimeOf(pid);
        QVERIFY(!started.isEmpty() && !bootId().isEmpty());
        QStringList fields{QString::fromLatin1(bootId()), QString::number(pid), QString::fromLatin1(started)};
        QCOMPARE(CProcessList::identity(pid), fields.join(QLatin1Char(':')));

        WaitingChild child;
        if (value == QLatin1String("child")) {
            // Started once this process's start tick has passed: its start time differs.
            while (ticksSinceBoot() <= started.toLongLong() + 1)
                QThread::msleep(1);
            QVERIFY(child.start());
            QVERIFY(startTimeOf(child.pid) != started);
            value = QString::number(child.pid);
        } else if (value == QLatin1String("later")) {
            value = QString::number(started.toLongLong() + 1);
        } else if (value == QLatin1String("free")) {
            QFile max(QStringLiteral("/proc/sys/kernel/pid_max"));
            QVERIFY(max.open(QIODevice::ReadOnly));
            value = QString::fromLatin1(max.readAll().trimmed());
        }
        if (field >= 0)
            fields[field] = value;
        const QString mark = field == -2 ? QString() : fields.join(QLatin1Char(':'));
        QCOMPARE(CProcessList::runs(mark), runs);
    }

    // A child that has ended and is not reaped yet (a zombie) no longer runs, though its
    // id and start time are still readable.
    void endedChildNoLongerRuns()
    {
        WaitingChild child;
        QVERIFY(child.start());
        const QString mark = CProcessList::identity(child.pid);
        QVERIFY(!mark.isEmpty());
        QVERIFY(CProcessList::runs(mark));
        QVERIFY(CProcessList::isRunning(child.pid));
        child.end();
        // Waits for its end and leaves it unreaped.
        siginfo_t info{};
        QCOMPARE(::waitid(P_PID, id_t(child.pid), &info, WEXITED | WNOWAIT), 0);
        QCOMPARE(info.si_pid, child.pid);
        QCOMPARE(CProcessList::identity(child.pid), mark);
        QVERIFY(!CProcessList::runs(mark));
        QVERIFY(!CProcessList::isRunning(child.pid));
        QCOMPARE(::waitpid(std::exchange(child.pid, -1), nullptr, 0), info.si_pid);
        QVERIFY(!CProcessList::runs(mark));
    }
};

QTEST_GUILESS_MAIN(TestProcessList)
#include "tst_processlist.moc"
