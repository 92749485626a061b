/*
 * Keeps a bounded, mutex-guarded log of numbered lines, each headed by sequence number,
 * milliseconds since the clock started and thread name. begin reserves an entry that shows as
 * running until finish fills its text, and add appends a finished line at once. keepRecord
 * attaches bytes to at most kMaxRecords of the newest calls. Readers walk entries by index, and
 * these indices shift when old entries are trimmed.
 */
#include "cpyxjournal.h"

#include <QCoreApplication>
#include <QThread>

namespace {
thread_local QByteArray t_threadName;
std::atomic<int> g_threadNumber{0};
} // namespace

CPyxJournal::CPyxJournal()
{
    m_clock.start();
}

void CPyxJournal::restartClock()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock.restart();
}

QByteArray CPyxJournal::threadName()
{
    if (!t_threadName.isEmpty())
        return t_threadName;
    QCoreApplication *app = QCoreApplication::instance();
    // The main thread reads as gui unless it was named, and that answer is not cached.
    if (app && QThread::currentThread() == app->thread())
        return QByteArrayLiteral("gui");
    // Each other unnamed thread takes the next number on first use; the atomic increment keeps
    // racing threads from sharing one.
    t_threadName = QByteArray::number(++g_threadNumber);
    return t_threadName;
}

void CPyxJournal::setThreadName(const char *name)
{
    t_threadName = name;
}

CPyxJournal::Ticket CPyxJournal::begin()
{
    Ticket t;
    t.thread = threadName();
    std::lock_guard<std::mutex> g(m_lock);
    t.seq = m_nextSeq++;
    t.ms = m_clock.elapsed();
    m_entries.push_back(Entry{
        t.seq, QByteArray::number(quint64(t.seq)) + ' ' + QByteArray::number(t.ms) + ' ' + t.thread + ' ',
        QByteArray(), false, false, QByteArray()});
    // Past 100000 entries the oldest 10000 go at once, so trimming happens once per 10000
    // additions; tickets for dropped entries then find nothing.
    if (m_entries.size() > size_t(kMaxEntries))
        m_entries.erase(m_entries.begin(), m_entries.begin() + kMaxEntries / 10);
    return t;
}

CPyxJournal::Entry *CPyxJournal::entryFor(uint64_t seq)
{
    if (m_entries.empty() || seq < m_entries.front().seq)
        return nullptr;
    // Sequence numbers are consecutive within the kept entries.
    const uint64_t index = seq - m_entries.front().seq;
    if (index >= m_entries.size() || m_entries[index].seq != seq)
        return nullptr;
    return &m_entries[index];
}

void CPyxJournal::finish(const Ticket &ticket, const QByteArray &text)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (Entry *e = entryFor(ticket.seq)) {
        e->text = text;
        e->done = true;
    }
}

void CPyxJournal::keepRecord(const Ticket &ticket, const QByteArray &record)
{
    std::lock_guard<std::mutex> g(m_lock);
    Entry *e = entryFor(ticket.seq);
    if (!e)
        return;
    e->record = record;
    e->hasRecord = true;
    m_recordSeqs.push_back(ticket.seq);
    // The 4097th record releases the oldest one's bytes; if that entry was already trimmed, only
    // its number is dropped.
    if (m_recordSeqs.size() > size_t(kMaxRecords)) {
        if (Entry *old = entryFor(m_recordSeqs.front())) {
            old->record.clear();
            old->hasRecord = false;
        }
        m_recordSeqs.pop_front();
    }
}

uint64_t CPyxJournal::add(const QByteArray &thread, const QByteArray &text)
{
    std::lock_guard<std::mutex> g(m_lock);
    const uint64_t seq = m_nextSeq++;
    m_entries.push_back(Entry{seq,
                              QByteArray::number(quint64(seq)) + ' ' + QByteArray::number(m_clock.elapsed())
                                  + ' ' + thread + ' ',
                              text, true, false, QByteArray()});
    if (m_entries.size() > size_t(kMaxEntries))
        m_entries.erase(m_entries.begin(), m_entries.begin() + kMaxEntries / 10);
    return seq;
}

int CPyxJournal::count() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return int(m_entries.size());
}

QByteArray CPyxJournal::line(int index) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (index < 0 || size_t(index) >= m_entries.size())
        return {};
    const Entry &e = m_entries[size_t(index)];
    return e.head + (e.done ? e.text : QByteArrayLiteral("(running)"));
}

int CPyxJournal::find(const QByteArray &function, int fromIndex) const
{
    std::lock_guard<std::mutex> g(m_lock);
    const QByteArray prefix = function + '(';
    // A negative start counts as 0. Matching on the name plus '(' keeps Foo from matching FooBar,
    // and running calls never match.
    for (size_t i = size_t(std::max(0, fromIndex)); i < m_entries.size(); ++i) {
        if (m_entries[i].done && m_entries[i].text.startsWith(prefix))
            return int(i);
    }
    return -1;
}

bool CPyxJournal::record(int index, QByteArray *out) const
{
    std::lock_guard<std::mutex> g(m_lock);
    if (index < 0 || size_t(index) >= m_entries.size() || !m_entries[size_t(index)].hasRecord)
        return false;
    *out = m_entries[size_t(index)].record;
    return true;
}

void CPyxJournal::clear()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_entries.clear();
    // m_nextSeq is not reset, so tickets issued before clear resolve to no entry rather than to a
    // newer one.
    m_recordSeqs.clear();
}
