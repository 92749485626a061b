// The call journal: one text line per entry point call and per delivered event.
#ifndef CPYXJOURNAL_H
#define CPYXJOURNAL_H

#include <QByteArray>
#include <QElapsedTimer>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

class CPyxJournal
{
public:
    struct Ticket
    {
        uint64_t seq = 0;
        qint64 ms = 0;
        QByteArray thread;
    };

    CPyxJournal();

    // Restarts the millisecond count (at PYX_Client_Init).
    void restartClock();

    // A call reserves its place when it starts, so the events it causes follow it.
    Ticket begin();
    void finish(const Ticket &ticket, const QByteArray &text);
    // Keeps the record bytes a call passed beside its line (the latest kMaxRecords calls).
    void keepRecord(const Ticket &ticket, const QByteArray &record);
    // A complete line at once (events, notes).
    uint64_t add(const QByteArray &thread, const QByteArray &text);

    int count() const;
    QByteArray line(int index) const;
    // Index of the next entry of that function from fromIndex, or -1.
    int find(const QByteArray &function, int fromIndex) const;
    // The record kept beside the entry at index; false when it carries none.
    bool record(int index, QByteArray *out) const;
    void clear();

    // Name of the calling thread as the journal writes it.
    static QByteArray threadName();
    // Names the calling library thread ("pyx-events" ...).
    static void setThreadName(const char *name);

    static constexpr int kMaxEntries = 100000;
    static constexpr int kMaxRecords = 4096;

private:
    struct Entry
    {
        uint64_t seq;
        QByteArray head; // "seq ms thread "
        QByteArray text; // filled when the call finishes
        bool done;
        bool hasRecord;
        QByteArray record;
    };
    Entry *entryFor(uint64_t seq);

    mutable std::mutex m_lock;
    std::deque<Entry> m_entries;
    std::deque<uint64_t> m_recordSeqs; // entries that keep a record, oldest first
    uint64_t m_nextSeq = 1;
    QElapsedTimer m_clock;
};

#endif // CPYXJOURNAL_H
