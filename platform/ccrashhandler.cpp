/*
 * Installs one sigaction handler for the fatal signals and, on a crash, writes a text dump and a
 * short report using only fixed buffers and raw system calls. Installation stores the callback and
 * dump path in globals, warms up backtrace() and sets an alternate stack; crashFilter later only
 * reads those globals. A compare-and-swap on g_crashingThread lets one thread report, and the dump
 * is built in a temporary file renamed into place. startDetached lets a callback launch a program
 * through a double fork.
 */
#include "ccrashhandler.h"

#include <QByteArray>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

extern char **environ;

namespace {

struct SignalName
{
    int signal;
    const char *name;
};

// The signals caught, with the names written into the dump.
constexpr SignalName FatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

constexpr char DumpFileName[] = "CrashDumpFile.dmp";
constexpr std::size_t PathCapacity = 4096;

std::atomic<CCrashHandler::ReportCallback> g_callback{nullptr};
std::atomic<bool> g_installed{false};
// Thread that is handling a crash; 0 while none is.
std::atomic<pid_t> g_crashingThread{0};
// Filled once at installation from the Qt folder text, so the handler only reads plain bytes; an
// empty first byte means no dump.
char g_dumpPath[PathCapacity] = {};
// Alternate stack of the installing thread, so that a stack overflow there still
// reaches the handler.
alignas(16) char g_altStack[64 * 1024];

// Text assembled in a fixed buffer without allocating; output beyond the capacity is
// dropped, one byte always stays free for the terminating zero.
class CFixedText
{
public:
    CFixedText(char *buffer, std::size_t capacity)
        : m_buffer(buffer)
        , m_capacity(capacity)
    {
        // Zero-filling first keeps the text terminated after every append, since appends never
        // touch the last byte.
        std::memset(m_buffer, 0, m_capacity);
    }

    CFixedText &add(const char *text)
    {
        // Stops at capacity minus one: with capacity 8 at most 7 bytes are kept; a null text
        // appends nothing.
        while (text && *text && m_length + 1 < m_capacity)
            m_buffer[m_length++] = *text++;
        return *this;
    }

    CFixedText &addHex(std::uintptr_t value)
    {
        char digits[2 * sizeof value + 1] = {};
        int n = 0;
        // The do-while emits one digit even for zero, so 0 prints as "0"; digits come out lowest
        // first, for 0x1a 'a' then '1', and addReversed restores the order.
        do {
            digits[n++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0);
        return addReversed(digits, n);
    }

    CFixedText &addDec(long long value)
    {
        char digits[24] = {};
        int n = 0;
        // Negating in unsigned arithmetic also covers the most negative value, whose magnitude a
        // signed long long cannot hold; 24 slots fit its 19 digits plus the sign.
        unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                         : static_cast<unsigned long long>(value);
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (value < 0)
            digits[n++] = '-';
        return addReversed(digits, n);
    }

    const char *data() const { return m_buffer; }
    std::size_t length() const { return m_length; }

private:
    CFixedText &addReversed(const char *digits, int n)
    {
        while (n > 0 && m_length + 1 < m_capacity)
            m_buffer[m_length++] = digits[--n];
        return *this;
    }

    char *m_buffer;
    std::size_t m_capacity;
    std::size_t m_length = 0;
};

void writeAll(int fd, const char *data, std::size_t length)
{
    // Loops over partial writes, retries an interrupted call and gives up silently on any other
    // error or a zero-byte write.
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const CFixedText &text)
{
    writeAll(fd, text.data(), text.length());
}

const char *signalName(int signal)
{
    for (const SignalName &s : FatalSignals) {
        if (s.signal == signal)
            return s.name;
    }
    return "?";
}

std::uintptr_t instructionAddress(const void *context)
{
    if (!context)
        return 0;
    const auto *uc = static_cast<const ucontext_t *>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// The accessed address for faults the kernel raised; 0 for signals sent by a process
// (abort, kill), whose siginfo carries no address.
std::uintptr_t faultAddress(int signal, const siginfo_t *info)
{
    if (!info || info->si_code <= 0 || signal == SIGABRT)
        return 0;
    return reinterpret_cast<std::uintptr_t>(info->si_addr);
}

void copyFile(int fd, const char *path)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        writeAll(fd, buffer, static_cast<std::size_t>(n));
    }
    ::close(in);
}

void closeInheritedFiles()
{
    // Closes every descriptor from 3 upward so the launched program keeps only standard input,
    // output and error; when close_range fails, 3 to 1023 are closed one by one.
    if (::close_range(3, ~0u, 0) == 0)
        return;
    for (int fd = 3; fd < 1024; ++fd)
        ::close(fd);
}

} // namespace

