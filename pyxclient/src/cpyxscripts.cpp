/*
 * Keeps per-function scripted results, replies and delays behind one mutex, so hooks can set them
 * on one thread and take them on another. A positive count is used up one take at a time, and a
 * negative count lasts until cleared.
 */
#include "cpyxscripts.h"

void CPyxScripts::setResult(const QByteArray &function, int result, int times)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (times == 0)
        m_results.remove(function);
    else
        m_results.insert(function, ResultScript{result, times});
}

bool CPyxScripts::takeResult(const QByteArray &function, int *result)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_results.find(function);
    if (it == m_results.end())
        return false;
    *result = it->result;
    if (it->times > 0 && --it->times == 0)
        m_results.erase(it);
    return true;
}

void CPyxScripts::addReply(const QByteArray &function, int selector, const Reply &reply, int times)
{
    std::lock_guard<std::mutex> g(m_lock);
    // A count of zero adds nothing, while setResult with zero removes the script.
    if (times == 0)
        return;
    m_replies[function].append(ReplyScript{selector, reply, times});
}

bool CPyxScripts::takeReply(const QByteArray &function, int selector, Reply *reply)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_replies.find(function);
    if (it == m_replies.end())
        return false;
    QList<ReplyScript> &list = *it;
    // The first script in the order added whose selector is -1 or the asked one answers. A list
    // emptied by its last use is dropped from the hash.
    for (int i = 0; i < list.size(); ++i) {
        ReplyScript &s = list[i];
        if (s.selector != -1 && s.selector != selector)
            continue;
        *reply = s.reply;
        if (s.times > 0 && --s.times == 0)
            list.removeAt(i);
        if (list.isEmpty())
            m_replies.erase(it);
        return true;
    }
    return false;
}

void CPyxScripts::setDelay(const QByteArray &function, int milliseconds)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (milliseconds < 0)
        m_delays.remove(function);
    else
        m_delays.insert(function, milliseconds);
}

int CPyxScripts::delay(const QByteArray &function) const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_delays.value(function, -1);
}

void CPyxScripts::clear()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_results.clear();
    m_replies.clear();
    m_delays.clear();
}
