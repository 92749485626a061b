#include "cnewfile.h"
#include "cregularfile.h"
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// Tries at a temporary name before a folder full of them is given up on.
constexpr int kTemporaryTries = 16;
const char *const kNewFileHardLink = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");

// What stands at a name and is not a plain file of the program's (one name only); null
// for such a file or nothing.
const char *unlikeOwn(const struct stat &st)
{
    if (!S_ISREG(st.st_mode))
        return CRegularFile::typeName(st.st_mode);
    return st.st_nlink > 1 ? kNewFileHardLink : nullptr;
}

std::function<void(int, const QByteArray &)> s_beforeRename;

QByteArray temporaryName(const QByteArray &name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

// Whether a file of no name (O_TMPFILE) can be given one: through its descriptor's link in /proc.
bool namedByDescriptor()
{
    static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
    return procFds;
}

// Gives the file of no name open at fd the name in folder; never replaces what stands there.
bool link(int fd, int folder, const QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

CNewFile::CNewFile(InPlace inPlace, Leftover leftover)
    : m_inPlace(inPlace)
    , m_leftover(leftover)
{
}

CNewFile::~CNewFile()
{
    cancel();
}

bool CNewFile::fail(int error)
{
    m_reason = CWriteFailure::reason(error);
    drop();
    return false;
}

bool CNewFile::refuse(const char *kind)
{
    m_reason = QCoreApplication::translate("CRegularFile", kind);
    drop();
    return false;
}

bool CNewFile::open(int folder, const QString &name)
{
    cancel();
    m_reason.clear();
    m_replaced = nullptr;
    m_name = QFile::encodeName(name);
    if (folder < 0 || m_name.isEmpty() || m_name.contains('/'))
        return fail(ENOENT);
    m_folder = folder;
    m_ownFolder = false;
    return start();
}

bool CNewFile::open(const QString &path)
{
    cancel();
    m_reason.clear();
    m_replaced = nullptr;
    const int folder = CRegularFile::openFolderOf(path, &m_name, &m_reason);
    if (folder < 0)
        return false;
    m_folder = folder;
    m_ownFolder = true;
    if (m_name.isEmpty())
        return fail(EISDIR);
    return start();
}

bool CNewFile::start()
{
    // A folder at the name is never replaced: refused before anything is written.
    struct stat st
    {
    };
    if (::fstatat(m_folder, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
        return refuse(CRegularFile::typeName(st.st_mode));
    // A file of no name where asked for and the file system and /proc allow it.
    int fd = m_leftover == Leftover::None && namedByDescriptor()
                 ? ::openat(m_folder, ".", O_WRONLY | O_TMPFILE | O_NOCTTY | O_CLOEXEC, kOwnerOnly)
                 : -1;
    m_anonymous = fd >= 0;
    for (int tries = 0; fd < 0 && tries < kTemporaryTries; ++tries) {
        m_temporary = temporaryName(m_name);
        fd = ::openat(m_folder, m_temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, kOwnerOnly);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        m_temporary.clear();
        return fail(error);
    }
    // Owner-only whatever the umask, through the descriptor.
    if (::fchmod(fd, kOwnerOnly) != 0
        || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno ? errno : EBADF;
        if (!m_file.isOpen())
            ::close(fd);
        return fail(error);
    }
    return true;
}

bool CNewFile::write(const QByteArray &data)
{
    if (!m_file.isOpen())
        return false;
    errno = 0;
    if (m_file.write(data) == data.size())
        return true;
    return fail(errno ? errno : EIO);
}

bool CNewFile::commit(FolderSync sync)
{
    if (!m_file.isOpen())
        return false;
    // What the write buffer holds back counts: a full disk shows here, not after the rename.
    // The data is what must be on the disk; the folder's entry is synced below.
    errno = 0;
    struct stat written
    {
    };
    if (!m_file.flush() || ::fdatasync(m_file.handle()) != 0 || ::fstat(m_file.handle(), &written) != 0)
        return fail(errno ? errno : EIO);
    // The file stays open until it is renamed: its inode is never another's meanwhile.
    struct stat st
    {
    };
    const bool taken = ::fstatat(m_folder, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (taken) {
        const char *kind = unlikeOwn(st);
        if (S_ISDIR(st.st_mode) || (kind && m_inPlace == InPlace::Refuse))
            return refuse(kind);
        m_replaced = kind;
    }
    if (m_anonymous) {
        // Nothing at the name: the file itself is linked there, or nothing is made (a name
        // taken meanwhile refuses the link, and the file takes the way of a replacement).
        if (!taken && link(m_file.handle(), m_folder, m_name))
            return committed(sync);
        if (!taken && errno != EEXIST)
            return fail(errno);
        for (int tries = 0; m_temporary.isEmpty() && tries < kTemporaryTries; ++tries) {
            const QByteArray temporary = temporaryName(m_name);
            if (link(m_file.handle(), m_folder, temporary))
                m_temporary = temporary;
            else if (errno != EEXIST)
                return fail(errno);
        }
        if (m_temporary.isEmpty())
            return fail(EEXIST);
    }
    if (s_beforeRename)
        s_beforeRename(m_folder, m_temporary);
    // The temporary name must still be the file written: whatever else was put there
    // (a link, another file) is not renamed into place, nor removed.
    struct stat temporary
    {
    };
    if (::fstatat(m_folder, m_temporary.constData(), &temporary, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        m_temporary.clear();
        return fail(error);
    }
    if (temporary.st_dev != written.st_dev || temporary.st_ino != written.st_ino || unlikeOwn(temporary)) {
        const char *kind = unlikeOwn(temporary);
        m_temporary.clear();
        return kind ? refuse(kind) : fail(EBUSY);
    }
    // A rename puts the file itself at the name: whatever stood there (a link swapped in
    // after the look too) is replaced, never written through.
    if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    return committed(sync);
}

bool CNewFile::committed(FolderSync sync)
{
    m_file.close();
    if (sync == FolderSync::Now)
        syncFolder(m_folder);
    drop();
    return true;
}

bool CNewFile::syncFolder(int folder)
{
    if (folder < 0)
        return false;
    if (::fsync(folder) == 0)
        return true;
    if (errno != EBADF)
        return false;
    // A folder held for paths only (O_PATH) is opened for reading to be synced.
    const int opened = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = opened >= 0 && ::fsync(opened) == 0;
    if (opened >= 0)
        ::close(opened);
    return synced;
}

void CNewFile::setBeforeRename(std::function<void(int folder, const QByteArray &temporary)> hook)
{
    s_beforeRename = std::move(hook);
}

void CNewFile::cancel()
{
    drop();
}

void CNewFile::drop()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_temporary.isEmpty() && m_folder >= 0)
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
    if (m_ownFolder && m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
    m_ownFolder = false;
    m_anonymous = false;
}

QList<QByteArray> CNewFile::leftovers(int folder, const QString &name)
{
    QList<QByteArray> left;
    const QByteArray prefix = '.' + QFile::encodeName(name) + '.';
    const int listed = folder >= 0 ? ::dup(folder) : -1;
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return left;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        const QByteArray suffix = entryName.mid(prefix.size());
        if (entryName.startsWith(prefix) && !suffix.isEmpty()
            && std::all_of(suffix.cbegin(), suffix.cend(),
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
            left << entryName;
    }
    ::closedir(dir);
    return left;
}

void CNewFile::removeLeftovers(int folder, const QString &name)
{
    for (const QByteArray &entry : leftovers(folder, name)) {
        struct stat st
        {
        };
        if (::fstatat(folder, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
            ::unlinkat(folder, entry.constData(), 0);
    }
}

bool CNewFile::make(const QString &path, const QByteArray &data, QString *reason, InPlace inPlace)
{
    CNewFile file(inPlace);
    if (file.open(path) && file.write(data) && file.commit())
        return true;
    if (reason)
        *reason = file.reason();
    return false;
}

bool CNewFile::make(int folder, const QString &name, const QByteArray &data, QString *reason, InPlace inPlace)
{
    CNewFile file(inPlace);
    if (file.open(folder, name) && file.write(data) && file.commit())
        return true;
    if (reason)
        *reason = file.reason();
    return false;
}
