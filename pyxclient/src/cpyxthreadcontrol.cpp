/*
 * Runs at most one worker thread: start launches the body under the owner's lock, and stop raises
 * the stop flag, wakes every waiter and then joins the worker.
 */
#include "cpyxthreadcontrol.h"

CPyxThreadControl::CPyxThreadControl(std::mutex &lock, std::condition_variable &wake)
    : m_lock(lock)
    , m_wake(wake)
{
}

void CPyxThreadControl::start(std::function<void()> body)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_started)
        return;
    m_stop = false;
    m_started = true;
    m_thread = std::thread(std::move(body));
}

void CPyxThreadControl::stop(const std::function<void()> &drop)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_started)
            return;
        m_stop = true;
        if (drop)
            drop();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        // A thread cannot join itself, so when stop runs on the worker it is detached and its loop
        // returns by itself.
        if (onThread())
            m_thread.detach();
        else
            m_thread.join();
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_started = false;
}
