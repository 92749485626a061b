/*
 * Keeps one process-wide flag behind a mutex: begin sets it and wakes every waiter, reset clears
 * it, and wait blocks on the condition variable until the flag is set or the time runs out.
 */
#include "cpyxcleanup.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct CleanupState
{
    std::mutex mutex;
    std::condition_variable wake;
    bool begun = false; // under mutex
};

CleanupState &state()
{
    static CleanupState s;
    return s;
}

} // namespace

void CPyxCleanup::begin()
{
    CleanupState &s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.begun = true;
    }
    s.wake.notify_all();
}

void CPyxCleanup::reset()
{
    CleanupState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.begun = false;
}

bool CPyxCleanup::wait(int64_t ms)
{
    CleanupState &s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // With a predicate, wait_for returns the flag itself, so once begin has run every wait returns
    // false at once.
    return !s.wake.wait_for(lock, std::chrono::milliseconds(ms), [&s] { return s.begun; });
}
