#ifndef CTESTHOOKS_H
#define CTESTHOOKS_H

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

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
//      box's text goes to the run log as "box <text>". A number above 1 is how many
//      milliseconds a box stays shown before its answer.
//  ZUL_TEST_SHOW_BOXES: folder; each message box, once on the screen, has the screen's
//      pixels under it saved there as box<pid>-<N>.png and is logged as "box <text>",
//      "box panel <x y w h>", "box button <text> at <x y w h>" and
//      "box shot saved|failed <file> at <x y w h>" (global coordinates).
//  ZUL_TEST_LOGIN: "user:password" or "user:password:remember" (remember 0 or 1, empty
//      leaves the box alone) or "user:password:remember:ms": when the login dialog runs,
//      it is filled in and its Login button clicked, ms milliseconds after it showed (as
//      an operator types); "-" clicks its Exit button instead. A ","-separated list gives one login a run (counted by
//      the "start" lines); the last one serves every later run.
//  ZUL_TEST_SCRIPT: ";"-separated steps run one after another once the main window shows;
//      "|" separates the scripts of successive runs, the last one serving every later run.
//      `zul --test-steps` prints every step (the rows of registerSteps() and the pages').
//      Steps that act on widgets name them by a target: an object name or a text (button
//      text, tab text), with "#k" for the k-th visible match (from 0); only visible widgets
//      count, and only those of the modal dialog while one runs. A waiting step is tried
//      every 150 ms and logs "timeout <step>" after 30 s. A step waits while a modal dialog
//      (a question, a waiting dialog) is open.
//  ZUL_TEST_LOCKS_FILE: a file read in place of /proc/locks while a start waits for a
//      restore (a large table, or a pipe that never answers).
//  ZUL_TEST_DRIVES: ","-separated folders (each ending in "/") offered as the drives in
//      place of the mounted file systems.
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
    // Registers the script's steps (a second call renews them for this object).
    void registerSteps() const;
    // Logs every toast from now on.
    void logToasts() const;
    // Keeps every toast shown from now on for the waittoast step, where a script runs.
    void recordToasts() const;
    // The machine's lock table the wait for a restore reads: ZUL_TEST_LOCKS_FILE in place
    // of /proc/locks.
    static QString locksTable();

private:
    // Runs one command; false while a waiting command has to be tried again.
    bool runCommand(CZULMainWidget *window, const QString &command) const;
    void runStorm(int count, quint64 seed) const;
    void runLogBurst() const;

    QString m_runLog;
    // A step that runs on its own (storm) holds the script until it ends.
    std::shared_ptr<std::atomic<bool>> m_busy = std::make_shared<std::atomic<bool>>(false);
    // The toasts shown that no waittoast step has matched yet, oldest first.
    std::shared_ptr<QStringList> m_toastsShown = std::make_shared<QStringList>();
};

#endif // CTESTHOOKS_H
