#ifndef CVIEWHOST_H
#define CVIEWHOST_H

// What the saved view and the tour start need from the windows above the
// bridge: the main window opens function pages, the live-view pages set their
// pane layout and run their functions. The program frame implements it over
// the main window and the function-page factory.
class CViewHost
{
public:
    virtual ~CViewHost() = default;

    // Opens a function page as the main window does for a choice of the user
    // (the user's right is checked there).
    virtual void selectFunction(int functionId) = 0;

    // Sets the pane layout of the live-view page of functionId; false when the
    // page does not exist.
    virtual bool setLiveWindowMode(int functionId, int paneCount) = 0;

    // Runs function trigger of the live-view page of functionId (2 starts a
    // tour); false when the page does not exist.
    virtual bool triggerLiveFunction(int functionId, int trigger) = 0;
};

#endif // CVIEWHOST_H
