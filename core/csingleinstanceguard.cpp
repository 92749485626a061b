#include "csingleinstanceguard.h"

CSingleInstanceGuard::CSingleInstanceGuard(const QString &applicationName)
    : m_semaphore(applicationName, 1, QSystemSemaphore::Open)
    , m_segment(QStringLiteral("SystemObject_") + applicationName)
{
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    release();
    if (m_segment.isAttached())
        m_segment.detach();
}

bool CSingleInstanceGuard::acquire()
{
    if (!m_semaphoreHeld)
        m_semaphoreHeld = m_semaphore.acquire();

    if (m_segment.isAttached())
        return true;

    // A segment left by a crashed instance has no process attached: attaching and
    // detaching again removes it. A live instance stays attached, so its segment stays.
    {
        QSharedMemory probe(m_segment.key());
        if (probe.attach())
            probe.detach();
    }
    return m_segment.create(1, QSharedMemory::ReadWrite);
}

void CSingleInstanceGuard::release()
{
    if (m_semaphoreHeld) {
        m_semaphore.release();
        m_semaphoreHeld = false;
    }
}

bool CSingleInstanceGuard::isRunningInstance() const
{
    return m_segment.isAttached();
}
