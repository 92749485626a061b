#ifndef CRESTORELOCK_H
#define CRESTORELOCK_H

#include <QString>

// The lock a restore's owner holds for the restore's whole life: an exclusive flock on
// the data folder <program folder>/data itself (opened as itself), which no name removed,
// renamed or copied below it takes away, and one on <program folder>/data/restore.lock.
// The system drops them when the owner ends, however it ends, so a journal whose owner
// was killed is rolled back by the next start that takes the lock. It keeps one restore
// at a time and makes a start wait; a restore's files are guarded besides by the lock its
// owner holds on its work folder. Only an account that may change the data holds it: the
// data folder is made owner-only (0700) when it is the account's own and open to others,
// and the file is the data folder owner's, 0600, opened as itself (a link, a hard link or
// anything but a regular file in its place is refused and left as it is). It holds
// nothing and is not passed on to programs the owner starts.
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
    // The data folder the lock holds, opened as itself; -1 unless held.
    int dataDescriptor() const { return m_dataFd; }

    QString programFolder() const { return m_folder; }
    QString file() const;
    // Why the last take() found the lock absent or unusable; empty when it was busy.
    QString fault() const { return m_fault; }
    // Whether a take() found the data folder open to others and made it owner-only.
    bool madePrivate() const { return m_madePrivate; }
    // Why the last take() could not make the data folder, open to others, owner-only
    // (a read-only mount); empty when it was not tried or it worked.
    QString notPrivate() const { return m_notPrivate; }

    enum class Holder
    {
        Quillon, // a Quillon of this program folder
        Other,   // another program, identified by its program file
        Unknown, // a program whose program file this account cannot read, or none found
    };
    // Who holds a restore's lock of the program folder (the data folder's, the lock file's
    // or a work folder's), by the holders the machine's lock table (/proc/locks) names and
    // their program files. It reads the whole table: not for the GUI thread.
    static Holder holder(const QString &programFolder, const QString &table = QStringLiteral("/proc/locks"));

private:
    QString m_folder;
    QString m_fault;
    QString m_notPrivate;
    int m_fd = -1;
    int m_dataFd = -1;
    bool m_madePrivate = false;
};

#endif // CRESTORELOCK_H
