#ifndef CSINGLEINSTANCEGUARD_H
#define CSINGLEINSTANCEGUARD_H

#include <QString>

// Makes sure one instance of the program runs per user: an exclusive lock on the file
// "<name>-<user id>.lock" in a folder only the user can write ($XDG_RUNTIME_DIR when
// it is the user's own, else "<name>-<user id>" made 0700 in the temporary folder,
// else the home folder). The system drops the lock when the process ends, however it
// ends, so a guard left by a killed instance never blocks; another user's lock lies in
// another folder and never blocks either. The lock is not passed on to programs this
// one starts. A lock file that is not a regular file (a link, folder, pipe...) or cannot
// be opened refuses the start: two instances could not tell each other apart.
class CSingleInstanceGuard
{
public:
    explicit CSingleInstanceGuard(const QString &applicationName);
    ~CSingleInstanceGuard();

    // Takes the lock. Returns true when this process is now the running instance, or
    // when no private folder for the lock exists. False when another instance holds the
    // lock or the lock file is unusable (lockFault() then says why).
    bool acquire();
    // Kept for callers that pair it with acquire(); the lock stays until the guard ends.
    void release();
    bool isRunningInstance() const;
    // The lock file acquire() uses (empty when there is no private folder for it).
    QString lockFile() const;
    // Why the lock file could not be used; empty when it could or was not tried.
    QString lockFault() const { return m_fault; }

private:
    // Opens the lock file into m_fd; the fault when it is unusable.
    QString openLock(const QString &file);

    QString m_name;
    QString m_fault;
    int m_fd = -1;
    bool m_running = false;
};

#endif // CSINGLEINSTANCEGUARD_H
