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
//  ZUL_TEST_LOGIN: "user:password" or "user:password:remember" (remember 0 or 1): when
//      the login dialog runs, it is filled in and its Login button clicked; "-" clicks
//      its Exit button instead. A ","-separated list gives one login a run (counted by
//      the "start" lines); the last one serves every later run.
//  ZUL_TEST_SCRIPT: ";"-separated commands run one after another once the main window
//      shows; "|" separates the scripts of successive runs, the last one serving every
//      later run. "open <number>" (through the window's entry point), "skin <name>" (as
//      the skin menu), "shot <file>" (saves a picture of the main window), "close"
//      (closes the main window as its close button does), "field <object name> <text>"
//      (sets that line edit's text, enabled or not), "choose <object name> <data or
//      text>" (selects that combo box entry), "check <object name> <0 or 1>" (sets that
//      check box), "press <text>" (clicks the last visible button of that text), "toast"
//      (logs "toast <text shown>"), "waitfile <path>" and "waittoast <text>" (the
//      script waits until the file exists or the toast shows the text).
class CTestHooks
{
public:
    CTestHooks();

    void log(const QString &line) const;
    int startsSoFar() const;
    // Loop result this run is to end with, or -1.
    int scriptedExitCode() const;
    void answerBoxesWithFirstButton() const;
    // Fills in and submits the login dialog once it shows.
    void answerLogin(CLoginDlg *dialog) const;
    void runScript(CZULMainWidget *window) const;

private:
    static bool ready(const QString &command);
    void runCommand(CZULMainWidget *window, const QString &command) const;

    QString m_runLog;
};

#endif // CTESTHOOKS_H