void CCrashHandler::installCrashHandler(ReportCallback callback, const QString &dumpFolder)
{
    g_callback.store(callback);

    // A folder whose path with the file name would not fit the buffer leaves the path empty, so no
    // dump is written.
    std::memset(g_dumpPath, 0, sizeof g_dumpPath);
    if (!dumpFolder.isEmpty()) {
        QByteArray path = dumpFolder.toLocal8Bit();
        if (!path.endsWith('/'))
            path += '/';
        path += DumpFileName;
        if (static_cast<std::size_t>(path.size()) < sizeof g_dumpPath)
            std::memcpy(g_dumpPath, path.constData(), static_cast<std::size_t>(path.size()));
    }

    // The first backtrace() loads its unwinder; do that now, not inside the handler.
    void *frame[1];
    (void)::backtrace(frame, 1);

    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t alt{};
        alt.ss_sp = g_altStack;
        alt.ss_size = sizeof g_altStack;
        (void)::sigaltstack(&alt, nullptr);
    }

    g_installed.store(true);
    (void)lockExceptionFilter();
}

int CCrashHandler::lockExceptionFilter()
{
    if (!g_installed.load())
        return 0;
    struct sigaction action
    {
    };
    action.sa_sigaction = &CCrashHandler::crashFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // Blocking every fatal signal while the handler runs keeps a second fatal signal on the same
    // thread from entering it in the middle of a report.
    sigemptyset(&action.sa_mask);
    for (const SignalName &s : FatalSignals)
        sigaddset(&action.sa_mask, s.signal);

    bool all = true;
    // Installs the remaining signals even after one fails; the result is 1 only when every
    // sigaction call succeeded.
    for (const SignalName &s : FatalSignals) {
        if (::sigaction(s.signal, &action, nullptr) != 0)
            all = false;
    }
    return all ? 1 : 0;
}

QString CCrashHandler::dumpFile()
{
    return QString::fromLocal8Bit(g_dumpPath);
}

void CCrashHandler::crashFilter(int signal, siginfo_t *info, void *context)
{
    const pid_t self = ::gettid();
    pid_t expected = 0;
    // On failure compare_exchange_strong writes the current owner into expected, which tells a
    // re-entry from this thread apart from a crash on another thread.
    if (!g_crashingThread.compare_exchange_strong(expected, self)) {
        if (expected == self)
            ::_exit(-1); // a fault inside the handler itself
        for (;;)
            ::pause(); // another thread reports; it ends the process
    }

    // The dump comes before the callback, so a callback that hangs or faults still leaves the dump
    // on disk.
    if (g_dumpPath[0] != '\0')
        (void)writeCrashDump(g_dumpPath, signal, info, context);

    if (const ReportCallback callback = g_callback.load()) {
        char text[ReportSize];
        formatReport(text, signal, info, context);
        callback(text);
    }
    ::_exit(-1);
}

