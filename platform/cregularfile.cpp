#include "cregularfile.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcFiles, "zul.platform")

CRegularFile::Result refuse(const QString &path, mode_t mode)
{
    qCWarning(lcFiles).noquote() << QStringLiteral("not a regular file, not read: %1 (%2)")
                                        .arg(path, QLatin1String(CRegularFile::typeName(mode)));
    return CRegularFile::Result::NotRegular;
}

// A descriptor for reading path when it is a regular file.
CRegularFile::Result openDescriptor(const QString &path, int *fd)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return CRegularFile::Result::Missing;
    if (!S_ISREG(st.st_mode))
        return refuse(path, st.st_mode);
    const int d = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (d < 0)
        return CRegularFile::Result::Missing;
    if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(d);
        return refuse(path, st.st_mode);
    }
    const int flags = ::fcntl(d, F_GETFL);
    if (flags != -1)
        ::fcntl(d, F_SETFL, flags & ~O_NONBLOCK);
    *fd = d;
    return CRegularFile::Result::Ok;
}

} // namespace

CRegularFile::Result CRegularFile::open(QFile &file, const QString &path)
{
    int fd = -1;
    if (const Result result = openDescriptor(path, &fd); result != Result::Ok)
        return result;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Result::Missing;
    }
    return Result::Ok;
}

bool CRegularFile::absentOrRegular(const QString &path)
{
    int fd = -1;
    const Result result = openDescriptor(path, &fd);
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
