#ifndef CMAINVIEWHOST_H
#define CMAINVIEWHOST_H

#include "bridge/cviewhost.h"

#include <QPointer>

class CZULMainWidget;

// The saved view and the tour start reach the live pages through the main window's
// entry point and the pages the factory built.
class CMainViewHost : public CViewHost
{
public:
    explicit CMainViewHost(CZULMainWidget *window);

    void selectFunction(int functionId) override;
    bool setLiveWindowMode(int functionId, int paneCount) override;
    bool triggerLiveFunction(int functionId, int trigger) override;

    // Remembers in the program state which live pages are open and how many panes each
    // shows.
    static void storeLivePageState();

private:
    QPointer<CZULMainWidget> m_window;
};

#endif // CMAINVIEWHOST_H
