#ifndef CMAPVIDEOWND_H
#define CMAPVIDEOWND_H

#include "emap/cmapvideoarea.h"

class CVideoWnd;

// The live view's pane grid as the map page's preview frame uses it.
class CMapVideoWnd : public CMapVideoArea
{
public:
    explicit CMapVideoWnd(QWidget *parent);

    QWidget *widget() const override;
    void setDropFilter(QObject *filter) override;
    void initWnd(int wndType, int maxWnd, int titleMode) override;
    void setShowWndNum(int n) override;
    void setActiveWnd(int index) override;
    void setTitleOverlay(bool on) override;
    void *wndHandle(int index) const override;
    void *activeWnd() const override;
    int wndIndex(void *wnd) const override;
    void setWndStatus(void *wnd, int status) override;

    // Hands the map page the live view's device tree and this pane grid.
    static void install();

private:
    CVideoWnd *m_wnd;
};

#endif // CMAPVIDEOWND_H
