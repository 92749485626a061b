// Benchmark of the client library (run by hand, not a test): configuration
// read round trips per second and events per second through the message
// callback, with the simulation's delays removed (time scale 0).
#include <pyxclient/PYXSim.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Replies are signalled through this lock and condition; the counters are atomic so the callback
// and main can update and read them without the lock.
std::mutex g_lock;
std::condition_variable g_cv;
std::atomic<long> g_events{0};
std::atomic<long> g_replies{0};

// Counts every event; type 4 with sub 0 is also counted as a reply and wakes waitReplies.
void PYX_CALLTYPE onMessage(int type, int sub, long, int, int, void *, intptr_t, intptr_t, void *)
{
    ++g_events;
    if (type == 4 && sub == 0) {
        ++g_replies;
        // Notifying under the lock means a waiter that has just checked the count and not yet
        // slept cannot miss the wake-up.
        std::lock_guard<std::mutex> g(g_lock);
        g_cv.notify_all();
    }
}

void waitReplies(long count)
{
    std::unique_lock<std::mutex> g(g_lock);
    // The predicate is rechecked on every wake, so spurious wake-ups and replies beyond count do
    // no harm.
    g_cv.wait(g, [&] { return g_replies.load() >= count; });
}

} // namespace

int main(int argc, char **argv)
{
    // Defaults to 20000; a non-numeric argument gives 0 through atoi, so no requests are sent.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir temp;
    // The simulator's data goes to a fresh temporary directory, removed when temp is destroyed at
    // the end of main.
    qputenv("PYXSIM_DATA_DIR", QDir(temp.path()).absolutePath().toLocal8Bit());
    PYX_Client_Init(0, onMessage, nullptr, 0);
    PYXSim_SetTimeScale(0);
    const int dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0);
    PYXSim_Flush(5000);
    // One static buffer per record size, reused by every call, including those still awaiting a
    // reply.
    static char record[716];

    struct Case
    {
        const char *name;
        int id;
        int size;
    };
    const Case reads[] = {{"id 5 (716 bytes)", 5, 716}, {"id 39 (8812 bytes)", 39, 8812}};
    static char big[8812];
    for (const Case &c : reads) {
        char *buffer = c.size == 716 ? record : big;
        // One request at a time: call, reply event, next call.
        g_replies = 0;
        PYXSim_JournalClear();
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= rounds; ++i) {
            PYX_Client_GetDeviceConfig(dvr, -1, c.id, buffer, c.size, -1);
            // Replies were reset to 0, so waiting for i replies after the i-th call makes each
            // round trip finish before the next starts.
            waitReplies(i);
            // The journal is cleared every 5000 calls, inside the timed loop.
            if (i % 5000 == 0)
                PYXSim_JournalClear();
        }
        const double serial = rounds / (t.nsecsElapsed() / 1e9);
        // Many requests in flight.
        g_replies = 0;
        t.restart();
        for (int i = 1; i <= rounds; ++i) {
            PYX_Client_GetDeviceConfig(dvr, -1, c.id, buffer, c.size, -1);
            if (i % 5000 == 0)
                PYXSim_JournalClear();
        }
        // All rounds are sent first; the clock is read only once every reply has been counted.
        waitReplies(rounds);
        const double pipelined = rounds / (t.nsecsElapsed() / 1e9);
        std::printf("configuration read %-20s %9.0f round trips/s one at a time, %9.0f replies/s pipelined\n",
                    c.name, serial, pipelined);
    }

    // Events through the message callback.
    for (int withData = 0; withData <= 1; ++withData) {
        const int count = rounds * 10;
        PYXSim_Flush(5000);
        PYXSim_JournalClear();
        const long before = g_events;
        const int32_t state = 1;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < count; ++i) {
            // Every event with data points at the same four-byte state, while i varies from one
            // event to the next.
            if (withData)
                PYXSim_InjectEvent(8, 2, dvr, 0, i, &state, 4, 0, 0);
            else
                PYXSim_InjectEvent(1, 1, dvr, 0, 0, nullptr, 0, 0, 0);
            if (i % 50000 == 0)
                PYXSim_JournalClear();
        }
        PYXSim_Flush(60000);
        // The time includes the final flush, and g_events counts every callback in that span,
        // whatever its type.
        const double rate = (g_events - before) / (t.nsecsElapsed() / 1e9);
        std::printf("events through the message callback %-14s %9.0f events/s\n",
                    withData ? "(D as an int)" : "(no data)", rate);
    }
    PYX_Client_UnInit();
    return 0;
}
