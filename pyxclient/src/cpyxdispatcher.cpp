/*
 * Runs a single worker thread that takes queued events in posting order and hands each to the
 * registered message or position callback, writing a journal line for each delivery. post gives
 * each event a rising sequence number under m_lock. run pops one event at a time, delivers it with
 * the lock released, then raises m_deliveredSeq and wakes m_done, which is what waitDelivered and
 * waitForEvent wait on. Each delivered event leaves a small record in m_delivered for
 * waitForEvent, and its shared payloads stay in m_kept for a while so pointers handed to the
 * callback remain readable. Events posted before start or after stop are dropped.
 */
#include "cpyxdispatcher.h"

#include "cpyxjournal.h"

#include <pthread.h>

namespace {
// Library-owned data that events point to stays valid at least this long.
constexpr auto kKeepFor = std::chrono::seconds(61);
// Cap on m_delivered: once it is reached, deliver drops the oldest tenth, 10000 records, before
// appending the next one.
constexpr size_t kMaxDeliveredKept = 100000;
} // namespace

CPyxDispatcher::CPyxDispatcher(CPyxJournal &journal)
    : m_journal(journal)
{
}

CPyxDispatcher::~CPyxDispatcher()
{
    stop();
}

// Does nothing when the thread already runs. m_lock is held while the thread is created and
// m_threadId is stored, so run, which takes m_lock before reading the queue, starts working only
// after the id is known.
void CPyxDispatcher::start()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_running)
        return;
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    m_threadId = m_thread.get_id();
}

// Clears the queue and marks every queued sequence as delivered, so callers of waitDelivered
// return at once instead of waiting for events that will never run. Both condition variables are
// woken, and run sees m_stop and returns. A thread cannot join itself, so a call made on the event
// thread detaches it instead.
void CPyxDispatcher::stop()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_running)
            return;
        m_stop = true;
        m_queue.clear();
        m_deliveredSeq = m_queued;
    }
    m_wake.notify_all();
    m_done.notify_all();
    if (m_thread.joinable()) {
        if (std::this_thread::get_id() == m_threadId)
            m_thread.detach();
        else
            m_thread.join();
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_running = false;
}

bool CPyxDispatcher::isEventThread() const
{
    return std::this_thread::get_id() == m_threadId;
}

void CPyxDispatcher::setCallback(PYX_MsgCallback callback, void *user)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_callback = callback;
    m_user = user;
}

CPyxDispatcher::Payload CPyxDispatcher::makePayload(const QByteArray &bytes)
{
    // A terminating zero follows the bytes (QByteArray keeps one), so texts can be read directly.
    return std::make_shared<const QByteArray>(bytes);
}

// The four bytes of value in host byte order, for events whose D points at one int32.
CPyxDispatcher::Payload CPyxDispatcher::makeInt(int32_t value)
{
    return makePayload(QByteArray(reinterpret_cast<const char *>(&value), sizeof(value)));
}

// The sequence number becomes the new m_queued, so lastQueued right after post gives this event's
// number for waitDelivered. Nothing is queued while the dispatcher is not running or is stopping.
void CPyxDispatcher::post(Event event)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!m_running || m_stop)
            return;
        m_queue.emplace_back(++m_queued, std::move(event));
    }
    m_wake.notify_one();
}

uint64_t CPyxDispatcher::lastQueued() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_queued;
}

uint64_t CPyxDispatcher::lastDelivered() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_deliveredSeq;
}

// True once seq has been delivered or the dispatcher is stopping, false at the deadline. A stop
// counts as reached because stop also sets m_deliveredSeq to m_queued.
bool CPyxDispatcher::waitDelivered(uint64_t seq, std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> g(m_lock);
    return m_done.wait_until(g, deadline, [&] { return m_deliveredSeq >= seq || m_stop; });
}

// Scans m_delivered from where the previous pass ended, so each record is checked once per call.
// An n1 of -1 matches any n1, and a negative timeout waits zero. After a time-out, records
// delivered in the meantime get one last scan before 0 is returned.
uint64_t CPyxDispatcher::waitForEvent(int type, int sub, long n1, int timeoutMs)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    std::unique_lock<std::mutex> g(m_lock);
    size_t checked = 0;
    for (;;) {
        for (; checked < m_delivered.size(); ++checked) {
            const Delivered &d = m_delivered[checked];
            if (d.type == type && d.sub == sub && (n1 == -1 || d.n1 == n1))
                return d.journalSeq;
        }
        if (m_stop)
            return 0;
        if (m_done.wait_until(g, deadline) == std::cv_status::timeout) {
            for (; checked < m_delivered.size(); ++checked) {
                const Delivered &d = m_delivered[checked];
                if (d.type == type && d.sub == sub && (n1 == -1 || d.n1 == n1))
                    return d.journalSeq;
            }
            return 0;
        }
        if (checked > m_delivered.size())
            checked = 0; // cleared meanwhile
    }
}

