// Start and stop of one library thread that sleeps on its owner's condition
// variable under its owner's lock; the owner's loop ends once stopping() is true.
#ifndef CPYXTHREADCONTROL_H
#define CPYXTHREADCONTROL_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CPyxThreadControl
{
public:
    CPyxThreadControl(std::mutex &lock, std::condition_variable &wake);

    // Starts body on a thread of its own unless one runs.
    void start(std::function<void()> body);
    // Asks the thread to end (drop runs under the lock, to empty the owner's queue),
    // wakes it and waits for it; called on the thread itself, lets it end on its own.
    void stop(const std::function<void()> &drop);

    // Read under the owner's lock.
    bool stopping() const { return m_stop; }
    bool started() const { return m_started; }
    bool onThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    std::mutex &m_lock;
    std::condition_variable &m_wake;
    bool m_stop = false;
    bool m_started = false;
    std::thread m_thread;
};

#endif // CPYXTHREADCONTROL_H
