// The event thread: one first-in first-out queue of message and position
// callback calls, delivered one at a time on "pyx-events".
#ifndef CPYXDISPATCHER_H
#define CPYXDISPATCHER_H

#include <pyxclient/PYXClient.h>

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CPyxJournal;

class CPyxDispatcher
{
public:
    using Payload = std::shared_ptr<const QByteArray>;

    struct Event
    {
        bool position = false;
        int type = 0;
        int sub = 0;
        long n1 = 0;
        int n2 = 0;
        int n3 = 0;
        void *d = nullptr; // caller's buffer when no payload is set
        intptr_t n4 = 0;
        intptr_t n5 = 0;
        Payload payload; // library-owned D
        Payload text4;   // library-owned N4
        Payload text5;   // library-owned N5
        void setEvent(PYX_Event event)
        {
            type = event.type;
            sub = event.sub;
        }
        // Position callback
        PYX_PosCallback posCallback = nullptr;
        void *posUser = nullptr;
        long handle = 0;
        long pos = 0;
        long time = 0;
        int reserved = 0;
    };

    explicit CPyxDispatcher(CPyxJournal &journal);
    ~CPyxDispatcher();

    void start();
    // Stops the thread; queued events are dropped. Never called from the event thread itself.
    void stop();
    bool isEventThread() const;

    void setCallback(PYX_MsgCallback callback, void *user);

    void post(Event event);
    static Payload makePayload(const QByteArray &bytes);
    static Payload makeInt(int32_t value);

    uint64_t lastQueued() const;
    uint64_t lastDelivered() const;
    // Waits until every event queued up to seq has been delivered.
    bool waitDelivered(uint64_t seq, std::chrono::steady_clock::time_point deadline);
    // Journal sequence number of a matching event delivered since the last clear, or 0 on time-out.
    uint64_t waitForEvent(int type, int sub, long n1, int timeoutMs);
    void clearDelivered();

private:
    void run();
    void deliver(Event &e);
    void keep(const Event &e);

    struct Delivered
    {
        int type;
        int sub;
        long n1;
        uint64_t journalSeq;
    };

    CPyxJournal &m_journal;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::pair<uint64_t, Event>> m_queue;
    std::vector<Delivered> m_delivered;
    std::deque<std::pair<std::chrono::steady_clock::time_point, Payload>> m_kept;
    uint64_t m_queued = 0;
    uint64_t m_deliveredSeq = 0;
    bool m_stop = false;
    bool m_running = false;
    std::thread m_thread;
    std::thread::id m_threadId;
    PYX_MsgCallback m_callback = nullptr;
    void *m_user = nullptr;
};

#endif // CPYXDISPATCHER_H
