/*
 * Opens a map folder as a descriptor and resolves every later name against that descriptor, so
 * each operation lands in the folder that was opened. The constructor opens the folder two levels
 * up by its name, then the holding folder inside it, then the folder itself, refusing a symbolic
 * link at each step and recording in m_link the name that was one. holds, remove, unlikeOwnFile,
 * missingOrEmpty and save use the *at system calls on m_fd, while openPicture and copyIn hand a
 * path built by inside() to openers that take a path. The descriptor closes with the object, and
 * copying is deleted, so it has one owner.
 */
#include "emap/cmapfolder.h"

#include "core/cboundedfile.h"
#include "platform/cprivatefolder.h"
#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only marked here for translation; unlikeOwnFile translates it at use, under the "CRegularFile"
// context.
const char *const kHardLink = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");
} // namespace

// Rejects any name that could name the folder itself or another folder: "a/b" and ".." give false,
// "map.png" gives true.
bool CMapFolder::isEntryName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

namespace {

// Owns one descriptor and closes it when the scope ends, so each early return in the constructor
// and in save closes what was opened; -1 means nothing is owned.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// True only when the entry exists and is itself a symbolic link, since the stat does not follow
// it.
bool isLinkAt(int at, const QString &name)
{
    struct stat st
    {
    };
    return ::fstatat(at, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(st.st_mode);
}

// Opens path's last part in the folder at (made 0700 and set so with make), never
// following a link in its place; *link is set to path when one is there.
int openInside(int at, const QString &path, CMapFolder::Make make, QString *link)
{
    // Only the last part is looked up relative to at; the whole path is kept for CPrivateFolder
    // and for *link.
    const QString name = QFileInfo(path).fileName();
    if (make == CMapFolder::Make::Private) {
        CPrivateFolder::Result opened = CPrivateFolder::Result::Ok;
        const int fd = CPrivateFolder::open(path, CPrivateFolder::Make::Yes, &opened, at);
        if (opened == CPrivateFolder::Result::Link)
            *link = path;
        return fd;
    }
    // O_NOFOLLOW makes the open fail on a link in the name's place and O_DIRECTORY fails on any
    // non-folder; O_CLOEXEC keeps the descriptor out of started programs.
    const int fd = ::openat(at, QFile::encodeName(name).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A failed open alone does not say why, so the entry is checked again: a missing folder leaves
    // *link empty and only a real link sets it.
    if (fd < 0 && isLinkAt(at, name))
        *link = path;
    return fd;
}

} // namespace

// For "/home/u/app/maps/pictures" the holder is "/home/u/app/maps" and above is "/home/u/app"; the
// chain then opens maps inside app and pictures inside maps. On any failure m_fd stays -1 and
// isOpen() is false.
CMapFolder::CMapFolder(const QString &path, Make make)
    : m_path(path)
{
    const QString clean = QDir::cleanPath(path);
    const QString holder = QFileInfo(clean).path();
    // "/" cleans to a path whose holder is itself, so the root and an empty path are never opened.
    if (path.isEmpty() || clean == holder)
        return;
    const QString above = QFileInfo(holder).path();
    if (make == Make::Private)
        QDir().mkpath(above);
    // The folder holding the folder holding it is reached as it is named.
    Descriptor top;
    top.fd = ::open(QFile::encodeName(above).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (top.fd < 0)
        return;
    Descriptor parent;
    // For a path one level below the root, holder and above are both "/", so the descriptor is
    // duplicated rather than opened again; each Descriptor then closes its own copy.
    parent.fd = holder == above ? ::dup(top.fd) : openInside(top.fd, holder, make, &m_link);
    if (parent.fd >= 0)
        m_fd = openInside(parent.fd, clean, make, &m_link);
}

CMapFolder::~CMapFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CMapFolder::shownPath(const QString &name) const
{
    return m_path + QLatin1Char('/') + name;
}

// The result works only while this object, and so m_fd, lives. With m_fd 7 and "a.png" it gives
// "/proc/self/fd/7/./a.png".
QString CMapFolder::inside(const QString &name) const
{
    if (!isOpen() || !isEntryName(name))
        return QString();
    // The descriptor's folder by its own entry ".": an opener that opens the folder of
    // the name without following a link in its place finds the folder opened here.
    return QStringLiteral("/proc/self/fd/%1/./%2").arg(m_fd).arg(name);
}

// Missing is returned before any file system call when the folder is not open or the name is not
// one entry.
CRegularFile::Result CMapFolder::openPicture(QFile &file, const QString &name, QString *reason) const
{
    const QString path = inside(name);
    if (path.isEmpty())
        return CRegularFile::Result::Missing;
    return CRegularFile::open(file, path, CRegularFile::Links::Refuse, reason);
}

// A dangling link still counts as held, since the stat does not follow it; any stat failure, such
// as no permission, counts as not held.
bool CMapFolder::holds(const QString &name) const
{
    struct stat st
    {
    };
    return isOpen() && isEntryName(name)
           && ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool CMapFolder::copyIn(const QString &from, const QString &name) const
{
    const QString path = inside(name);
    return !path.isEmpty() && CBoundedFile::copy(from, path, CBoundedFile::CopyMode::OwnerOnly);
}

// A symbolic link fails S_ISREG and is named by its type; a link count above 1 means the same file
// also has a name elsewhere.
QString CMapFolder::unlikeOwnFile(const QString &name) const
{
    struct stat st
    {
    };
    if (!isOpen() || !isEntryName(name)
        || ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return QString();
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("CRegularFile", CRegularFile::typeName(st.st_mode));
    if (st.st_nlink > 1)
        return QCoreApplication::translate("CRegularFile", kHardLink);
    return QString();
}

// A stat failure other than ENOENT, such as EACCES, gives false, and so does a link or a folder of
// that name.
bool CMapFolder::missingOrEmpty(const QString &name) const
{
    struct stat st
    {
    };
    if (!isOpen() || !isEntryName(name))
        return false;
    if (::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size == 0;
}

// reason is written on every failure, so callers must pass a non-null pointer.
bool CMapFolder::save(const QString &name, const QByteArray &data, QString *reason) const
{
    if (!isOpen() || !isEntryName(name)) {
        *reason = isLink() ? QCoreApplication::translate("CRegularFile", CRegularFile::typeName(S_IFLNK))
                           : CWriteFailure::reason(ENOENT);
        return false;
    }
    // A new file beside it, written whole, then renamed over the name.
    QByteArray aside;
    Descriptor file;
    // Up to 64 random hidden names such as ".map.xml.0a1b2c3d" are tried; O_EXCL fails with EEXIST
    // on a name already taken, and any other error ends the tries.
    for (int attempt = 0; attempt < 64 && file.fd < 0; ++attempt) {
        aside = QFile::encodeName(QStringLiteral(".%1.%2").arg(name).arg(
            QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        file.fd = ::openat(m_fd, aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           S_IRUSR | S_IWUSR);
        if (file.fd < 0 && errno != EEXIST)
            break;
    }
    int error = file.fd < 0 ? errno : 0;
    // Partial writes continue from done, and EINTR retries the same range.
    for (qsizetype done = 0; error == 0 && done < data.size();) {
        const ssize_t wrote = ::write(file.fd, data.constData() + done, size_t(data.size() - done));
        if (wrote < 0 && errno != EINTR)
            error = errno;
        else if (wrote > 0)
            done += wrote;
    }
    // The data is flushed to disk before the rename makes the name point at it; std::exchange
    // hands the descriptor to close so Descriptor does not close it again.
    if (error == 0 && (::fsync(file.fd) != 0 || ::close(std::exchange(file.fd, -1)) != 0))
        error = errno;
    // Renaming inside one folder replaces the entry in one step, so readers see the old file or
    // the new one, and a link at the name is replaced itself.
    if (error == 0 && ::renameat(m_fd, aside.constData(), m_fd, QFile::encodeName(name).constData()) != 0)
        error = errno;
    if (error == 0)
        return true;
    if (!aside.isEmpty())
        ::unlinkat(m_fd, aside.constData(), 0);
    *reason = CWriteFailure::reason(error);
    return false;
}

bool CMapFolder::remove(const QString &name) const
{
    // unlinkat with flag 0 removes any entry but a folder; a link is removed itself, never what it
    // points to.
    return isOpen() && isEntryName(name) && ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
}
