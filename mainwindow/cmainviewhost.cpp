/*
 * Serves the view host calls for the main window. A function choice goes to the main widget. The
 * live page calls are made by name, through Qt's meta-object system, on pages the widget manager
 * built, so a page that lacks the method just reports false.
 */
#include "mainwindow/cmainviewhost.h"

#include "bridge/cglobaldata.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"

namespace {

// A live page's own operation, called by name: the live pages are built by the factory
// and answer only when they have it.
bool callLivePage(int functionId, const char *signature, const char *name, int argument,
                  int *result = nullptr)
{
    // existing() may give null. Only monitor pages are looked up, and a page without the exact
    // signature makes the call return false.
    CFuncWidgetManager *manager = CFuncWidgetManager::existing();
    QWidget *page = manager && isMonitorPage(functionId) ? manager->builtPage(functionId) : nullptr;
    if (!page || page->metaObject()->indexOfMethod(signature) < 0)
        return false;
    // With result set, the int returned by the zero-argument getter goes into *result, and
    // argument is not used.
    if (result)
        return QMetaObject::invokeMethod(page, name, Q_RETURN_ARG(int, *result));
    return QMetaObject::invokeMethod(page, name, Q_ARG(int, argument));
}

} // namespace

CMainViewHost::CMainViewHost(CZULMainWidget *window)
    : m_window(window)
{
}

void CMainViewHost::selectFunction(int functionId)
{
    // The QPointer turns null once the main widget is gone, and the call is then dropped.
    if (m_window)
        m_window->onSelectedFuction(functionId);
}

bool CMainViewHost::setLiveWindowMode(int functionId, int paneCount)
{
    return callLivePage(functionId, "setWindowMode(int)", "setWindowMode", paneCount);
}

bool CMainViewHost::triggerLiveFunction(int functionId, int trigger)
{
    return callLivePage(functionId, "onTriggerFunction(int)", "onTriggerFunction", trigger);
}

void CMainViewHost::storeLivePageState()
{
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    CGlobalData *state = CGlobalData::Instance();
    for (int page = 0; page < kMonitorPageCount; ++page) {
        const bool open = manager->isMonitorUsed(page);
        state->setPageOpen(page, open);
        int panes = 0;
        // Page k is function FunctionMonitor1 + k. Its pane count is written only when the page
        // answered; otherwise the stored count stays as it was.
        if (open && callLivePage(page + FunctionMonitor1, "getWindowMode()", "getWindowMode", 0, &panes))
            state->setPageWndCount(page, panes);
    }
}
