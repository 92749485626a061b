// The benchmarks' shared helpers: processor times (the calling thread's, the library's
// threads') and waits in an event loop that sleeps while nothing is due, so that a
// benchmark's own waiting costs no processor time.
#ifndef BENCHTIMES_H
#define BENCHTIMES_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QString>
#include <QTimer>

#include <ctime>
#include <functional>
#include <unistd.h>

inline double threadSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Processor seconds of this process's threads named name (or, with prefix, whose name
// begins with it), from /proc.
inline double namedThreadSeconds(const QByteArray &name, bool prefix = false)
{
    double total = 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray threadName = comm.readAll().trimmed();
        if (prefix ? !threadName.startsWith(name) : threadName != name)
            continue;
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            total += double(fields[11].toLongLong() + fields[12].toLongLong()) / double(ticks);
    }
    return total;
}

// Processor seconds of the library's threads ("pyx-...").
inline double libraryThreadSeconds()
{
    return namedThreadSeconds("pyx-", true);
}

// Runs the event loop for ms milliseconds.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, checked every pollMs, or until limitMs have
// passed; whether done() held. (QCoreApplication::processEvents with a time limit never
// sleeps: it drops WaitForMoreEvents, so a loop around it spins.)
inline bool runUntil(const std::function<bool()> &done, int limitMs, int pollMs = 1)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(limitMs);
    bool held = false;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || deadline.hasExpired())
            loop.quit();
    });
    check.start(pollMs);
    loop.exec();
    return held;
}

#endif // BENCHTIMES_H