bool CCrashHandler::writeCrashDump(const char *path, int signal, const siginfo_t *info, const void *context)
{
    // A new owner-only file of a temporary name beside the dump, renamed over its name:
    // whatever stands there (a link too) is replaced, never written through.
    char temporary[PathCapacity];
    CFixedText temporaryName(temporary, sizeof temporary);
    // For path /tmp/CrashDumpFile.dmp and process 1234 the temporary name is
    // /tmp/CrashDumpFile.dmp.1234.
    temporaryName.add(path).add(".").addDec(::getpid());
    // A full buffer means the name may have been cut short, so the dump is abandoned rather than
    // written under a wrong name.
    if (temporaryName.length() + 1 >= sizeof temporary)
        return false;
    constexpr int kNewOnly = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(temporary, kNewOnly, S_IRUSR | S_IWUSR);
    // One left by an earlier process of this id: its name goes (a link is not followed).
    if (fd < 0 && errno == EEXIST && ::unlink(temporary) == 0)
        fd = ::open(temporary, kNewOnly, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // Owner-only whatever the umask.
    (void)::fchmod(fd, S_IRUSR | S_IWUSR);

    char buffer[1024];
    CFixedText text(buffer, sizeof buffer);
    text.add("Crash dump\n")
        .add("Signal: ")
        .addDec(signal)
        .add(" (")
        .add(signalName(signal))
        .add(")\n")
        .add("Signal code: ")
        .addDec(info ? info->si_code : 0)
        .add("\n")
        .add("Fault address: 0x")
        .addHex(faultAddress(signal, info))
        .add("\n")
        .add("Instruction address: 0x")
        .addHex(instructionAddress(context))
        .add("\n")
        .add("Process: ")
        .addDec(::getpid())
        .add("\n")
        .add("Thread: ")
        .addDec(::gettid())
        .add("\n")
        .add("Time: ")
        .addDec(static_cast<long long>(::time(nullptr)))
        .add(" seconds since 1970-01-01 UTC\n")
        .add("Backtrace:\n");
    writeText(fd, text);

    // backtrace_symbols_fd writes the frames straight to the descriptor, without the allocation
    // backtrace_symbols needs; at most 64 frames are kept.
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);

    static constexpr char mapHeader[] = "Memory map:\n";
    writeAll(fd, mapHeader, sizeof mapHeader - 1);
    copyFile(fd, "/proc/self/maps");

    (void)::fdatasync(fd);
    ::close(fd);
    // The data is synced before the rename, so the dump name only ever shows a complete file; a
    // failed rename removes the temporary file and reports false.
    if (::rename(temporary, path) == 0)
        return true;
    ::unlink(temporary);
    return false;
}

void CCrashHandler::formatReport(char *buffer, int signal, const siginfo_t *info, const void *context)
{
    // For SIGSEGV (11) at instruction 0x401000 with fault address 0 the text reads "Exception
    // Code:0xb\nException Address:0x401000\nParam:0x0".
    CFixedText text(buffer, ReportSize);
    text.add("Exception Code:0x")
        .addHex(static_cast<std::uintptr_t>(signal))
        .add("\nException Address:0x")
        .addHex(instructionAddress(context))
        .add("\nParam:0x")
        .addHex(faultAddress(signal, info));
}

bool CCrashHandler::startDetached(const char *program, char *const argv[])
{
    // Checked before forking, because once the middle process has exited the caller can no longer
    // learn whether execve worked.
    if (!program || ::access(program, X_OK) != 0)
        return false;

    // Two generations: the middle one ends at once and is reaped here, so the started
    // program belongs to no one and leaves no zombie. _Fork runs no fork handlers.
    const pid_t middle = ::_Fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        const pid_t child = ::_Fork();
        // The middle process exits 1 when the second fork failed and 0 otherwise; only that status
        // reaches the caller.
        if (child != 0)
            ::_exit(child < 0 ? 1 : 0);
        // The handler runs with the fatal signals blocked and the mask survives execve, so it is
        // cleared before the program starts.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::setsid();
        closeInheritedFiles();
        ::execve(program, argv, environ);
        ::_exit(127);
    }
    int status = 0;
    // Waits only for the middle process, retrying when a signal interrupts the wait; the
    // grandchild is never waited for here.
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
