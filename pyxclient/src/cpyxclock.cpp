/*
 * Keeps a millisecond clock and runs scheduled tasks against it. The clock either follows
 * steady_clock plus an offset or, in manual mode, stands still at a value that only advance moves;
 * a wall clock in seconds is derived from it. Tasks wait in a map ordered by due time and then by
 * sequence number. schedule adds a task under m_lock and wakes the "pyx-clock" thread, which in
 * real time pops each due task and runs it with the lock released. In manual mode the thread only
 * waits, and advance runs due tasks on the caller's thread; m_running and m_idle let settle wait
 * until nothing is due or running.
 */
#include "cpyxclock.h"

#include "cpyxjournal.h"

#include <pthread.h>

CPyxClock::CPyxClock()
    : m_origin(std::chrono::steady_clock::now())
    , m_control(m_lock, m_wake)
{
}

CPyxClock::~CPyxClock()
{
    stop();
}

void CPyxClock::start()
{
    m_control.start([this] { run(); });
}

void CPyxClock::stop()
{
    m_control.stop([this] { m_tasks.clear(); });
}

int64_t CPyxClock::nowLocked() const
{
    // In manual mode time is exactly the stored value; otherwise it is steady time since
    // construction plus the offset left by the last switch out of manual mode.
    if (m_manual)
        return m_manualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_origin)
               .count()
           + m_offset;
}

int64_t CPyxClock::nowMs() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return nowLocked();
}

int64_t CPyxClock::wallSeconds() const
{
    std::lock_guard<std::mutex> g(m_lock);
    // With no base set and real time running, the system clock is used. Otherwise the base plus
    // the seconds elapsed since it was set: base 1000 set at 5000 ms, read at 8500 ms, gives 1003.
    if (m_wallBase == 0 && !m_manual)
        return QDateTime::currentSecsSinceEpoch();
    return m_wallBase + (nowLocked() - m_wallAt) / 1000;
}

void CPyxClock::setWallSeconds(int64_t secondsSince1970)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_wallBase = secondsSince1970;
    m_wallAt = nowLocked();
}

void CPyxClock::schedule(int64_t delayMs, Task task)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_control.stopping())
            return;
        // A negative delay is clamped to 0, so the task is due now. The rising m_seq keeps tasks
        // with equal due times in the order they were scheduled.
        m_tasks.emplace(Key{nowLocked() + std::max<int64_t>(0, delayMs), ++m_seq}, std::move(task));
    }
    m_wake.notify_all();
}

void CPyxClock::cancelAll()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_tasks.clear();
}

void CPyxClock::setManual(bool on)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (on == m_manual)
            return;
        const int64_t now = nowLocked();
        if (on) {
            // The wall clock freezes with the simulated clock.
            if (m_wallBase == 0) {
                m_wallBase = QDateTime::currentSecsSinceEpoch();
                m_wallAt = now;
            }
            // The simulated clock starts from the current real-time value, so time does not jump
            // when switching modes.
            m_manualNow = now;
            m_manual = true;
        } else {
            m_manual = false;
            const int64_t realNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - m_origin)
                                        .count();
            // The offset is chosen so real time carries on from the simulated value: simulated
            // 10000 ms against 4000 ms of steady time gives an offset of 6000.
            m_offset = now - realNow;
        }
    }
    m_wake.notify_all();
}

bool CPyxClock::isManual() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_manual;
}

bool CPyxClock::popDue(int64_t limit, Task *task, int64_t *due)
{
    // Only the earliest task is looked at; the map's order makes it the next one to fall due.
    if (m_tasks.empty() || m_tasks.begin()->first.due > limit)
        return false;
    auto it = m_tasks.begin();
    *due = it->first.due;
    *task = std::move(it->second);
    m_tasks.erase(it);
    return true;
}

void CPyxClock::advance(int64_t ms)
{
    std::unique_lock<std::mutex> g(m_lock);
    if (!m_manual)
        return;
    const int64_t target = m_manualNow + std::max<int64_t>(0, ms);
    Task task;
    int64_t due = 0;
    // Each task runs with the clock set to its own due time, and the lock is released while it
    // runs so the task can call schedule. Tasks it schedules within the target are picked up by
    // this same loop.
    while (popDue(target, &task, &due)) {
        m_manualNow = std::max(m_manualNow, due);
        ++m_running;
        g.unlock();
        task();
        task = nullptr;
        g.lock();
        --m_running;
    }
    // The clock ends at the target even when no task was due that late.
    m_manualNow = std::max(m_manualNow, target);
    m_idle.notify_all();
}

bool CPyxClock::settle(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> g(m_lock);
    if (m_manual) {
        g.unlock();
        // In manual mode, tasks that are due now are run first by advance(0), because the thread
        // will not run them.
        advance(0);
        g.lock();
    }
    return m_idle.wait_until(g, deadline, [&] {
        if (m_control.stopping())
            return true;
        if (m_running > 0)
            return false;
        // Done when stopping, or when nothing is running and the earliest task, if any, lies in
        // the future.
        return m_tasks.empty() || m_tasks.begin()->first.due > nowLocked();
    });
}

void CPyxClock::run()
{
    CPyxJournal::setThreadName("pyx-clock");
    pthread_setname_np(pthread_self(), "pyx-clock");
    std::unique_lock<std::mutex> g(m_lock);
    while (!m_control.stopping()) {
        if (m_manual || m_tasks.empty()) {
            m_idle.notify_all();
            m_wake.wait(g);
            continue;
        }
        const int64_t now = nowLocked();
        const int64_t due = m_tasks.begin()->first.due;
        if (due > now) {
            m_idle.notify_all();
            // The wait is capped at one second, so the due time is checked again at least once a
            // second.
            m_wake.wait_for(g, std::chrono::milliseconds(std::min<int64_t>(due - now, 1000)));
            continue;
        }
        Task task;
        int64_t taskDue = 0;
        popDue(now, &task, &taskDue);
        ++m_running;
        g.unlock();
        task();
        task = nullptr;
        g.lock();
        // m_running stays raised for the whole run, so settle does not report idle while a task is
        // still in progress.
        --m_running;
        m_idle.notify_all();
    }
    m_idle.notify_all();
}
