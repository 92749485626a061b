#include "csingleinstanceguard.h"

#include "capppaths.h"
#include "corelog.h"
#include "platform/cregularfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder that is no link, belongs to this user and no one else may write into.
bool isPrivateFolder(const QString &folder)
{
    struct stat st
    {
    };
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &st) == 0
           && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

const char *lockTypeName(mode_t mode)
{
    return S_ISLNK(mode) ? "a symbolic link" : CRegularFile::typeName(mode);
}

} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString &applicationName)
    : m_name(CAppPaths::safeName(applicationName) + QLatin1Char('-') + QString::number(::geteuid()))
{
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops the lock
}

QString CSingleInstanceGuard::lockFile() const
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    if (isPrivateFolder(runtime)) {
        folder = runtime;
    } else {
        // Made by this user with no access for others, or refused when someone else
        // made it first.
        const QString own = QDir::tempPath() + QLatin1Char('/') + m_name;
        ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
        if (isPrivateFolder(own))
            folder = own;
        else if (isPrivateFolder(QDir::homePath()))
            folder = QDir::homePath();
    }
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

QString CSingleInstanceGuard::openLock(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st
    {
    };
    // Anything but a regular file is refused before it is opened (opening a device may
    // act on it), and again on what was opened, without waiting on a pipe.
    if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("is not a regular file (%1)").arg(QLatin1String(lockTypeName(st.st_mode)));
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                  S_IRUSR | S_IWUSR);
    if (m_fd < 0)
        return QStringLiteral("cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        return QStringLiteral("is not a regular file (%1)").arg(QLatin1String(lockTypeName(st.st_mode)));
    }
    return QString();
}

bool CSingleInstanceGuard::acquire()
{
    if (m_running)
        return true;
    const QString file = lockFile();
    if (file.isEmpty()) {
        qCWarning(lcCore) << "single-instance guard: no private folder for the lock; not guarded";
        return true;
    }
    m_fault = openLock(file);
    if (m_fault.isEmpty()) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_running = true;
            return true;
        }
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        if (error == EWOULDBLOCK)
            return false;
        m_fault = QStringLiteral("cannot be locked (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    qCWarning(lcCore).noquote() << "single-instance guard: the lock file" << file
                                << m_fault + QStringLiteral("; start refused");
    return false;
}

void CSingleInstanceGuard::release() {}

bool CSingleInstanceGuard::isRunningInstance() const
{
    return m_running;
}
