// Scripted results, replies and delays set by the test hooks.
#ifndef CPYXSCRIPTS_H
#define CPYXSCRIPTS_H

#include <QByteArray>
#include <QHash>
#include <QList>

#include <mutex>

class CPyxScripts
{
public:
    struct Reply
    {
        int result = 0;
        bool hasData = false;
        QByteArray data;
        int length = 0;
    };

    void setResult(const QByteArray &function, int result, int times);
    // Consumes one scripted result of the function, if any.
    bool takeResult(const QByteArray &function, int *result);

    void addReply(const QByteArray &function, int selector, const Reply &reply, int times);
    bool takeReply(const QByteArray &function, int selector, Reply *reply);

    void setDelay(const QByteArray &function, int milliseconds);
    // -1 when no override is set.
    int delay(const QByteArray &function) const;

    void clear();

private:
    struct ResultScript
    {
        int result;
        int times; // -1: until cleared
    };
    struct ReplyScript
    {
        int selector;
        Reply reply;
        int times;
    };
    mutable std::mutex m_lock;
    QHash<QByteArray, ResultScript> m_results;
    QHash<QByteArray, QList<ReplyScript>> m_replies;
    QHash<QByteArray, int> m_delays;
};

#endif // CPYXSCRIPTS_H
