#include "cregularfile.h"
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>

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

// Why the opening did not give a file: its type (mode), or errno.
struct Refusal
{
    mode_t mode = 0;
    int error = 0;
};

QString reasonOf(const Refusal &refusal, Access access)
{
    if (refusal.mode != 0)
        return QCoreApplication::translate(kFilesContext, CRegularFile::typeName(refusal.mode));
    if (access == Access::Read && (refusal.error == EACCES || refusal.error == EPERM))
        return QCoreApplication::translate(kFilesContext, kPermissionDenied);
    return CWriteFailure::reason(refusal.error);
}

CRegularFile::Result refuse(const QString &path, mode_t mode, Access access, bool quiet, Refusal *refusal)
{
    refusal->mode = mode;
    if (!quiet)
        qCWarning(lcFiles).noquote() << QStringLiteral("not a regular file, not %1: %2 (%3)")
                                            .arg(QLatin1String(access == Access::Read ? "read" : "written"),
                                                 path, QLatin1String(CRegularFile::typeName(mode)));
    return CRegularFile::Result::NotRegular;
}

// A descriptor on path when it is a regular file: for reading, or for appending to it or
// to a new file (0600) where none is. With links refused, the name is looked at without
// following a link and opened with O_NOFOLLOW, so a link put in its place after the look
// is refused too.
CRegularFile::Result openDescriptor(const QString &path, Access access, CRegularFile::Links links, bool quiet,
                                    int *fd, Refusal *refusal)
{
    const bool noFollow = links == CRegularFile::Links::Refuse;
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (name.isEmpty()) {
        refusal->error = ENOENT;
        return CRegularFile::Result::Missing;
    }
    if ((noFollow ? ::lstat(name.constData(), &st) : ::stat(name.constData(), &st)) == 0) {
        if (!S_ISREG(st.st_mode))
            return refuse(path, st.st_mode, access, quiet, refusal);
    } else if (access == Access::Read) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    if (s_betweenLookAndOpen)
        s_betweenLookAndOpen(path);
    const int mode =
        (access == Access::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT) | (noFollow ? O_NOFOLLOW : 0);
    const int d = ::open(name.constData(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (d < 0 && noFollow && errno == ELOOP)
        return refuse(path, S_IFLNK, access, quiet, refusal);
    if (d < 0) {
        refusal->error = errno;
        return CRegularFile::Result::Missing;
    }
    if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(d);
        return refuse(path, st.st_mode, access, quiet, refusal);
    }
    const int flags = ::fcntl(d, F_GETFL);
    if (flags != -1)
        ::fcntl(d, F_SETFL, flags & ~O_NONBLOCK);
    *fd = d;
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
