// The "pyx-io" thread: writes files (plate pictures, list exports) off the caller's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CPyxIoThread
{
public:
    using Task = std::function<void()>;

    ~CPyxIoThread();
    void start();
    void stop();
    void post(Task task);
    // Waits until every posted task has run.
    bool waitIdle(std::chrono::steady_clock::time_point deadline);

private:
    void run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Task> m_tasks;
    bool m_busy = false;
    bool m_stop = false;
    bool m_started = false;
    std::thread m_thread;
};
