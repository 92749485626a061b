// The library clock: simulated time, scheduled tasks and the "pyx-clock" thread.
// In real time the thread runs tasks when they fall due; with the manual clock
// tasks run only inside advance(), in due-time order.
#ifndef CPYXCLOCK_H
#define CPYXCLOCK_H

#include "cpyxthreadcontrol.h"

#include <QDateTime>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class CPyxClock
{
public:
    using Task = std::function<void()>;

    CPyxClock();
    ~CPyxClock();

    void start();
    void stop();

    // Milliseconds of simulated time since start.
    int64_t nowMs() const;
    // Simulated wall-clock time, seconds since 1970.
    int64_t wallSeconds() const;
    void setWallSeconds(int64_t secondsSince1970);

    // Runs task after delayMs of simulated time; equal due times keep their order.
    void schedule(int64_t delayMs, Task task);
    void cancelAll();

    void setManual(bool on);
    bool isManual() const;
    // Manual clock: moves on and runs everything that falls due, in time order.
    void advance(int64_t ms);
    // Waits until no task is due now and none is running (runs them itself with the manual clock).
    bool settle(std::chrono::steady_clock::time_point deadline);

private:
    struct Key
    {
        int64_t due;
        uint64_t seq;
        bool operator<(const Key &o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };

    void run();
    int64_t nowLocked() const;
    bool popDue(int64_t limit, Task *task, int64_t *due);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<Key, Task> m_tasks;
    uint64_t m_seq = 0;
    bool m_manual = false;
    int64_t m_manualNow = 0;
    int64_t m_offset = 0; // real-time clock: elapsed + offset
    std::chrono::steady_clock::time_point m_origin;
    int64_t m_wallBase = 0; // wall seconds at m_wallAt (0: follow the system clock)
    int64_t m_wallAt = 0;
    int m_running = 0;
    std::thread::id m_manualRunner;
    CPyxThreadControl m_control;
};

#endif // CPYXCLOCK_H
