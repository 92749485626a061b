#ifndef CTESTHOOKS_H
#define CTESTHOOKS_H

#include <QString>

class CLoginDlg;
class CZULMainWidget;

// Test hooks, read from the environment; none of them is set in normal use.
//  ZUL_TEST_RUN_LOG: file to which each run appends "start", "running", "refused",
//      "logged in <user>", "login cancelled", "main window", "script <command>" and
//      "exit <code>".
//  ZUL_TEST_EXIT_CODES: comma-separated loop results for successive runs (counted by the
//      "start" lines of the run log); the loop ends with that code as soon as it runs.
//      A negative code leaves that run alone.
//  ZUL_TEST_ANSWER_BOXES: message boxes are answered with their first button; each
//      box's text goes to the run log as "box <text>".
//  ZUL_TEST_SHOW_BOXES: folder; each message box, once on the screen, has the screen's
//      pixels under it saved there as box<pid>-<N>.png and is logged as "box <text>",
//      "box panel <x y w h>", "box button <text> at <x y w h>" and
//      "box shot saved|failed <file> at <x y w h>" (global coordinates).
//  ZUL_TEST_LOGIN: "user:password" or "user:password:remember" (remember 0 or 1): when
//      the login dialog runs, it is filled in and its Login button clicked; "-" clicks
//      its Exit button instead.
//  ZUL_TEST_SCRIPT: ";"-separated commands run one after another once the main window
//      shows: "open <number>" (through the window's entry point), "skin <name>" (as the
//      skin menu), "wizard" (the first-start wizard adds automatically and is not shown
//      again), "shot <file>" (saves a picture of the main window), "close" (closes
//      the main window as its close button does). A step waits while a modal dialog
//      (a question, a waiting dialog) is open.
class CTestHooks
{
public:
    CTestHooks();

    void log(const QString &line) const;
    int startsSoFar() const;
    // Loop result this run is to end with, or -1.
    int scriptedExitCode() const;
    void answerBoxesWithFirstButton() const;
    void showBoxes() const;
    // Fills in and submits the login dialog once it shows.
    void answerLogin(CLoginDlg *dialog) const;
    void runScript(CZULMainWidget *window) const;

private:
    void runCommand(CZULMainWidget *window, const QString &command) const;

    QString m_runLog;
};

#endif // CTESTHOOKS_H
