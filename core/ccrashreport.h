#ifndef CCRASHREPORT_H
#define CCRASHREPORT_H

#include <QString>

// The report of a crash: the error reporter Dunmere started with the program's identity
// and version. Its command line is <program folder>/Dunmere with the arguments
//   1 program file, 2 application name, 3 "20", 4 version text of version.txt,
//   5 fifth version number, 6 release date "yyyyMMdd", 7 the crash handler's report text.
// Arguments 1 to 6 are prepared before any crash, since the handler may not allocate.
class CCrashReport
{
public:
    // Prepares the command line for the running program and installs the crash handler
    // (dump file in the program folder) with reportCrash as its report callback.
    static void install();
    // Prepares the command line; replaces an earlier one.
    static void prepare(const QString &programFile, const QString &applicationName);
    // The report callback: writes the line "App <name> Crashed, Report Error <text>" to
    // the standard error stream and starts Dunmere detached. Async-signal-safe; nothing
    // happens before prepare() ran, and a missing Dunmere is not reported.
    static void reportCrash(const char *text);

private:
    CCrashReport() = delete;
};

#endif // CCRASHREPORT_H
