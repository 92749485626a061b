#ifndef CVIDEOAREAPORT_H
#define CVIDEOAREAPORT_H

#include <QObject>
#include <QString>

class QWidget;

// The live view's grid of video panes as the pages that embed one see it. The program
// hands the makers over (CLiveViewParts); a page asks CLiveViewParts for an area and drives
// it through these calls. A pane is named by its surface handle, as in the live view.
class CVideoAreaPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The area's widget, for the page's layout.
    virtual QWidget *widget() const = 0;

    virtual void InitWnd(int wndType, int maxWnd, int titleMode) = 0;
    virtual void SetShowWndNum(int n) = 0;
    virtual void SetActiveWnd(int index) = 0;
    virtual void ActiveNext(bool) = 0;
    // Every pane made later passes the events of its surface to filter and accepts drops.
    virtual void SetDropFilter(QObject *filter) = 0;
    virtual void SetTitleOverlay(bool on) = 0;
    virtual void *GetWndHandle(int index) const = 0;
    void *GetWndHandleByNo(int index) const { return GetWndHandle(index); }
    virtual void *GetActiveWnd() const = 0;
    virtual int GetWndIndex(void *wnd) const = 0;
    virtual int GetPageWndNum(int page) const = 0;
    void SetWndText(void *wnd, const QString &text) { SetWndText(wnd, text, 0); }
    // A text whose last keptEnd characters (a channel and its stream after a device's name:
    // what tells the panes apart) show whole wherever the pane has room for them; what does
    // not fit goes from the middle of the part before them.
    virtual void SetWndText(void *wnd, const QString &text, int keptEnd) = 0;
    // 0 idle, 1 playing with title bar, 2 playing without.
    virtual void SetWndStatus(void *wnd, int status) = 0;
    virtual void UpdateWnd(void *wnd) = 0;

    // The text drawn on a pane's surface.
    virtual QString wndText(void *wnd) const = 0;
    // The pane handle of a surface that passed an event to the drop filter, else null.
    virtual void *wndOfSurface(QObject *surface) const = 0;

signals:
    // A pane's button; 0 is stop or close.
    void wndBtnClicked(void *wnd, int button);
    void rightMouseClick(void *wnd);
    // The pane at index became the active one.
    void activeWnd(int index);
    // A double-click on a pane toggled that pane alone (2) and the grid (0).
    void doubleClickChangedWndType(void *wnd, int showMode);
};

#endif // CVIDEOAREAPORT_H
