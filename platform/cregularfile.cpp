#include "cregularfile.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcFiles, "zul.platform")

enum class Access
{
    Read,
    Append
};

CRegularFile::Result refuse(const QString &path, mode_t mode, Access access)
{
    qCWarning(lcFiles).noquote() << QStringLiteral("not a regular file, not %1: %2 (%3)")
                                        .arg(QLatin1String(access == Access::Read ? "read" : "written"), path,
                                             QLatin1String(CRegularFile::typeName(mode)));
    return CRegularFile::Result::NotRegular;
}

// A descriptor on path when it is a regular file: for reading, or for appending to it or
// to a new file (0600) where none is.
CRegularFile::Result openDescriptor(const QString &path, Access access, int *fd)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (name.isEmpty())
        return CRegularFile::Result::Missing;
    if (::stat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return refuse(path, st.st_mode, access);
    } else if (access == Access::Read) {
        return CRegularFile::Result::Missing;
    }
    const int mode = access == Access::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
    const int d = ::open(name.constData(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (d < 0)
        return CRegularFile::Result::Missing;
    if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(d);
        return refuse(path, st.st_mode, access);
    }
    const int flags = ::fcntl(d, F_GETFL);
    if (flags != -1)
        ::fcntl(d, F_SETFL, flags & ~O_NONBLOCK);
    *fd = d;
    return CRegularFile::Result::Ok;
}

CRegularFile::Result openFile(QFile &file, const QString &path, Access access)
{
    int fd = -1;
    if (const CRegularFile::Result result = openDescriptor(path, access, &fd);
        result != CRegularFile::Result::Ok)
        return result;
    const QIODevice::OpenMode mode =
        access == Access::Read ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Append;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return CRegularFile::Result::Missing;
    }
    return CRegularFile::Result::Ok;
}

} // namespace

CRegularFile::Result CRegularFile::open(QFile &file, const QString &path)
{
    return openFile(file, path, Access::Read);
}

CRegularFile::Result CRegularFile::openAppend(QFile &file, const QString &path)
{
    return openFile(file, path, Access::Append);
}

bool CRegularFile::absentOrRegular(const QString &path)
{
    int fd = -1;
    const Result result = openDescriptor(path, Access::Read, &fd);
    if (fd >= 0)
        ::close(fd);
    return result != Result::NotRegular;
}

const char *CRegularFile::typeName(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFIFO: return "a pipe";
    case S_IFCHR:
    case S_IFBLK: return "a device";
    case S_IFSOCK: return "a socket";
    case S_IFDIR: return "a folder";
    default: return "not a regular file";
    }
}
