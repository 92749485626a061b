// The processor and memory corner display: recorded /proc samples give the
// texts and colours; over the real /proc it shows this process's own figures.
#include "liveview/csystemstate.h"
#include "platform/cprocessusage.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// /proc samples written into a folder, with a clock the test sets.
class RecordedUsage : public CProcessUsage
{
public:
    // The root folder stands in for /proc; the base class reads stat, self/stat and self/status
    // below it.
    explicit RecordedUsage(const QString &root)
        : CProcessUsage(root)
    {
    }
    // The test sets elapsed time through now, so percentages depend only on the written tick
    // counts.
    int64_t monotonicMs() const override { return now; }
    int64_t now = 1000;
};

struct Sample
{
    int64_t atMs;
    // For example, 140 is written as 70 user and 70 system ticks.
    qint64 processTicks; // user + system, 100 per second
    int processors;
    quint64 idle;  // idle + iowait, in ticks
    quint64 total; // all fields, in ticks
    qint64 rssKb;  // -1: no VmRSS line
};

// QVERIFY returns from this void function on failure, so an unopenable file leaves the text
// unwritten.
void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void record(const QString &root, const Sample &s)
{
    // A command name with blanks and parentheses, as the kernel writes it.
    const qint64 user = s.processTicks / 2;
    // Fields 14 and 15 after the parenthesised name carry user and system ticks.
    write(root + "/self/stat",
          QStringLiteral("4242 (zul (live) x) S 1 4242 4242 0 -1 4194304 100 0 0 0 %1 %2 0 0 20 0 9 0\n")
              .arg(user)
              .arg(s.processTicks - user)
              .toLatin1());
    // user nice system idle iowait irq softirq steal guest guest_nice
    const quint64 busy = s.total - s.idle;
    // The busy ticks are split between user and system, and the idle ticks between idle and
    // iowait; the parts add back up, so 1150 idle becomes 863 idle plus 287 iowait.
    QByteArray stat = QStringLiteral("cpu  %1 0 %2 %3 %4 0 0 0 77 0\n")
                          .arg(busy / 2)
                          .arg(busy - busy / 2)
                          .arg(s.idle - s.idle / 4)
                          .arg(s.idle / 4)
                          .toLatin1();
    // One cpuN line per processor, with constant figures, so only the count differs between
    // samples.
    for (int k = 0; k < s.processors; ++k)
        stat += QStringLiteral("cpu%1 1 0 1 1 0 0 0 0 0 0\n").arg(k).toLatin1();
    // A trailing line that is not about the processor, placed after the cpu lines.
    stat += "intr 1 2 3\n";
    write(root + "/stat", stat);
    // With rssKb below zero, status has no VmRSS line at all.
    write(root + "/self/status",
          s.rssKb < 0 ? QByteArray("Name:\tzul\n")
                      : QStringLiteral("Name:\tzul\nVmRSS:\t  %1 kB\nThreads:\t9\n").arg(s.rssKb).toLatin1());
}

bool isRed(const QLabel *label)
{
    // Red is exactly 255,0,0 in the label's WindowText role.
    return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

} // namespace

// QTest::addColumn and QFETCH need Sample registered as a metatype.
Q_DECLARE_METATYPE(Sample)

class TestSystemState : public QObject
{
    Q_OBJECT

private slots:
    void recordedSamples_data();
    void recordedSamples();
    void firstRefreshAndFailures();
    void realProcShowsOwnFigures();
};

void TestSystemState::recordedSamples_data()
{
    QTest::addColumn<Sample>("before");
    QTest::addColumn<Sample>("after");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("programRed");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("machineRed");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("memoryRed");

    // 400 ms of processor time in 800 ms on 4 processors: 50 / 4 = 12.
    QTest::newRow("quarter machine") << Sample{1000, 100, 4, 1000, 2000, 2048}
                                     << Sample{1800, 140, 4, 1150, 2200, 2048} << "   12%" << false
                                     << "   25%" << false << "   2MB" << false;
    // Each threshold is tested at its edge: 90 ticks in 1000 ms on one processor is 90% and red,
    // while 11 idle of 100 gives 89% busy in black.
    QTest::newRow("90 is red, 89 black, 1024 MB red")
        << Sample{1000, 0, 1, 0, 0, 0} << Sample{2000, 90, 1, 11, 100, 1024 * 1024} << "   90%" << true
        << "   89%" << false << "   1024MB" << true;
    // 178 ticks over 1000 ms on 2 processors gives 89%; 1048575 kB divided by 1024 is 1023.999 and
    // is truncated.
    QTest::newRow("1023.9 MB is 1023 in black; idle as large as the total gives 0")
        << Sample{1000, 0, 2, 100, 200, 0} << Sample{2000, 178, 2, 300, 400, 1048575} << "   89%" << false
        << "   0%" << false << "   1023MB" << false;
    // The differences are 272 idle of 544 total, which is 50%, even though both samples exceed 32
    // bits; 50 ticks in 500 ms is 100%.
    QTest::newRow("counts beyond 32 bits") << Sample{1000, 0, 1, 0xFFFFFF00ull, 0x1FFFFFE00ull, 100}
                                           << Sample{1500, 50, 1, 0x100000010ull, 0x200000020ull, 100}
                                           << "   100%" << true << "   50%" << false << "   0MB" << false;
    // 50 ticks in 100 ms on one processor would be 500%, which is expected as 0%.
    QTest::newRow("a share above 100 shows 0")
        << Sample{1000, 0, 1, 0, 100, 1} << Sample{1100, 50, 1, 50, 200, 1} << "   0%" << false << "   50%"
        << false << "   0MB" << false;
}

