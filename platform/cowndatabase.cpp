/*
 * Checks a SQLite database file and its journal names through a folder descriptor before SQLite
 * opens them, refusing links, non-regular files and files with more than one name. prepare() keeps
 * its own descriptor on the checked file and builds a /proc/self/fd path through the folder.
 * SQLite is meant to open that path next, while the folder descriptor stays open. heldBySqlite()
 * then looks for another descriptor of this process on the same inode and closes its own. The
 * order is prepare(), SQLite's open, heldBySqlite().
 */
#include "cowndatabase.h"
#include "cregularfile.h"
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Process-wide test hook, empty unless set.
std::function<void(const QString &)> s_betweenCheckAndOpen;

const char *const kSecondName = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");

// Why a file in the database's place is not the program's own, or empty: anything but a
// regular file with one name.
QString databaseRefusal(const struct stat &st)
{
    // Both lstat-style checks run without following links, so a link is named as a link rather
    // than by its target's type.
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("CRegularFile", CRegularFile::typeName(S_IFLNK));
    if (!S_ISREG(st.st_mode))
        return CWriteFailure::reason(CWriteFailure::kNotRegular);
    if (st.st_nlink > 1)
        return QCoreApplication::translate("CRegularFile", kSecondName);
    return QString();
}

// Whether a descriptor of this process other than own is open on own's file.
bool heldElsewhere(int own)
{
    struct stat mine
    {
    };
    if (::fstat(own, &mine) != 0)
        return false;
    // If the descriptor list cannot be read, the answer is "not held".
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(fds)) {
        bool number = false;
        // "." and ".." fail the number parse and are skipped.
        const int fd = QByteArray(entry->d_name).toInt(&number);
        struct stat st
        {
        };
        // The listing's own descriptor and own are skipped; the same device and inode mean the
        // same file.
        if (number && fd != own && fd != ::dirfd(fds) && ::fstat(fd, &st) == 0 && st.st_dev == mine.st_dev
            && st.st_ino == mine.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(fds);
    return found;
}

} // namespace

COwnDatabase::~COwnDatabase()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool COwnDatabase::prepare(int folder, const QString &path, QString *refused, QString *reason, Access access)
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    m_unwritable = false;
    const bool readOnly = access == Access::ReadOnly;
    const QString name = QFileInfo(path).fileName();
    const QByteArray base = QFile::encodeName(name);
    // Example: folder 7 and path "/data/main.db" give "/proc/self/fd/7/main.db". Only the last
    // part of path is used.
    m_sqlitePath = QStringLiteral("/proc/self/fd/%1/%2").arg(folder).arg(name);
    // SQLite opens the journals by name and would wait on a pipe, or write through a
    // second name of a file outside.
    for (const char *companion : {"-journal", "-wal", "-shm"}) {
        struct stat st
        {
        };
        // A missing companion is fine; only something present is judged.
        if (::fstatat(folder, (base + companion).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        *reason = databaseRefusal(st);
        if (!reason->isEmpty()) {
            *refused = path + QLatin1String(companion);
            return false;
        }
    }
    *refused = path;
    // O_NOFOLLOW fails on a link at the name, and O_NONBLOCK keeps the open from waiting on a
    // pipe; read-only access never creates the file.
    m_fd = ::openat(folder, base.constData(),
                    (readOnly ? O_RDONLY : O_RDWR | O_CREAT) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    struct stat st
    {
    };
    if (m_fd < 0) {
        const int error = errno;
        // After a failed open, what stands at the name explains it better than errno, e.g. a link
        // is reported as a symbolic link.
        const bool there = ::fstatat(folder, base.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        *reason = there ? databaseRefusal(st) : QString();
        if (reason->isEmpty())
            *reason = CWriteFailure::reason(error);
        // Set only when a plain single-named file is there and the error is about permission or a
        // read-only file system.
        m_unwritable =
            there && databaseRefusal(st).isEmpty() && (error == EROFS || error == EACCES || error == EPERM);
        return false;
    }
    *reason = ::fstat(m_fd, &st) == 0 ? databaseRefusal(st) : CWriteFailure::reason(errno);
    if (reason->isEmpty() && !readOnly && ::fchmod(m_fd, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        *reason = CWriteFailure::reason(error);
        // Only EROFS marks the file as unwritable, so a retry with read-only access may succeed.
        m_unwritable = error == EROFS;
    }
    if (!reason->isEmpty()) {
        ::close(std::exchange(m_fd, -1));
        return false;
    }
    if (s_betweenCheckAndOpen)
        s_betweenCheckAndOpen(path);
    return true;
}

bool COwnDatabase::heldBySqlite()
{
    // Must run after SQLite has opened sqlitePath(); this descriptor is closed whatever the
    // answer.
    const bool held = m_fd >= 0 && heldElsewhere(m_fd);
    // SQLite's locks stay: this descriptor is closed before any statement takes one.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    return held;
}

void COwnDatabase::setBetweenCheckAndOpen(std::function<void(const QString &path)> hook)
{
    s_betweenCheckAndOpen = std::move(hook);
}
