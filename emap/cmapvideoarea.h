#ifndef CMAPVIDEOAREA_H
#define CMAPVIDEOAREA_H

class QObject;
class QWidget;

// The pane grid as the map preview frame uses it. The program hands the map page one
// over the live view's grid (the page folders never include each other).
class CMapVideoArea
{
public:
    virtual ~CMapVideoArea() = default;

    // The grid widget; owned by the parent it was made with.
    virtual QWidget *widget() const = 0;
    virtual void setDropFilter(QObject *filter) = 0;
    virtual void initWnd(int wndType, int maxWnd, int titleMode) = 0;
    virtual void setShowWndNum(int n) = 0;
    virtual void setActiveWnd(int index) = 0;
    virtual void setTitleOverlay(bool on) = 0;
    // Surface handle of a pane (the play window's native window), null when none.
    virtual void *wndHandle(int index) const = 0;
    virtual void *activeWnd() const = 0;
    virtual int wndIndex(void *wnd) const = 0;
    // 0 idle, 1 playing with title bar, 2 playing without.
    virtual void setWndStatus(void *wnd, int status) = 0;
};

#endif // CMAPVIDEOAREA_H
