#include "cpyxiothread.h"

#include "cpyxjournal.h"

#include <pthread.h>

CPyxIoThread::CPyxIoThread(const char *name)
    : m_name(name)
{
}

bool CPyxIoThread::isWorkerThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

CPyxIoThread::~CPyxIoThread()
{
    stop();
}

void CPyxIoThread::start()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_started)
        return;
    m_stop = false;
    m_started = true;
    m_thread = std::thread([this] { run(); });
}

void CPyxIoThread::stop()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_started)
            return;
        m_stop = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> g(m_lock);
    m_started = false;
    m_idle.notify_all();
}

void CPyxIoThread::post(Task task)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_started || m_stop)
            return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_all();
}

bool CPyxIoThread::waitIdle(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_idle.wait_until(g, deadline,
                             [&] { return m_stop || !m_started || (m_tasks.empty() && !m_busy); });
}

void CPyxIoThread::run()
{
    CPyxJournal::setThreadName(m_name);
    pthread_setname_np(pthread_self(), m_name);
    std::unique_lock<std::mutex> g(m_lock);
    while (true) {
        m_wake.wait(g, [&] { return m_stop || !m_tasks.empty(); });
        if (m_stop)
            break;
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        g.unlock();
        task();
        g.lock();
        m_busy = false;
        if (m_tasks.empty())
            m_idle.notify_all();
    }
    m_idle.notify_all();
}
