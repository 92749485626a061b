#include "emap/cmapfolder.h"

#include "core/cboundedfile.h"
#include "platform/cprivatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CMapFolder::isEntryName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

CMapFolder::CMapFolder(const QString &path, Make make)
    : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return;
    if (make == Make::Private) {
        QDir().mkpath(QFileInfo(path).path());
        // Made where nothing is, 0700 through the folder opened; a link there stays as it is.
        CPrivateFolder::Result opened = CPrivateFolder::Result::Ok;
        m_fd = CPrivateFolder::open(path, CPrivateFolder::Make::Yes, &opened);
        m_link = opened == CPrivateFolder::Result::Link;
        return;
    }
    m_fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        struct stat st
        {
        };
        m_link = ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    }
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

QString CMapFolder::inside(const QString &name) const
{
    if (!isOpen() || !isEntryName(name))
        return QString();
    // The descriptor's folder by its own entry ".": an opener that opens the folder of
    // the name without following a link in its place finds the folder opened here.
    return QStringLiteral("/proc/self/fd/%1/./%2").arg(m_fd).arg(name);
}

CRegularFile::Result CMapFolder::openPicture(QFile &file, const QString &name, QString *reason) const
{
    const QString path = inside(name);
    if (path.isEmpty())
        return CRegularFile::Result::Missing;
    return CRegularFile::open(file, path, CRegularFile::Links::Refuse, reason);
}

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

bool CMapFolder::remove(const QString &name) const
{
    return isOpen() && isEntryName(name) && ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
}
