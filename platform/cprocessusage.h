#ifndef CPROCESSUSAGE_H
#define CPROCESSUSAGE_H

#include <QString>

#include <cstdint>

// Processor and memory figures of the running program and of the machine, read
// from /proc (or from a folder laid out like it, for recorded samples).
class CProcessUsage
{
public:
    explicit CProcessUsage(const QString &procRoot = QStringLiteral("/proc"));
    virtual ~CProcessUsage() = default;

    // Processor time used by this process (user + system) in milliseconds; -1 on failure.
    virtual int64_t processCpuMs() const;
    // The machine's idle (idle + I/O wait) and total time in clock ticks; false on failure.
    virtual bool systemTimes(uint64_t *idle, uint64_t *total) const;
    // Online processors (the "cpuN" lines of the statistics); at least 1.
    virtual int processorCount() const;
    // Resident memory of this process in bytes; -1 on failure.
    virtual int64_t residentBytes() const;
    // A monotonic clock in milliseconds.
    virtual int64_t monotonicMs() const;

    QString procRoot() const { return m_root; }

private:
    QString m_root;
};

#endif // CPROCESSUSAGE_H
