/*
 * Presents a CVideoWnd live-view area through the CVideoAreaPort interface that other pages use.
 * The constructor creates the area and relays its button, right-click, activation and double-click
 * signals onto the port's own signals. Most methods forward one-to-one to the area. wndText and
 * wndOfSurface reach into the area's panes instead.
 */
#include "app/cvideoareaadapter.h"

#include "liveview/cvideoframe.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideownd.h"
#include "liveview/qsubwidget.h"

#include <QWidget>

// The area gets the adapter's parent as its own parent, so it sits in the same widget tree as
// whatever holds the adapter.
CVideoAreaAdapter::CVideoAreaAdapter(QWidget *parent)
    : CVideoAreaPort(parent)
    , m_area(new CVideoWnd(parent))
{
    // The button type is emitted as an int, so the port's signal does not depend on the live
    // view's Btn_Type_EX enum.
    connect(m_area, &CVideoWnd::wndBtnClicked, this,
            [this](void *wnd, Btn_Type_EX type) { emit wndBtnClicked(wnd, int(type)); });
    // These three signals pass straight through to the port's signals of the same meaning.
    connect(m_area, &CVideoWnd::sig_OnRightMouseClick, this, &CVideoAreaPort::rightMouseClick);
    connect(m_area, &CVideoWnd::activeWnd, this, &CVideoAreaPort::activeWnd);
    connect(m_area, &CVideoWnd::sig_DoubleClickChangedWndType, this,
            &CVideoAreaPort::doubleClickChangedWndType);
}

QWidget *CVideoAreaAdapter::widget() const
{
    return m_area;
}

void CVideoAreaAdapter::InitWnd(int wndType, int maxWnd, int titleMode)
{
    m_area->InitWnd(wndType, maxWnd, titleMode);
}

void CVideoAreaAdapter::SetShowWndNum(int n)
{
    m_area->SetShowWndNum(n);
}

void CVideoAreaAdapter::SetActiveWnd(int index)
{
    m_area->SetActiveWnd(index);
}

void CVideoAreaAdapter::ActiveNext(bool on)
{
    m_area->ActiveNext(on);
}

void CVideoAreaAdapter::SetDropFilter(QObject *filter)
{
    m_area->SetDropFilter(filter);
}

// The live view's panes carry their title above the picture; the setting has no other form.
void CVideoAreaAdapter::SetTitleOverlay(bool) {}

void *CVideoAreaAdapter::GetWndHandle(int index) const
{
    return m_area->GetWndHandle(index);
}

void *CVideoAreaAdapter::GetActiveWnd() const
{
    return m_area->GetActiveWnd();
}

int CVideoAreaAdapter::GetWndIndex(void *wnd) const
{
    return m_area->GetWndIndex(wnd);
}

void CVideoAreaAdapter::SetWndStatus(void *wnd, int status)
{
    m_area->SetWndStatus(wnd, status);
}

int CVideoAreaAdapter::GetPageWndNum(int page) const
{
    return m_area->GetPageWndNum(page);
}

void CVideoAreaAdapter::SetWndText(void *wnd, const QString &text, int keptEnd)
{
    m_area->SetWndText(wnd, text, keptEnd);
}

void CVideoAreaAdapter::UpdateWnd(void *wnd)
{
    m_area->UpdateWnd(wnd);
}

QString CVideoAreaAdapter::wndText(void *wnd) const
{
    // GetWnd can return null for a handle that is not one of the area's panes; the text is then
    // empty.
    const CVideoWidget *pane = m_area->GetWnd(wnd);
    return pane ? pane->surface()->text() : QString();
}

void *CVideoAreaAdapter::wndOfSurface(QObject *surface) const
{
    // Linear search over the panes in use, comparing each pane's video frame object with the given
    // surface by address. It returns that pane's handle (the map key), or null when no pane in use
    // draws on that surface.
    const auto panes = m_area->GetUsedWnds();
    for (auto it = panes.cbegin(); it != panes.cend(); ++it) {
        if (static_cast<QObject *>(it.value()->surface()->videoFrame()) == surface)
            return it.key();
    }
    return nullptr;
}
