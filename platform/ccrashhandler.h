#ifndef CCRASHHANDLER_H
#define CCRASHHANDLER_H

#include <QString>

#include <csignal>

// Catches the fatal signals of every thread (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT).
// On a crash the handler
//  1. writes a text dump to <dump folder>/CrashDumpFile.dmp (a new owner-only file that
//     replaces whatever stands at the name, never written through a link there): the
//     signal, its code, the faulting and instruction addresses, process and thread ids, a
//     backtrace and the memory map;
//  2. formats the report text "Exception Code:0x%x\nException Address:0x%x\nParam:0x%x"
//     (signal number, instruction address, faulting address; at most 128 bytes) and
//     passes it to the report callback, when one is installed;
//  3. ends the process with exit code -1 (status 255).
//
// A signal handler may only make async-signal-safe calls, so everything it needs is
// prepared at installation. The report callback runs inside the handler and must keep
// to the same rule: no allocation, no locks, no Qt (startDetached below is safe).
//
// The thread that installs the handler gets an alternate signal stack, so that its stack
// overflowing still reaches the handler; other threads use their own stacks.
//
// A library may set its own handlers for these signals later; lockExceptionFilter()
// puts ours back and is called again after such libraries have started.
class CCrashHandler
{
public:
    using ReportCallback = void (*)(const char *text);

    static constexpr int ReportSize = 128;

    // Stores the callback (null: no report), prepares the dump path (an empty folder
    // means no dump is written) and installs the handlers through lockExceptionFilter().
    static void installCrashHandler(ReportCallback callback, const QString &dumpFolder);

    // (Re-)installs the handlers for every fatal signal. Returns nonzero when all are in
    // place, 0 when none was installed yet or the system refused one.
    static int lockExceptionFilter();

    // Writes the dump file for the given signal. Async-signal-safe; false when the file
    // could not be created.
    static bool writeCrashDump(const char *path, int signal, const siginfo_t *info, const void *context);

    // Formats the report text into buffer (ReportSize bytes, zero-filled first).
    // Async-signal-safe.
    static void formatReport(char *buffer, int signal, const siginfo_t *info, const void *context);

    // Starts program with argv (null-terminated, argv[0] included) in a new session,
    // without waiting and without a shell. Async-signal-safe. False when the program
    // file is not executable or no process could be made.
    static bool startDetached(const char *program, char *const argv[]);

    // Path of the dump file, as prepared by installCrashHandler.
    static QString dumpFile();

private:
    CCrashHandler() = delete;
    static void crashFilter(int signal, siginfo_t *info, void *context);
};

#endif // CCRASHHANDLER_H
