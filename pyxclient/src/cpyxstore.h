// The local store: one SQLite connection used only by the "pyx-store" thread.
// Changes are queued as statements with bound values and written in batches at
// most 200 ms later; reads at start-up run synchronously on the same thread.
// Failures are named by their reason ("<file>: disk full"); a store that could not be
// opened writes nothing.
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
class QSqlError;

class CPyxStore
{
public:
    using Job = std::function<void(QSqlDatabase &)>;

    CPyxStore();
    ~CPyxStore();

    // Opens (creating) the database file of path's name in the opened folder (a
    // descriptor, kept by the caller) with mode 0600; false when it cannot be opened, with
    // the reason in openFailure(). The file is the store's own: a symbolic link, a file with
    // another name (a hard link) or anything but a regular file in its place, or in the
    // place of its journals, is refused and left as it is.
    bool open(const QString &path, int folder);
    // Why the last open failed, as "<file>: <reason>"; empty after a good one, and why the
    // store cannot be written when it was opened to be read only.
    QString openFailure() const;
    // Whether the store is there but cannot be written (a read-only mount): it was opened
    // to be read, and its changes stay in memory.
    bool readOnly() const;
    // Why the changes stay in memory only ("<file>: <reason>"): the store is read only or
    // its writes fail now (until one succeeds); empty while they are written.
    QString writeFailure() const;
    void close();
    bool isOpen() const;

    // Queues one change.
    void exec(const QString &sql, const QVariantList &values = {});
    // Runs a job on the store thread and waits for it.
    void runSync(const Job &job);
    // Writes every queued change now; a failure among them is told before it returns.
    void flush();
    // Empties every table.
    void wipe();

    // Called on the store thread with "<file>: <reason>" when writes begin to fail;
    // again only after a write succeeded in between.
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
    // "<file>: <reason>" for an error of the connection.
    QString failureText(const QSqlError &error) const;
    // Ends a run of writes: a failure (taken out of failure) is told unless one is being
    // told already; writes without one end that.
    void settle(bool wrote, QString &failure);

    QString m_connection;
    QString m_path;
    QString m_openFailure;
    bool m_failing = false; // store thread only
    QString m_writeFailure; // the failure told last while writes fail (under m_lock)
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Op> m_queue;
    bool m_stop = false;
    bool m_open = false;
    bool m_readOnly = false;
    bool m_busy = false;
    bool m_flushRequested = false;
    std::thread m_thread;
    std::function<void(const QString &)> m_failure;
};

#endif // CPYXSTORE_H
