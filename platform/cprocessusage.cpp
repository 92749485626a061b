/*
 * Reads processor and memory figures from files laid out like /proc under a root given at
 * construction. Each call reads its file afresh and keeps no state besides the root. All readers
 * are virtual, so a subclass can supply its own figures. monotonicMs uses the steady clock and not
 * the root.
 */
#include "platform/cprocessusage.h"

#include <QFile>
#include <QList>

#include <chrono>

#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which each reader below turns into its failure
    // value.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

int64_t ticksPerSecond()
{
    const long ticks = sysconf(_SC_CLK_TCK);
    // Falls back to 100 ticks per second when sysconf cannot tell.
    return ticks > 0 ? ticks : 100;
}

} // namespace

CProcessUsage::CProcessUsage(const QString &procRoot)
    : m_root(procRoot)
{
}

int64_t CProcessUsage::processCpuMs() const
{
    const QByteArray stat = readAll(m_root + QStringLiteral("/self/stat"));
    // The command name may hold blanks and parentheses: fields follow the last ')'.
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // fields[0] is the state (field 3); utime and stime are fields 14 and 15.
    if (fields.size() < 13)
        return -1;
    bool okUser = false;
    bool okSystem = false;
    const qulonglong user = fields.at(11).toULongLong(&okUser);
    const qulonglong system = fields.at(12).toULongLong(&okSystem);
    if (!okUser || !okSystem)
        return -1;
    // Ticks become milliseconds: 250 user plus 50 system ticks at 100 per second give 300 * 1000 /
    // 100 = 3000.
    return static_cast<int64_t>((user + system) * 1000 / ticksPerSecond());
}

bool CProcessUsage::systemTimes(uint64_t *idle, uint64_t *total) const
{
    const QByteArray stat = readAll(m_root + QStringLiteral("/stat"));
    const int end = stat.indexOf('\n');
    const QList<QByteArray> fields = stat.left(end < 0 ? stat.size() : end).simplified().split(' ');
    // Only the first, aggregate line counts; it must start with "cpu" and hold at least four
    // numbers.
    if (fields.size() < 5 || fields.at(0) != "cpu")
        return false;
    // user nice system idle iowait irq softirq steal; guest time is part of user.
    uint64_t sum = 0;
    uint64_t values[8] = {};
    // Up to eight numbers are summed, and any unparsable one fails the call; with only four,
    // iowait stays 0. For example, "cpu 100 0 50 800 50" gives idle 850 and total 1000.
    for (int i = 1; i < fields.size() && i <= 8; ++i) {
        bool ok = false;
        values[i - 1] = fields.at(i).toULongLong(&ok);
        if (!ok)
            return false;
        sum += values[i - 1];
    }
    *idle = values[3] + values[4];
    *total = sum;
    return true;
}

int CProcessUsage::processorCount() const
{
    const QByteArray stat = readAll(m_root + QStringLiteral("/stat"));
    int count = 0;
    // The aggregate "cpu " line is skipped because its fourth character is a blank, so only
    // "cpu0", "cpu1" and so on count.
    for (const QByteArray &line : stat.split('\n'))
        if (line.startsWith("cpu") && line.size() > 3 && line.at(3) >= '0' && line.at(3) <= '9')
            ++count;
    return count > 0 ? count : 1;
}

int64_t CProcessUsage::residentBytes() const
{
    const QByteArray status = readAll(m_root + QStringLiteral("/self/status"));
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("VmRSS:"))
            continue;
        const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
        bool ok = false;
        const qlonglong kilobytes = parts.value(0).toLongLong(&ok);
        // "VmRSS:    2048 kB" gives 2048 * 1024 = 2097152 bytes; the first VmRSS line decides, and
        // a bad number gives -1.
        return ok && kilobytes >= 0 ? kilobytes * 1024 : -1;
    }
    return -1;
}

int64_t CProcessUsage::monotonicMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
