#ifndef CSTARTUPFRAME_H
#define CSTARTUPFRAME_H

#include <QString>

// The program's entry frame: application object, name, translators, skin, style sheet,
// font, single-instance guard, event loop and restart.
class CStartupFrame
{
public:
    // Exit code with which the event loop asks for a restart.
    static constexpr int RestartCode = 799;

    // Runs the whole program; returns 0 in every case.
    static int run(int argc, char *argv[]);

    // File name of the program after its last "/" and before its last ".exe"; the whole
    // rest of the path when it holds no ".exe".
    static QString applicationNameFromPath(const QString &programFile);

    // Text of the notice shown when another instance runs.
    static QString runningNoticeText(const QString &applicationName);
    // Text of the notice shown when the single-instance lock file cannot be used.
    static QString lockFaultText(const QString &applicationName, const QString &lockFile);

    // Starts the program file again as a detached process without arguments.
    static bool restartProgram(const QString &programFile);

private:
    CStartupFrame() = delete;
};

#endif // CSTARTUPFRAME_H
