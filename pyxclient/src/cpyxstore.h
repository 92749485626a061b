// The local store: one SQLite connection used only by the "pyx-store" thread.
// Changes are queued as statements with bound values and written in batches at
// most 200 ms later; reads at start-up run synchronously on the same thread.
#ifndef CPYXSTORE_H
#define CPYXSTORE_H

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QSqlDatabase;

class CPyxStore
{
public:
    using Job = std::function<void(QSqlDatabase &)>;

    CPyxStore();
    ~CPyxStore();

    // Opens (creating) the database file with mode 0600; false when it cannot be opened.
    bool open(const QString &path);
    void close();
    bool isOpen() const;

    // Queues one change.
    void exec(const QString &sql, const QVariantList &values = {});
    // Runs a job on the store thread and waits for it.
    void runSync(const Job &job);
    // Writes every queued change now.
    void flush();
    // Empties every table.
    void wipe();

    void setFailureHandler(std::function<void(const QString &)> handler);

    static const char *const kSchema[];

private:
    struct Op
    {
        QString sql;
        QVariantList values;
        Job job;
        std::function<void()> done;
    };
    void run();
    void writeBatch(std::deque<Op> &ops);

    QString m_connection;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Op> m_queue;
    bool m_stop = false;
    bool m_open = false;
    bool m_busy = false;
    bool m_flushRequested = false;
    std::thread m_thread;
    std::function<void(const QString &)> m_failure;
};

#endif // CPYXSTORE_H
