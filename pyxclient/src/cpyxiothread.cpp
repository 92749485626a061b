/*
 * Runs queued tasks one at a time, in posting order, on a named worker thread. Start and stop go
 * through CPyxThreadControl, which shares this mutex and wake condition. post appends under the
 * lock and wakes the worker. run signals m_idle once the queue drains, and waitIdle waits for that
 * signal.
 */
#include "cpyxiothread.h"

#include "cpyxjournal.h"

#include <pthread.h>

CPyxIoThread::CPyxIoThread(const char *name)
    : m_name(name)
    , m_control(m_lock, m_wake)
{
}

bool CPyxIoThread::isWorkerThread() const
{
    return m_control.onThread();
}

CPyxIoThread::~CPyxIoThread()
{
    stop();
}

void CPyxIoThread::start()
{
    m_control.start([this] { run(); });
}

void CPyxIoThread::stop()
{
    // Stopping discards tasks not yet run; the idle signal afterwards releases any waitIdle
    // caller.
    m_control.stop([this] { m_tasks.clear(); });
    std::lock_guard<std::mutex> g(m_lock);
    m_idle.notify_all();
}

void CPyxIoThread::post(Task task)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_control.started() || m_control.stopping())
            return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_all();
}

bool CPyxIoThread::waitIdle(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_idle.wait_until(g, deadline, [&] {
        return m_control.stopping() || !m_control.started() || (m_tasks.empty() && !m_busy);
    });
}

void CPyxIoThread::run()
{
    CPyxJournal::setThreadName(m_name);
    pthread_setname_np(pthread_self(), m_name);
    std::unique_lock<std::mutex> g(m_lock);
    while (true) {
        m_wake.wait(g, [&] { return m_control.stopping() || !m_tasks.empty(); });
        if (m_control.stopping())
            break;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        // Unlocked during the task so that post and waitIdle are not blocked while it runs.
        g.unlock();
        task();
        g.lock();
        m_busy = false;
        if (m_tasks.empty())
            m_idle.notify_all();
    }
    m_idle.notify_all();
}
