#ifndef CTESTHOOKS_H
#define CTESTHOOKS_H

#include <QString>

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
//      box's text goes to the run log as "box <text>".
//  ZUL_TEST_SHOW_BOXES: folder; each message box, once on the screen, has the screen's
//      pixels under it saved there as box<pid>-<N>.png and is logged as "box <text>",
//      "box panel <x y w h>", "box button <text> at <x y w h>" and
//      "box shot saved|failed <file> at <x y w h>" (global coordinates).
//  ZUL_TEST_LOGIN: "user:password" or "user:password:remember" (remember 0 or 1, empty
//      leaves the box alone) or "user:password:remember:ms": when the login dialog runs,
//      it is filled in and its Login button clicked, ms milliseconds after it showed (as
//      an operator types); "-" clicks its Exit button instead. A ","-separated list gives one login a run (counted by
//      the "start" lines); the last one serves every later run.
//  ZUL_TEST_SCRIPT: ";"-separated commands run one after another once the main window
//      shows: "open <number>" (through the window's entry point), "shown <number>" (logs
//      "page <number> shown" or "page <number> not shown"), "skin <name>" (as the skin
//      menu), "shot <file>" (saves a picture of the main window), "screen <file>" (a
//      picture of the whole screen, dialogs included), "close" (closes the main window as
//      its close button does), "toasts" (from now on every toast goes to the run log as
//      "toast <text>"). Commands that act on widgets name them by a target: an object name
//      or a text (button text, tab text), with "#k" for the k-th visible match (from 0);
//      only visible widgets count, and only those of the modal dialog while one runs:
//      "click <target>" (a button, check box or tab), "type <target>=<text>" (clears a
//      line edit and types the text as keys), "date <target>=<yyyy-MM-dd hh:mm:ss>",
//      "checkrow <target> <row> <0|1>" (the check box of a table row), "wait <target>",
//      "waitrows <target> <n>" and "waittoast <text>" (the script waits until the widget
//      is visible and enabled, the table holds n rows or the toast shows the text;
//      "timeout <command>" after 30 s), "adddevice <address> <name>", "waitonline <name>"
//      and "writelog <n>" (n client log entries written through the bridge for the first
//      online device, alternately PTZ and sound). Plain setters: "field <object name>
//      <text>" (sets that line edit's text, enabled or not), "choose <object name> <data or
//      text>" (selects that combo box entry), "check <object name> <0 or 1>" (sets that
//      check box), "press <text>" (clicks the last visible button of that text), "toast"
//      (logs "toast <text shown>"), "waitfile <path>" (waits until the file exists).
//      "|" separates the scripts of successive runs, the last one serving every later run.
//      "storm <count> <seed>" (injects that many random library events from a worker
//      thread while a timer of the GUI thread measures its longest delay; logs "storm
//      <count> refused <n> late <ms>" once every event was delivered), "logburst" (writes
//      client log entries "burst <n>" from a worker thread without end, logging "committed
//      <n>" each time the writer reports the first n written).
//      "emap <step>" (a step of the map page, see CEMapWidget::runTestStep; waits until the
//      page exists), "raisealarm <channel> <kind> <state> <fleet name>" (the simulated
//      device raises an alarm).
//      "dblclick <target> <row> <column>" (double-clicks that cell of a table),
//      "waittext <target>=<text>" (waits until that button or label shows the text).
//      "waitconnected <n>" (waits until n rows of the added-device list show a
//      connection), "devices" (logs "devices <rows> connected <n> channels <channel
//      nodes of the plain tree>" and "names <the rows' names, sorted, ","-separated>"),
//      "language" (logs "sound folder <name>"), "treeitems <view>" (logs "tree <view>
//      <the texts of its device nodes, sorted, ","-separated>").
//      "wizard" (the first-start wizard adds automatically and is not shown again). A step
//      waits while a modal dialog (a question, a waiting dialog) is open.
//      Schedule and pane steps: "dblclickitem <item text>" (double-clicks the row of a
//      visible item view that shows the text), "drop <scroll area> <mime type> <data>" (drops the
//      data onto that scroll area; logs "drop taken" or "drop refused"), "checkitem <check
//      combo box> <item text>" (toggles that item's check mark),
//      "enabled <target>" (logs "enabled <target> 1" or 0), "play <device name> <channel>
//      <window>" (a pane of its own playing that channel in that play window; logs "play
//      <created> <started>"), "waitjournal <text>" (waits for a line of the library's
//      journal that contains the text; logs "journal <text>").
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
    // Logs every toast from now on.
    void logToasts() const;

private:
    // Runs one command; false while a waiting command has to be tried again.
    bool runCommand(CZULMainWidget *window, const QString &command) const;
    void runStorm(int count, quint64 seed) const;
    void runLogBurst() const;

    QString m_runLog;
    // A step that runs on its own (storm) holds the script until it ends.
    std::shared_ptr<std::atomic<bool>> m_busy = std::make_shared<std::atomic<bool>>(false);
};

#endif // CTESTHOOKS_H
