/*
 * Declares the adapter that hides the live view's CVideoWnd behind CVideoAreaPort. Each override
 * works on the one wrapped area, so callers use only the port's interface.
 */
#ifndef CVIDEOAREAADAPTER_H
#define CVIDEOAREAADAPTER_H

#include "mainwindow/cvideoareaport.h"

class CVideoWnd;

// A live-view video area behind the port that other pages use.
class CVideoAreaAdapter : public CVideoAreaPort
{
    Q_OBJECT

public:
    explicit CVideoAreaAdapter(QWidget *parent);

    QWidget *widget() const override;
    void InitWnd(int wndType, int maxWnd, int titleMode) override;
    void SetShowWndNum(int n) override;
    void SetActiveWnd(int index) override;
    void ActiveNext(bool) override;
    void SetDropFilter(QObject *filter) override;
    void SetTitleOverlay(bool on) override;
    void *GetWndHandle(int index) const override;
    void *GetActiveWnd() const override;
    int GetWndIndex(void *wnd) const override;
    int GetPageWndNum(int page) const override;
    using CVideoAreaPort::SetWndText;
    // The using-declaration above keeps the port's other SetWndText overloads callable, since this
    // override would otherwise hide them.
    void SetWndText(void *wnd, const QString &text, int keptEnd) override;
    void SetWndStatus(void *wnd, int status) override;
    void UpdateWnd(void *wnd) override;
    QString wndText(void *wnd) const override;
    void *wndOfSurface(QObject *surface) const override;

private:
    // The wrapped area, created in the constructor and never replaced.
    CVideoWnd *m_area;
};

#endif // CVIDEOAREAADAPTER_H
