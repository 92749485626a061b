#ifndef CSINGLEINSTANCEGUARD_H
#define CSINGLEINSTANCEGUARD_H

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

// Makes sure one instance of the program runs: a system semaphore named after the
// application serialises the check, a 1-byte segment "SystemObject_<name>" marks the
// running instance and stays attached until the guard ends.
class CSingleInstanceGuard
{
public:
    explicit CSingleInstanceGuard(const QString &applicationName);
    ~CSingleInstanceGuard();

    // Takes the semaphore, then tries to create the segment. Returns true when this
    // process is now the running instance. The semaphore stays held until release().
    bool acquire();
    // Releases the semaphore taken by acquire().
    void release();
    bool isRunningInstance() const;

private:
    QSystemSemaphore m_semaphore;
    QSharedMemory m_segment;
    bool m_semaphoreHeld = false;
};

#endif // CSINGLEINSTANCEGUARD_H
