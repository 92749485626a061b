#include "csingleinstanceguard.h"

#include "capppaths.h"
#include "corelog.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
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

bool CSingleInstanceGuard::acquire()
{
    if (m_running)
        return true;
    const QString file = lockFile();
    if (file.isEmpty()) {
        qCWarning(lcCore) << "single-instance guard: no private folder for the lock; not guarded";
        return true;
    }
    m_fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                  S_IRUSR | S_IWUSR);
    if (m_fd < 0) {
        qCWarning(lcCore).noquote() << "single-instance guard:" << file << "cannot be opened; not guarded";
        return true;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_running = true;
        return true;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
    return !held;
}

void CSingleInstanceGuard::release() {}

bool CSingleInstanceGuard::isRunningInstance() const
{
    return m_running;
}