void TestSystemState::recordedSamples()
{
    QFETCH(Sample, before);
    QFETCH(Sample, after);
    QTemporaryDir dir;
    record(dir.path(), before);
    auto *usage = new RecordedUsage(dir.path());
    usage->now = before.atMs;
    CSystemState state(nullptr, usage);
    state.refresh(); // against the same sample: no time passed, nothing changes
    record(dir.path(), after);
    usage->now = after.atMs;
    state.refresh();

    // The labels are found by object name, so the display must keep these names.
    auto *program = state.findChild<QLabel *>(QStringLiteral("ProgramCpuValue"));
    auto *machine = state.findChild<QLabel *>(QStringLiteral("MachineCpuValue"));
    auto *memory = state.findChild<QLabel *>(QStringLiteral("MemoryValue"));
    QTEST(program->text(), "program");
    QTEST(isRed(program), "programRed");
    QTEST(machine->text(), "machine");
    QTEST(isRed(machine), "machineRed");
    QTEST(memory->text(), "memory");
    QTEST(isRed(memory), "memoryRed");
}

void TestSystemState::firstRefreshAndFailures()
{
    QTemporaryDir dir;
    record(dir.path(), {1000, 100, 1, 0, 100, 512});
    auto *usage = new RecordedUsage(dir.path());
    CSystemState state(nullptr, usage);
    auto *program = state.findChild<QLabel *>(QStringLiteral("ProgramCpuValue"));
    auto *machine = state.findChild<QLabel *>(QStringLiteral("MachineCpuValue"));
    auto *memory = state.findChild<QLabel *>(QStringLiteral("MemoryValue"));
    // The display is expected at a fixed 210 by 65 size.
    QCOMPARE(state.size(), QSize(210, 65));

    // The first refresh measures the whole life of the process: 1000 ms in 800 ms.
    usage->now = 1800;
    record(dir.path(), {1800, 100, 1, 40, 200, 512});
    state.refresh();
    QCOMPARE(program->text(), QStringLiteral("   0%"));
    // The 60% equals the change from the sample written before construction: 40 of 100 ticks idle,
    // so 60 busy.
    QCOMPARE(machine->text(), QStringLiteral("   60%"));

    // Unreadable figures keep the processor texts and clear the memory text.
    QFile::remove(dir.path() + "/self/stat");
    QFile::remove(dir.path() + "/stat");
    // status stays readable but has no VmRSS line.
    write(dir.path() + "/self/status", "Name:\tzul\n");
    usage->now = 2600;
    state.refresh();
    QCOMPARE(program->text(), QStringLiteral("   0%"));
    QCOMPARE(machine->text(), QStringLiteral("   60%"));
    QCOMPARE(memory->text(), QString());
}

void TestSystemState::realProcShowsOwnFigures()
{
    CSystemState state;
    // Filling with 1 writes every page, so the 64 MB becomes resident.
    QVector<char> ballast(64 << 20, 1); // this process's memory rises by 64 MB
    state.refresh();
    CProcessUsage own;
    // The expected figure is taken after the refresh, from a second reader of the real /proc.
    const qint64 expectedMb = own.residentBytes() >> 20;
    QVERIFY(expectedMb >= 64);
    const QString memory = state.findChild<QLabel *>(QStringLiteral("MemoryValue"))->text();
    // chopped(2) removes the MB unit; a 2 MB tolerance allows the memory to change between the two
    // readings.
    QVERIFY2(qAbs(memory.trimmed().chopped(2).toLongLong() - expectedMb) <= 2, qPrintable(memory));
    QVERIFY(state.findChild<QLabel *>(QStringLiteral("MachineCpuValue"))->text().endsWith(QLatin1Char('%')));
    // Reading the buffer after the measurements keeps it in use until they are done.
    QVERIFY(ballast.at(12345) == 1);
}

QTEST_MAIN(TestSystemState)
#include "tst_systemstate.moc"
