// Linked into every test program: a test process that opens a program for writing, or makes
// a file a program (execute permission on a regular file), is stopped with the file's name.
// Either leaves the program open for writing in children that other threads fork meanwhile,
// and a start of it fails ("Text file busy"); tests/programinstall.h installs programs.
//
// The program's own definitions of these calls come first for the program and for Qt: each
// looks at what the call did and then is the C library's call. Children forked by the test
// process (which do not run tests) are not looked at, nor descriptors the C library opens
// for itself (fopen).
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
using ProgramGuardReport = void (*)(const char *what, const char *path);
void zulProgramGuardStop(const char *what, const char *path);
ProgramGuardReport zulProgramGuardReport = zulProgramGuardStop;

void zulProgramGuardStop(const char *what, const char *path)
{
    std::fprintf(stderr,
                 "The test process %s: %s\nInstall a program a test runs with installProgram() or "
                 "installScript() (tests/programinstall.h).\n",
                 what, path);
    std::abort();
}
}

namespace {

using OpenCall = int (*)(const char *, int, ...);
using OpenAtCall = int (*)(int, const char *, int, ...);
using ChmodCall = int (*)(const char *, mode_t);
using FchmodCall = int (*)(int, mode_t);
using FchmodAtCall = int (*)(int, const char *, mode_t, int);

struct RealCalls
{
    OpenCall open = nullptr;
    OpenCall open64 = nullptr;
    OpenAtCall openat = nullptr;
    OpenAtCall openat64 = nullptr;
    ChmodCall chmod = nullptr;
    FchmodCall fchmod = nullptr;
    FchmodAtCall fchmodat = nullptr;
    pid_t testProcess = 0;
};

template <typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

// Found before any thread runs, so a forked child never looks a call up.
const RealCalls &real()
{
    static const RealCalls calls{next<OpenCall>("open"),         next<OpenCall>("open64"),
                                 next<OpenAtCall>("openat"),     next<OpenAtCall>("openat64"),
                                 next<ChmodCall>("chmod"),       next<FchmodCall>("fchmod"),
                                 next<FchmodAtCall>("fchmodat"), ::getpid()};
    return calls;
}

[[maybe_unused]] const RealCalls &kFoundAtStart = real();

bool inTestProcess()
{
    return ::getpid() == real().testProcess;
}

bool isProgram(const struct stat &st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

void report(const char *what, int fd, const char *path)
{
    char name[4096] = {};
    if (!path) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t length = ::readlink(link, name, sizeof name - 1);
        path = length > 0 ? name : "(a descriptor)";
    }
    const int saved = errno;
    zulProgramGuardReport(what, path);
    errno = saved;
}

bool writes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

// After an open that succeeded.
int lookAtOpened(int fd, int flags, const char *path)
{
    struct stat st
    {
    };
    if (fd >= 0 && writes(flags) && inTestProcess() && ::fstat(fd, &st) == 0 && isProgram(st))
        report("holds a program open for writing", fd, path);
    return fd;
}

// Before a change of mode: a regular file given an execute permission.
void lookAtMode(int dirFd, const char *path, int fd, mode_t mode, int flags)
{
    struct stat st
    {
    };
    if ((mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0 || !inTestProcess())
        return;
    const bool found = path ? ::fstatat(dirFd, path, &st, flags) == 0 : ::fstat(fd, &st) == 0;
    if (found && S_ISREG(st.st_mode))
        report("makes a file a program", fd, path);
}

mode_t modeOf(int flags, va_list arguments)
{
    const bool given = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return given ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return lookAtOpened(real().open(path, flags, mode), flags, path);
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return lookAtOpened(real().open64(path, flags, mode), flags, path);
}

int openat(int dirFd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return lookAtOpened(real().openat(dirFd, path, flags, mode), flags, path);
}

int openat64(int dirFd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return lookAtOpened(real().openat64(dirFd, path, flags, mode), flags, path);
}

int creat(const char *path, mode_t mode)
{
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int creat64(const char *path, mode_t mode)
{
    return open64(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int chmod(const char *path, mode_t mode) noexcept
{
    lookAtMode(AT_FDCWD, path, -1, mode, 0);
    return real().chmod(path, mode);
}

int fchmod(int fd, mode_t mode) noexcept
{
    lookAtMode(AT_FDCWD, nullptr, fd, mode, 0);
    return real().fchmod(fd, mode);
}

int fchmodat(int dirFd, const char *path, mode_t mode, int flags) noexcept
{
    lookAtMode(dirFd, path, -1, mode, flags & AT_SYMLINK_NOFOLLOW);
    return real().fchmodat(dirFd, path, mode, flags);
}

} // extern "C"
