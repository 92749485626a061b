/*
 * Keeps one owner-only folder open by descriptor together with its parent, so that once open() has
 * succeeded, clear(), makeFolder(), lock() and remove() reach that folder through m_fd and not
 * through its name. open() has to come first; each of the others returns false while nothing is
 * open. path() reaches the folder through /proc, and remove() deletes the name only while the name
 * still leads to the folder that is held.
 */
#include "cworkfolder.h"

#include "platform/cprivatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateFolder = 0700;

// With O_DIRECTORY and O_NOFOLLOW the open fails on a link or on anything that is not a folder.
int openFolder(int at, const char *name)
{
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes what the folder of fd holds, depth first, but the entry named kept; a link is
// removed, never followed.
bool removeInside(int fd, const QByteArray &kept = QByteArray())
{
    // closedir() closes the descriptor that fdopendir() took, so the listing works on a copy and
    // fd stays open for the caller.
    const int listed = ::dup(fd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    // The copy shares its position with fd: from the start, whatever was read before.
    ::rewinddir(dir);
    bool removed = true;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // kept is checked only at this level; the inner calls pass none, so an entry deeper down
        // with the same name is removed.
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0 || (!kept.isEmpty() && kept == name))
            continue;
        struct stat st
        {
        };
        // An entry that cannot be examined makes the result false, but the loop goes on so the
        // rest is still removed.
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            removed = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int inner = openFolder(fd, name);
            const bool emptied = inner >= 0 && removeInside(inner);
            if (inner >= 0)
                ::close(inner);
            // removed comes last, so an earlier failure never skips this unlink; a folder that
            // could not be emptied is not unlinked at all.
            removed = emptied && ::unlinkat(fd, name, AT_REMOVEDIR) == 0 && removed;
        } else {
            removed = ::unlinkat(fd, name, 0) == 0 && removed;
        }
    }
    ::closedir(dir);
    return removed;
}

} // namespace

CWorkFolder::~CWorkFolder()
{
    close();
}

void CWorkFolder::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_parent >= 0)
        ::close(m_parent);
    m_fd = -1;
    m_parent = -1;
}

bool CWorkFolder::open(const QString &folder, bool make)
{
    // Whatever was open before is closed first, together with any lock taken through its
    // descriptor.
    close();
    const QFileInfo info(folder);
    const QString parent = info.path();
    m_name = info.fileName();
    if (make)
        QDir().mkpath(parent);
    // O_NOFOLLOW applies only to the last part of the parent's path; a failed mkpath() shows up
    // here.
    m_parent = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_parent < 0)
        return false;
    // Made with its mode, opened as itself (a link is refused) and set 0700 through the
    // descriptor, never on the name again.
    m_fd = CPrivateFolder::open(folder, make ? CPrivateFolder::Make::Yes : CPrivateFolder::Make::No, nullptr,
                                m_parent);
    // Without /proc, path() would lead nowhere, so the open counts as failed.
    if (m_fd < 0 || !QFileInfo::exists(path())) {
        close();
        return false;
    }
    return true;
}

QString CWorkFolder::path() const
{
    // For descriptor 7 this is "/proc/self/fd/7".
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

bool CWorkFolder::lock() const
{
    return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

bool CWorkFolder::makeFolder(const QString &relative) const
{
    if (m_fd < 0)
        return false;
    const QByteArray name = QFile::encodeName(relative);
    // A folder that already exists is accepted; a link or file standing there then fails the open
    // below.
    if (::mkdirat(m_fd, name.constData(), kPrivateFolder) != 0 && errno != EEXIST)
        return false;
    const int made = openFolder(m_fd, name.constData());
    const bool set = made >= 0 && ::fchmod(made, kPrivateFolder) == 0;
    if (made >= 0)
        ::close(made);
    return set;
}

bool CWorkFolder::clear(const QString &kept) const
{
    return m_fd >= 0 && removeInside(m_fd, QFile::encodeName(kept));
}

bool CWorkFolder::remove()
{
    if (m_fd < 0)
        return false;
    // The unlink is still tried when emptying failed; a folder that is not empty makes it fail.
    bool removed = removeInside(m_fd);
    // Removed by its name only while the name still names it.
    struct stat held
    {
    };
    struct stat named
    {
    };
    const QByteArray name = QFile::encodeName(m_name);
    // A name that was renamed or replaced meanwhile no longer matches the held device and inode,
    // and is left in place.
    if (::fstat(m_fd, &held) != 0 || ::fstatat(m_parent, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
        || held.st_dev != named.st_dev || held.st_ino != named.st_ino
        || ::unlinkat(m_parent, name.constData(), AT_REMOVEDIR) != 0)
        removed = false;
    close();
    return removed;
}

void CWorkFolder::setBetweenMakeAndOpen(std::function<void(const QString &folder)> hook)
{
    CPrivateFolder::setBetweenMakeAndOpen(std::move(hook));
}