void CPyxDispatcher::clearDelivered()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_delivered.clear();
}

// The lock is released during deliver, so a callback may call post or setCallback without blocking
// on m_lock. m_deliveredSeq only grows, through max.
void CPyxDispatcher::run()
{
    CPyxJournal::setThreadName("pyx-events");
    pthread_setname_np(pthread_self(), "pyx-events");
    std::unique_lock<std::mutex> g(m_lock);
    for (;;) {
        m_wake.wait(g, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        auto item = std::move(m_queue.front());
        m_queue.pop_front();
        g.unlock();
        deliver(item.second);
        g.lock();
        m_deliveredSeq = std::max(m_deliveredSeq, item.first);
        m_done.notify_all();
    }
}

// The callback and user pointer are copied under the lock, so a setCallback during delivery
// affects only later events. Library-owned payloads replace D, N4 and N5 with pointers to their
// bytes, and the journal line writes ptr in place of those pointers.
void CPyxDispatcher::deliver(Event &e)
{
    PYX_MsgCallback callback;
    void *user;
    {
        std::lock_guard<std::mutex> g(m_lock);
        callback = m_callback;
        user = m_user;
    }
    uint64_t journalSeq;
    if (e.position) {
        journalSeq = m_journal.add(QByteArrayLiteral("pyx-events"),
                                   "event position handle=" + QByteArray::number(qint64(e.handle))
                                       + " position=" + QByteArray::number(qint64(e.pos))
                                       + " time=" + QByteArray::number(qint64(e.time)));
        if (e.posCallback)
            e.posCallback(e.handle, e.pos, e.time, e.reserved, e.posUser);
    } else {
        void *d = e.payload ? const_cast<char *>(e.payload->constData()) : e.d;
        const intptr_t n4 = e.text4 ? reinterpret_cast<intptr_t>(e.text4->constData()) : e.n4;
        const intptr_t n5 = e.text5 ? reinterpret_cast<intptr_t>(e.text5->constData()) : e.n5;
        journalSeq = m_journal.add(
            QByteArrayLiteral("pyx-events"),
            "event " + QByteArray::number(e.type) + '/' + QByteArray::number(e.sub)
                + " N1=" + QByteArray::number(qint64(e.n1)) + " N2=" + QByteArray::number(e.n2)
                + " N3=" + QByteArray::number(e.n3)
                + " N4=" + (e.text4 ? QByteArray("ptr") : QByteArray::number(qint64(n4))) + " N5="
                + (e.text5 ? QByteArray("ptr") : QByteArray::number(qint64(n5))) + (d ? " D=ptr" : ""));
        if (callback)
            callback(e.type, e.sub, e.n1, e.n2, e.n3, d, n4, n5, user);
    }
    // Position events are recorded with type and sub -1 and their handle as n1, so a waitForEvent
    // for a real message type never matches them.
    keep(e);
    std::lock_guard<std::mutex> g(m_lock);
    if (m_delivered.size() >= kMaxDeliveredKept)
        m_delivered.erase(m_delivered.begin(), m_delivered.begin() + kMaxDeliveredKept / 10);
    m_delivered.push_back(Delivered{e.position ? -1 : e.type, e.position ? -1 : e.sub,
                                    e.position ? e.handle : e.n1, journalSeq});
}

// m_kept is in time order, so expired entries are removed from its front only. An event without
// library-owned data returns early and removes nothing, leaving old entries until a later event.
void CPyxDispatcher::keep(const Event &e)
{
    if (!e.payload && !e.text4 && !e.text5)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Payloads are shared: holding them here keeps the memory alive after delivery.
    while (!m_kept.empty() && now - m_kept.front().first > kKeepFor)
        m_kept.pop_front();
    if (e.payload)
        m_kept.emplace_back(now, e.payload);
    if (e.text4)
        m_kept.emplace_back(now, e.text4);
    if (e.text5)
        m_kept.emplace_back(now, e.text5);
}
