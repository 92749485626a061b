#include "crestorelock.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CRestoreLock::CRestoreLock(const QString &programFolder)
    : m_folder(programFolder)
{
}

CRestoreLock::~CRestoreLock()
{
    release();
}

QString CRestoreLock::file() const
{
    return m_folder + QStringLiteral("/data/restore.lock");
}

CRestoreLock::State CRestoreLock::take()
{
    if (held())
        return State::Taken;
    m_fault.clear();
    const QByteArray name = QFile::encodeName(file());
    const int fd =
        ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        const int error = errno;
        m_fault = QString::fromLocal8Bit(std::strerror(error));
        return error == ENOENT ? State::Absent : State::Unusable;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m_fault = QStringLiteral("not a regular file");
        return State::Unusable;
    }
    // Readable by every account that shares the folder, whatever the umask.
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0644)
        ::fchmod(fd, 0644);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return State::Busy;
        m_fault = QString::fromLocal8Bit(std::strerror(error));
        return State::Unusable;
    }
    m_fd = fd;
    return State::Taken;
}

void CRestoreLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops the lock
    m_fd = -1;
}
