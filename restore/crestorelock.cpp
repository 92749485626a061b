#include "crestorelock.h"

#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const char *const kLockName = "restore.lock";
// The same text the program's own files are refused with.
const char *const kHardLink = "a hard link";

QString refused(const char *kind)
{
    return QCoreApplication::translate("CRegularFile", kind);
}

// In the operator's words, as the toasts give it ("read-only").
QString systemReason(int error)
{
    return CWriteFailure::accessReason(error);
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
    m_notPrivate.clear();
    // The data folder opened as itself; the file opened inside it, never through a link.
    const int data = ::open(QFile::encodeName(QFileInfo(file()).path()).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (data < 0) {
        const int error = errno;
        // A link in the data folder's place gives ELOOP, or ENOTDIR with O_DIRECTORY.
        struct stat named
        {
        };
        const bool link = ::lstat(QFile::encodeName(QFileInfo(file()).path()).constData(), &named) == 0
                          && S_ISLNK(named.st_mode);
        m_fault = link ? refused(CRegularFile::typeName(S_IFLNK)) : systemReason(error);
        return error == ENOENT ? State::Absent : State::Unusable;
    }
    struct stat folder
    {
    };
    const bool looked = ::fstat(data, &folder) == 0;
    // Only an account that may change the data may reach the lock; a change that fails (a
    // read-only mount) is told as the change is.
    if (looked && folder.st_uid == ::geteuid() && (folder.st_mode & 077) != 0) {
        if (::fchmod(data, folder.st_mode & 0700) == 0)
            m_madePrivate = true;
        else
            m_notPrivate = systemReason(errno);
    }
    // The lock on the data folder itself: no name removed, renamed or copied below it
    // takes it away.
    if (::flock(data, LOCK_EX | LOCK_NB) != 0) {
        const int failed = errno;
        ::close(data);
        if (failed == EWOULDBLOCK)
            return State::Busy;
        m_fault = systemReason(failed);
        return State::Unusable;
    }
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1 || !looked) {
        // What another name reaches too is never made the lock (nor its mode changed).
        m_fault = S_ISREG(st.st_mode) ? refused(kHardLink) : refused(CRegularFile::typeName(st.st_mode));
        ::close(fd);
        ::close(data);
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
        ::close(data);
        if (failed == EWOULDBLOCK)
            return State::Busy;
        m_fault = systemReason(failed);
        return State::Unusable;
    }
    m_fd = fd;
    m_dataFd = data;
    return State::Taken;
}

void CRestoreLock::release()
{
    // Closing drops the locks.
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_dataFd >= 0)
        ::close(m_dataFd);
    m_fd = -1;
    m_dataFd = -1;
}

CRestoreLock::Holder CRestoreLock::holder(const QString &programFolder, const QString &table)
{
    // The locks a restore takes: on the data folder, the lock file and each work folder.
    const QString data = programFolder + QStringLiteral("/data");
    QStringList locked{data, data + QLatin1Char('/') + QLatin1String(kLockName)};
    const QString root = data + QStringLiteral("/restore");
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        locked << root + QLatin1Char('/') + name;
    QList<QPair<dev_t, ino_t>> files;
    for (const QString &path : std::as_const(locked)) {
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISLNK(st.st_mode))
            files.append({st.st_dev, st.st_ino});
    }
    // "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a waiter's line
    // has "->" before the kind.
    QFile locks(table);
    if (!locks.open(QIODevice::ReadOnly))
        return Holder::Unknown;
    const QString quillon = QFileInfo(programFolder + QStringLiteral("/quillon")).canonicalFilePath();
    bool found = false;
    bool unknown = false;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> id = fields.at(5).split(':');
        bool ok = id.size() == 3;
        const auto number = [&ok](const QByteArray &text, int base) {
            bool read = false;
            const qulonglong value = text.toULongLong(&read, base);
            ok = ok && read;
            return value;
        };
        const qulonglong devMajor = ok ? number(id.at(0), 16) : 0;
        const qulonglong devMinor = ok ? number(id.at(1), 16) : 0;
        const qulonglong inode = ok ? number(id.at(2), 10) : 0;
        const bool ours =
            ok && std::any_of(files.cbegin(), files.cend(), [&](const QPair<dev_t, ino_t> &f) {
                return devMajor == major(f.first) && devMinor == minor(f.first) && inode == f.second;
            });
        const qint64 pid = fields.at(4).toLongLong();
        if (!ours || pid == QCoreApplication::applicationPid())
            continue;
        found = true;
        // Only the program file tells: a command line is the process's own to write.
        const QString program =
            pid > 0 ? QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) : QString();
        if (!quillon.isEmpty() && program == quillon)
            return Holder::Quillon;
        unknown = unknown || program.isEmpty();
    }
    return found && !unknown ? Holder::Other : Holder::Unknown;
}
