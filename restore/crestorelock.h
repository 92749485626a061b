#ifndef CRESTORELOCK_H
#define CRESTORELOCK_H

#include <QString>

// The lock a restore's owner holds for the restore's whole life: an exclusive flock on
// <program folder>/data/restore.lock. The system drops it when the owner ends, however
// it ends, so a journal whose owner was killed is rolled back by the next start that
// takes the lock, and never while its owner runs. The file is opened read-only (a lock
// needs no write access) and made 0644, so every account sharing the program folder
// can test and take it; it holds nothing. The lock is not passed on to programs the
// owner starts.
class CRestoreLock
{
public:
    enum class State
    {
        Taken,    // this process holds the lock
        Busy,     // another process holds it: a restore runs
        Absent,   // the data folder does not exist: no restore can run
        Unusable, // the file cannot be opened or locked (fault() says why)
    };

    explicit CRestoreLock(const QString &programFolder);
    ~CRestoreLock();
    CRestoreLock(const CRestoreLock &) = delete;
    CRestoreLock &operator=(const CRestoreLock &) = delete;

    // Takes the lock without waiting; Taken again when it is held already.
    State take();
    void release();
    bool held() const { return m_fd >= 0; }

    QString programFolder() const { return m_folder; }
    QString file() const;
    // Why the last take() found the lock absent or unusable; empty when it was busy.
    QString fault() const { return m_fault; }

private:
    QString m_folder;
    QString m_fault;
    int m_fd = -1;
};

#endif // CRESTORELOCK_H
