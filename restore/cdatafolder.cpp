/*
 * Holds the program folder's data folder open by its descriptor and hands out paths under
 * /proc/self/fd that lead to that exact folder even if its name is later renamed or replaced.
 * inPlace and reachable compare device and inode numbers to tell whether the held folder is still
 * the one at <program folder>/data and can still be reached through /proc. shownIn turns such
 * descriptor paths back into the path the operator knows, for messages. With no descriptor (open
 * failed), inPlace and reachable both return false.
 */
#include "cdatafolder.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NOFOLLOW makes the open fail on a symbolic link at the last name instead of opening its
// target, and O_DIRECTORY makes it fail on anything that is not a folder.
constexpr int kFolderAsItself = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
const char *const kDataName = "data";

} // namespace

CDataFolder::CDataFolder(const QString &programFolder, int held)
    : m_programFolder(programFolder)
    , m_shown(programFolder + QLatin1Char('/') + QLatin1String(kDataName))
{
    // The held folder opened anew, not duplicated: a lock its holder takes on it stays the
    // holder's alone to release.
    m_fd = held >= 0 ? ::open(QStringLiteral("/proc/self/fd/%1").arg(held).toLatin1().constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                     : ::open(QFile::encodeName(m_shown).constData(), kFolderAsItself);
}

CDataFolder::~CDataFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Only the last name, data, is opened without following a link; the program folder itself is
// opened as its path resolves.
bool CDataFolder::inPlace() const
{
    if (m_fd < 0)
        return false;
    const int program =
        ::open(QFile::encodeName(m_programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (program < 0)
        return false;
    // Looked up relative to the program folder's descriptor, so the name is resolved inside the
    // folder just opened and not through the path again.
    const int named = ::openat(program, kDataName, kFolderAsItself);
    ::close(program);
    if (named < 0)
        return false;
    struct stat now
    {
    };
    struct stat held
    {
    };
    // Equal device and inode numbers mean the same folder, whatever path led to it.
    const bool same = ::fstat(named, &now) == 0 && ::fstat(m_fd, &held) == 0 && now.st_dev == held.st_dev
                      && now.st_ino == held.st_ino;
    ::close(named);
    return same;
}

bool CDataFolder::reachable() const
{
    struct stat held
    {
    };
    struct stat seen
    {
    };
    // stat follows the /proc path, so the numbers match only when the system shows this process's
    // descriptors there.
    return m_fd >= 0 && ::fstat(m_fd, &held) == 0
           && ::stat(QFile::encodeName(reached()).constData(), &seen) == 0 && held.st_dev == seen.st_dev
           && held.st_ino == seen.st_ino;
}

QString CDataFolder::reached() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

// With descriptor 7, "/proc/self/fd/7/users/a: cannot be created" becomes "<program
// folder>/data/users/a: cannot be created"; the trailing slash keeps a path under descriptor 70
// from matching.
QString CDataFolder::shownIn(const QString &text) const
{
    QString shown = text;
    return shown.replace(reached() + QLatin1Char('/'), m_shown + QLatin1Char('/'));
}

QString CDataFolder::movedText() const
{
    return QCoreApplication::translate("CDataFolder",
                                       "The data folder %1 is no longer the one this restore locked (it was "
                                       "renamed or replaced meanwhile); nothing was restored")
        .arg(m_shown);
}

QString CDataFolder::unreachableText()
{
    return QCoreApplication::translate(
        "CDataFolder", "The restore cannot reach the folders it holds open: the system does not "
                       "show the program's open folders under /proc/self/fd (is /proc mounted?)");
}
