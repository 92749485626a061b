#include "crestorelock.h"

#include "platform/cregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kLockName = "restore.lock";
// The same text the program's own files are refused with.
const char *const kHardLink = "a hard link";

QString refused(const char *kind)
{
    return QCoreApplication::translate("CRegularFile", kind);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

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
    return m_folder + QStringLiteral("/data/") + QLatin1String(kLockName);
}

CRestoreLock::State CRestoreLock::take()
{
    if (held())
        return State::Taken;
    m_fault.clear();
    // The data folder opened as itself; the file opened inside it, never through a link.
    const int data = ::open(QFile::encodeName(QFileInfo(file()).path()).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (data < 0) {
        const int error = errno;
        m_fault = error == ELOOP ? refused(CRegularFile::typeName(S_IFLNK)) : systemReason(error);
        return error == ENOENT ? State::Absent : State::Unusable;
    }
    struct stat folder
    {
    };
    const bool looked = ::fstat(data, &folder) == 0;
    // Only an account that may change the data may reach the lock.
    if (looked && folder.st_uid == ::geteuid() && (folder.st_mode & 077) != 0
        && ::fchmod(data, folder.st_mode & 0700) == 0)
        m_madePrivate = true;
    const int fd =
        ::openat(data, kLockName, O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    const int error = errno;
    struct stat st
    {
    };
    if (fd < 0) {
        m_fault = ::fstatat(data, kLockName, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)
                      ? refused(CRegularFile::typeName(st.st_mode))
                      : systemReason(error);
        ::close(data);
        return State::Unusable;
    }
    ::close(data);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1 || !looked) {
        // What another name reaches too is never made the lock (nor its mode changed).
        m_fault = S_ISREG(st.st_mode) ? refused(kHardLink) : refused(CRegularFile::typeName(st.st_mode));
        ::close(fd);
        return State::Unusable;
    }
    // The data folder owner's: one made by root there stays usable by that owner.
    if (st.st_uid != folder.st_uid && ::geteuid() == 0)
        ::fchown(fd, folder.st_uid, folder.st_gid);
    if ((st.st_uid == ::geteuid() || ::geteuid() == 0) && (st.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failed = errno;
        ::close(fd);
        if (failed == EWOULDBLOCK)
            return State::Busy;
        m_fault = systemReason(failed);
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

bool CRestoreLock::quillonRuns(const QString &programFolder)
{
    const QString quillon = QFileInfo(programFolder + QStringLiteral("/quillon")).canonicalFilePath();
    if (quillon.isEmpty())
        return false;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processes) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number)
            continue;
        const QString proc = QStringLiteral("/proc/") + pid;
        // The program file; of another account's process only its command line shows it.
        QString program = QFile::symLinkTarget(proc + QStringLiteral("/exe"));
        if (program.isEmpty()) {
            QFile line(proc + QStringLiteral("/cmdline"));
            if (line.open(QIODevice::ReadOnly))
                program = QFileInfo(QFile::decodeName(line.readLine(4096).split('\0').value(0)))
                              .canonicalFilePath();
        }
        if (program == quillon)
            return true;
    }
    return false;
}
