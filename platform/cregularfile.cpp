#include "cregularfile.h"
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcFiles, "zul.platform")

constexpr const char *kFilesContext = "CRegularFile";
const char *const kPermissionDenied = QT_TRANSLATE_NOOP("CRegularFile", "permission denied");

std::function<void(const QString &)> s_betweenLookAndOpen;

enum class Access
{
    Read,
    Append
};

// Why the opening did not give a file: what is in its place (a type name of typeName),
// or errno.
struct Refusal
{
    const char *kind = nullptr;
    int error = 0;
};

const char *const kHardLink = QT_TRANSLATE_NOOP("CRegularFile", "a hard link");
const char *const kLinkedFolder = QT_TRANSLATE_NOOP("CRegularFile", "its folder is a symbolic link");

QString reasonOf(const Refusal &refusal, Access access)
{
    if (refusal.kind)
        return QCoreApplication::translate(kFilesContext, refusal.kind);
    if (access == Access::Read && (refusal.error == EACCES || refusal.error == EPERM))
        return QCoreApplication::translate(kFilesContext, kPermissionDenied);
    return CWriteFailure::reason(refusal.error);
}

CRegularFile::Result refuse(const QString &path, const char *kind, Access access, bool quiet,
                            Refusal *refusal)
{
    refusal->kind = kind;
    if (!quiet)
        qCWarning(lcFiles).noquote() << QStringLiteral("not a regular file, not %1: %2 (%3)")
                                            .arg(QLatin1String(access == Access::Read ? "read" : "written"),
                                                 path, QLatin1String(kind));
    return CRegularFile::Result::NotRegular;
}

// What a file the program makes for itself must not be: anything but a regular file, or
// a file with another name as well (a hard link, maybe to a file outside). Null when st
// is such a file.
const char *unlikeOwnFile(const struct stat &st, CRegularFile::Links links)
{
    if (!S_ISREG(st.st_mode))
        return CRegularFile::typeName(st.st_mode);
    if (links == CRegularFile::Links::Refuse && st.st_nlink > 1)
        return kHardLink;
    return nullptr;
}

