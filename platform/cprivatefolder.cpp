/*
 * Opens a folder for the program's own use, making it first with mode 0700 when asked. The folder
 * is opened without following a link, and only then is it checked through that descriptor: it must
 * belong to the effective user, and its mode is set to 0700 there. When the open fails, a look at
 * the name without following it tells what stands in its place. Two global hook functions run with
 * the path between these steps.
 */
#include "cprivatefolder.h"
#include "cregularfile.h"
#include "cwritefailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(const QString &)> s_privateBetweenMakeAndOpen;
std::function<void(const QString &)> s_privateBetweenOpenAndMode;

constexpr mode_t kPrivateMode = 0700;

} // namespace

int CPrivateFolder::open(const QString &path, Make make, Result *result, int parent)
{
    Result ignored = Result::Ok;
    // With no result pointer, the outcomes land in a local and are dropped.
    Result &why = result ? *result : ignored;
    const int at = parent >= 0 ? parent : AT_FDCWD;
    // With a parent descriptor, only the last part is opened inside it: "/data/app/cache" gives
    // "cache".
    const QByteArray name = QFile::encodeName(parent >= 0 ? QFileInfo(path).fileName() : path);
    // Preset so that every early return below reports Missing unless a closer reason is found.
    why = Result::Missing;
    if (name.isEmpty())
        return -1;
    // Made with its mode: never open to others, not even for a moment.
    if (make == Make::Yes && ::mkdirat(at, name.constData(), kPrivateMode) != 0 && errno != EEXIST)
        return -1;
    if (s_privateBetweenMakeAndOpen)
        s_privateBetweenMakeAndOpen(path);
    // What was made, or what is there now; the mode is set on the folder opened.
    const int fd =
        ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st
    {
    };
    if (fd < 0) {
        // The open failed. A link in the name's place gives Link and anything that is no folder
        // gives NotFolder. A folder that still could not be opened stays Missing, and so does a
        // failed look.
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            why = S_ISLNK(st.st_mode)   ? Result::Link
                  : S_ISDIR(st.st_mode) ? Result::Missing
                                        : Result::NotFolder;
        return -1;
    }
    if (s_privateBetweenOpenAndMode)
        s_privateBetweenOpenAndMode(path);
    const bool looked = ::fstat(fd, &st) == 0;
    // A failed look, a folder owned by another user or a failed fchmod refuses the folder, and the
    // descriptor is closed before returning.
    if (!looked || st.st_uid != ::geteuid() || ::fchmod(fd, kPrivateMode) != 0) {
        why = looked && st.st_uid != ::geteuid() ? Result::NotOwn : Result::Missing;
        ::close(fd);
        return -1;
    }
    why = Result::Ok;
    return fd;
}

QString CPrivateFolder::reason(Result result)
{
    switch (result) {
    case Result::Ok: return QString();
    case Result::Link: return QCoreApplication::translate("CRegularFile", CRegularFile::typeName(S_IFLNK));
    case Result::NotFolder: return CWriteFailure::reason(ENOTDIR);
    case Result::NotOwn: return CWriteFailure::reason(EPERM);
    case Result::Missing: break;
    }
    // Missing, and any value outside the listed ones, reads as the ENOENT text.
    return CWriteFailure::reason(ENOENT);
}

void CPrivateFolder::setBetweenMakeAndOpen(std::function<void(const QString &path)> hook)
{
    s_privateBetweenMakeAndOpen = std::move(hook);
}

void CPrivateFolder::setBetweenOpenAndMode(std::function<void(const QString &path)> hook)
{
    s_privateBetweenOpenAndMode = std::move(hook);
}
