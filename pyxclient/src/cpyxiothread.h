// A worker thread with a first-in first-out task queue: "pyx-io" writes files
// (captures, recordings, downloads, conversions, plate pictures), "pyx-media"
// decodes the files that panes play.
#ifndef CPYXIOTHREAD_H
#define CPYXIOTHREAD_H

#include "cpyxthreadcontrol.h"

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

    explicit CPyxIoThread(const char *name = "pyx-io");
    ~CPyxIoThread();
    void start();
    void stop();
    void post(Task task);
    // Waits until every posted task has run.
    bool waitIdle(std::chrono::steady_clock::time_point deadline);
    bool isWorkerThread() const;

private:
    void run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Task> m_tasks;
    bool m_busy = false;
    const char *m_name;
    CPyxThreadControl m_control;
};

#endif // CPYXIOTHREAD_H