// A descriptor closed when it goes.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The folder a file the program makes for itself is opened in: the folder of the name,
// itself no link (its parent may be reached through one). *base is the file's name in
// it. Missing or NotRegular with refusal set when it cannot be opened.
CRegularFile::Result openFolder(const QByteArray &name, Descriptor *folder, QByteArray *base,
                                Refusal *refusal)
{
    const qsizetype slash = name.lastIndexOf('/');
    *base = name.mid(slash + 1);
    if (slash < 0) {
        folder->fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    } else {
        const QByteArray path = slash == 0 ? QByteArray("/") : name.left(slash);
        const qsizetype up = path.lastIndexOf('/');
        const QByteArray parentName = up < 0 ? QByteArray(".") : up == 0 ? QByteArray("/") : path.left(up);
        const QByteArray folderName = path == "/" ? QByteArray(".") : path.mid(up + 1);
        Descriptor parent;
        parent.fd = ::open(parentName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (parent.fd >= 0)
            folder->fd =
                ::openat(parent.fd, folderName.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st
        {
        };
        if (folder->fd < 0 && parent.fd >= 0 && errno == ENOTDIR
            && ::fstatat(parent.fd, folderName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(st.st_mode)) {
            refusal->kind = kLinkedFolder;
            return CRegularFile::Result::NotRegular;
        }
    }
    if (folder->fd < 0) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    return CRegularFile::Result::Ok;
}

// A descriptor on path when it is a regular file: for reading, or for appending to it or
// to a new file (0600) where none is. With links refused, the file is opened in its real
// folder (see openFolder), looked at without following a link and opened with
// O_NOFOLLOW, so a link put in its place after the look is refused too; a file with
// another name is refused as well, and one appended to is made 0600 through the
// descriptor.
CRegularFile::Result openDescriptor(const QString &path, Access access, CRegularFile::Links links, bool quiet,
                                    int *fd, Refusal *refusal)
{
    const bool noFollow = links == CRegularFile::Links::Refuse;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        refusal->error = ENOENT;
        return CRegularFile::Result::Missing;
    }
    Descriptor folder;
    QByteArray base = name;
    if (noFollow) {
        const CRegularFile::Result opened = openFolder(name, &folder, &base, refusal);
        if (opened == CRegularFile::Result::NotRegular)
            return refuse(path, refusal->kind, access, quiet, refusal);
        if (opened != CRegularFile::Result::Ok)
            return opened;
    }
    const int at = noFollow ? folder.fd : AT_FDCWD;
    struct stat st
    {
    };
    if (::fstatat(at, base.constData(), &st, noFollow ? AT_SYMLINK_NOFOLLOW : 0) == 0) {
        if (const char *kind = unlikeOwnFile(st, links))
            return refuse(path, kind, access, quiet, refusal);
    } else if (access == Access::Read) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    if (s_betweenLookAndOpen)
        s_betweenLookAndOpen(path);
    const int mode =
        (access == Access::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT) | (noFollow ? O_NOFOLLOW : 0);
    Descriptor opened;
    opened.fd = ::openat(at, base.constData(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (opened.fd < 0 && noFollow && errno == ELOOP)
        return refuse(path, CRegularFile::typeName(S_IFLNK), access, quiet, refusal);
    if (opened.fd < 0) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    if (::fstat(opened.fd, &st) != 0)
        st.st_mode = 0;
    if (const char *kind = unlikeOwnFile(st, links))
        return refuse(path, kind, access, quiet, refusal);
    if (noFollow && access == Access::Append && ::fchmod(opened.fd, S_IRUSR | S_IWUSR) != 0) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    const int flags = ::fcntl(opened.fd, F_GETFL);
    if (flags != -1)
        ::fcntl(opened.fd, F_SETFL, flags & ~O_NONBLOCK);
    *fd = std::exchange(opened.fd, -1);
    return CRegularFile::Result::Ok;
}

CRegularFile::Result openFile(QFile &file, const QString &path, Access access, CRegularFile::Links links,
                              QString *reason)
{
    int fd = -1;
    Refusal refusal;
    CRegularFile::Result result = openDescriptor(path, access, links, reason != nullptr, &fd, &refusal);
    if (result == CRegularFile::Result::Ok) {
        const QIODevice::OpenMode mode =
            access == Access::Read ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Append;
        if (file.open(fd, mode, QFileDevice::AutoCloseHandle))
            return result;
        ::close(fd);
        refusal.error = EBADF;
        result = CRegularFile::Result::Missing;
    }
    if (reason)
        *reason = reasonOf(refusal, access);
    return result;
}

} // namespace

CRegularFile::Result CRegularFile::open(QFile &file, const QString &path, Links links, QString *reason)
{
    return openFile(file, path, Access::Read, links, reason);
}

CRegularFile::Result CRegularFile::openAppend(QFile &file, const QString &path, Links links, QString *reason)
{
    return openFile(file, path, Access::Append, links, reason);
}

int CRegularFile::openFolderOf(const QString &path, QByteArray *name, QString *reason)
{
    const QByteArray encoded = QFile::encodeName(path);
    Descriptor folder;
    Refusal refusal;
    if (encoded.isEmpty())
        refusal.error = ENOENT;
    else if (openFolder(encoded, &folder, name, &refusal) == CRegularFile::Result::Ok)
        return std::exchange(folder.fd, -1);
    if (reason)
        *reason = reasonOf(refusal, Access::Append);
    return -1;
}

bool CRegularFile::absentOrRegular(const QString &path)
{
    int fd = -1;
    Refusal refusal;
    const Result result = openDescriptor(path, Access::Read, Links::Follow, false, &fd, &refusal);
    if (fd >= 0)
        ::close(fd);
    return result != Result::NotRegular;
}

const char *CRegularFile::typeName(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFIFO: return QT_TRANSLATE_NOOP("CRegularFile", "a pipe");
    case S_IFCHR:
    case S_IFBLK: return QT_TRANSLATE_NOOP("CRegularFile", "a device");
    case S_IFSOCK: return QT_TRANSLATE_NOOP("CRegularFile", "a socket");
    case S_IFDIR: return QT_TRANSLATE_NOOP("CRegularFile", "a folder");
    case S_IFLNK: return QT_TRANSLATE_NOOP("CRegularFile", "a symbolic link");
    default: return QT_TRANSLATE_NOOP("CRegularFile", "not a regular file");
    }
}

void CRegularFile::setBetweenLookAndOpen(std::function<void(const QString &path)> hook)
{
    s_betweenLookAndOpen = std::move(hook);
}
