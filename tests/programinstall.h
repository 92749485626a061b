// Programs a test runs from a folder of its own (a copy of a built program, a stand-in
// script) are put there by installProgram() or installScript(), never by QFile::copy or a
// QFile written and made executable.
//
// A test process starts programs from several threads. A child forked by one thread holds
// every descriptor of the test process until it executes its own program, so a program that
// the test process itself writes stays open for writing in that child for a while after the
// test closed it, and a start of the program then fails ("Text file busy"). Here a child
// process of its own writes the program: it forks nothing, and once it has ended no process
// holds the program open for writing. (A hard link would need the program's file system; a
// lock around each fork cannot reach the forks inside QProcess.) The child runs only calls
// that are safe after a fork of a process with threads: no allocation, no lock.
//
// Every test program's guard (tests/programguard.cpp) stops a test process that writes a
// program itself or makes a file a program.
#ifndef PROGRAMINSTALL_H
#define PROGRAMINSTALL_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Called by the guard with what a test process did and the file's name; by default it
// stops the process. A test of the guard puts a recorder in its place.
extern "C" {
using ProgramGuardReport = void (*)(const char *what, const char *path);
extern ProgramGuardReport zulProgramGuardReport;
}

namespace programinstall {

inline bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// In the forked child: the bytes of the file from (or the given bytes when from is null)
// into a new file at to, which replaces what stands there. Returns the child's exit code.
inline int writeInChild(const char *from, const char *bytes, size_t size, const char *to, mode_t mode)
{
    int source = -1;
    if (from) {
        struct stat st
        {
        };
        source = ::open(from, O_RDONLY | O_CLOEXEC);
        if (source < 0 || ::fstat(source, &st) != 0)
            return 1;
        mode = st.st_mode & 0777;
    }
    if (::unlink(to) != 0 && errno != ENOENT)
        return 1;
    const int target = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (target < 0)
        return 1;
    bool written = true;
    if (from) {
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(source, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                written = got == 0;
                break;
            }
            if (!writeAll(target, buffer, size_t(got))) {
                written = false;
                break;
            }
        }
    } else {
        written = writeAll(target, bytes, size);
    }
    // The mode asked for, whatever the umask took.
    written = written && ::fchmod(target, mode) == 0;
    return ::close(target) == 0 && written ? 0 : 1;
}

inline bool install(const QString &from, const QByteArray &bytes, const QString &to, mode_t mode)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const char *sourceName = from.isEmpty() ? nullptr : source.constData();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(writeInChild(sourceName, bytes.constData(), size_t(bytes.size()), target.constData(), mode));
    if (child < 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace programinstall

// A copy of the program from at to (its mode kept), replacing what stands there.
inline bool installProgram(const QString &from, const QString &to)
{
    return programinstall::install(from, QByteArray(), to, 0);
}

// A program at to (owner-only) whose bytes are text (a script with its "#!" line), replacing
// what stands there.
inline bool installScript(const QString &to, const QByteArray &text)
{
    return programinstall::install(QString(), text, to, S_IRWXU);
}

#endif // PROGRAMINSTALL_H
