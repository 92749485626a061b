/*
 * Adapts the live view's CVideoWnd to the CMapVideoArea interface of the map page. Each override
 * forwards to the grid's matching method, except setTitleOverlay, which does nothing. install()
 * registers two makers with CEMapParts, so the map page builds a CDeviceTreeView and this pane
 * grid.
 */
#include "app/cmapvideownd.h"

#include "emap/cemapparts.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cvideownd.h"

// The grid is created on the caller's parent, and widget() returns that same pointer.
CMapVideoWnd::CMapVideoWnd(QWidget *parent)
    : m_wnd(new CVideoWnd(parent))
{
}

QWidget *CMapVideoWnd::widget() const
{
    return m_wnd;
}

void CMapVideoWnd::setDropFilter(QObject *filter)
{
    m_wnd->SetDropFilter(filter);
}

void CMapVideoWnd::initWnd(int wndType, int maxWnd, int titleMode)
{
    m_wnd->InitWnd(wndType, maxWnd, titleMode);
}

void CMapVideoWnd::setShowWndNum(int n)
{
    m_wnd->SetShowWndNum(n);
}

void CMapVideoWnd::setActiveWnd(int index)
{
    m_wnd->SetActiveWnd(index);
}

void CMapVideoWnd::setTitleOverlay(bool)
{
    // The grid of window type 4 draws its pane titles over the picture already.
}

void *CMapVideoWnd::wndHandle(int index) const
{
    return m_wnd->GetWndHandle(index);
}

void *CMapVideoWnd::activeWnd() const
{
    return m_wnd->GetActiveWnd();
}

int CMapVideoWnd::wndIndex(void *wnd) const
{
    return m_wnd->GetWndIndex(wnd);
}

void CMapVideoWnd::setWndStatus(void *wnd, int status)
{
    m_wnd->SetWndStatus(wnd, status);
}

void CMapVideoWnd::install()
{
    // Both makers are lambdas without captures, and each call builds a new object on the parent it
    // is given.
    CEMapParts::setTreeMaker(
        [](QWidget *parent, int treeMode) { return new CDeviceTreeView(parent, treeMode); });
    CEMapParts::setVideoMaker([](QWidget *parent) { return new CMapVideoWnd(parent); });
}
