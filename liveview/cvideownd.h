/*
 * Declares the video area, which can be asked for a pane in two ways: by its opaque handle through
 * m_handleMap, or by its position in m_panesInUse. Handles stay valid for every pane ever made,
 * while positions change as panes are taken into use or returned. SetDropFilter must come before
 * InitWnd to reach the first pane, and InitWnd must come before SetShowWndNum. Signals carry pane
 * handles, or indexes where the name says so.
 */
#ifndef CVIDEOWND_H
#define CVIDEOWND_H

#include "liveview/videowndtypes.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>

class CColorControlWidget;
class CPtzCtrlPanel;
class CVideoWidget;
class CVideoWindow;
class QStackedWidget;
class QVBoxLayout;

// The reusable video area: a stack of pane-grid pages and a pool of panes, each with a
// video surface whose native video frame the client library draws into. The area
// creates, lays out, numbers and activates panes, forwards its owner's commands to single
// panes and turns what the operator does on a pane into signals carrying the pane's
// handle. It owns the PTZ and colour panels and relays their signals.
class CVideoWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CVideoWnd(QWidget *parent = nullptr);
    ~CVideoWnd() override;

    void SetDropFilter(QObject *filter);
    void InitWnd(int wndType, int maxWnd, int titleMode);

    void *GetActiveWnd() const { return m_activeWnd; }
    int GetActiveIndex() const;
    bool IsActiveWndPlaying() const;
    void *GetWndHandle(int index) const;
    // The same as GetWndHandle: it looks the pane up by its position in the in-use list.
    void *GetWndHandleByNo(int index) const { return GetWndHandle(index); }
    int GetWndIndex(void *wnd) const;
    // Returns null for a handle that no pane of this area has.
    CVideoWidget *GetWnd(void *wnd) const { return m_handleMap.value(wnd, nullptr); }
    // Returns the map by value, and it includes the spare panes.
    QMap<void *, CVideoWidget *> GetUsedWnds() const { return m_handleMap; }
    // Counts panes in use across all pages, not only on the current one.
    int GetUsedWndCount() const { return m_panesInUseCount; }
    int GetPageWndNum(int page) const;
    bool IsChannelPlaying(int deviceId, int channel) const;
    void SetWndVideoInfo(void *wnd, long info);
    long GetWndVideoInfo(void *wnd) const;
    void SetWndStatus(void *wnd, int status);
    void UpdateWnd(void *wnd);
    void ResetWnd(void *wnd);
    void SetWndTitle(void *wnd, const QString &text);
    // keptEnd: how many characters at the text's end show whole wherever the pane has
    // room for them (a channel and its stream after a device's name).
    void SetWndText(void *wnd, const QString &text, int keptEnd = 0);
    void SetBtnCheck(void *wnd, Btn_Type_EX type, bool checked);
    void SetWndSound(void *wnd, bool on);
    bool IsWndSound(void *wnd) const;
    void SetWndZoomMode(void *wnd, int mode);
    void SetFishEyeModes(void *wnd, bool enable, int mode);
    void SetProportionEnabled(bool on);
    void SetColorValues(int brightness, int contrast, int saturation, int hue);
    void HideFunction(bool hide);
    QRect GetVideoRect(void *wnd, QPoint &topLeft) const;
    QRect GetVideoRectByIndex(int index, QPoint &topLeft) const;

    // Operations that no window calls.
    int GetPageCount() const { return m_pagesInUse; }
    void SetWndDisplayRatio(int index, double ratio);
    bool IsBtnChecked(void *wnd, Btn_Type_EX type) const;
    void SetPtzExtendWidget(QWidget *widget);
    void TakePtzExtendWidget();
    bool IsWndFloating(void *wnd) const;
    void ShowWndPicture(void *wnd, const QString &path);
    void HideWndPicture(void *wnd);
    void UpdateWndByIndex(int index);
    void SetWndSpeed(void *wnd, int speed);
    void SetWndSliderPos(void *wnd, int pos);
    bool ShowWndImageBack(void *wnd, int flag, int value, const QString &first, const QString &second,
                          const QString &third);

    // Inspection.
    int GetWndType() const { return m_wndType; }
    int GetMaxWnd() const { return m_maxWnd; }
    int GetShownCount() const { return m_shownCount; }
    int GetPanesMade() const { return m_panesMade; }
    CVideoWindow *GetPage(int page) const { return m_pages.value(page); }
    CPtzCtrlPanel *ptzPanel() const { return m_ptzPanel; }
    CColorControlWidget *colorPanel() const { return m_colorPanel; }
    const QImage *backgroundImage() const { return &m_background; }

signals:
    void sig_wndNumberChanged(int count);
    void sig_activeWnd(void *wnd);
    void sig_OnRightMouseClick(void *wnd);
    void wndBtnClicked(void *wnd, Btn_Type_EX type);
    void sig_OnDbWndClick(void *wnd);
    void sig_SliderMoved(void *wnd, int value);
    void sig_SendPtzCommand(void *wnd, int direction, int stop);
    void sig_RectanglePoint(void *wnd, QPoint p1, QPoint p2);
    void sig_SelectRegion(void *wnd, QPoint p1, QPoint p2, int width, int height);
    void floatingChanged(void *wnd, bool floating);
    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);
    void ptzContral(int command, int value);
    void cruiseControl(int command, int cruise, int preset, int stayTime);
    void wndClosed(void *wnd);
    void soundWndChanged(void *previous, void *current);
    void sig_onPtzClicked();
    void showPtzWidget(bool show);
    void sig_ChangeFishMode(void *wnd, int index);
    void sig_DoubleClickChangedStreamType(void *wnd, int mode);
    void sig_DoubleClickChangedWndType(void *wnd, int mode);
    void sig_onSetRender(int wndNo, bool on);
    void activeWnd(int index);
    void hideFunction(bool hide);

public slots:
    void SetShowWndNum(int n);
    void SetActiveWnd(void *wnd, bool notify);
    void SetActiveWnd(void *wnd);
    void SetActiveWnd(int index);
    void ActiveNext(bool);
    void ActiveNext();
    void onRealResolutionChanged(int index, int width, int height);
    void onChangeVideoProportion(int index, bool value);
    void setWndFloating(void *wnd, bool floating);
    void moveAnyBar();
    void slot_ColorBtnClicked();
    void slot_PtzBtnClicked();

    void slot_setActiveWnd(void *wnd);
    void slot_OnWndBtnClicked(void *wnd, Btn_Type_EX type);
    void slot_OnWndBtnClicked(Btn_Type_EX type);
    void slot_dbWndClick(void *wnd);
    void slot_OnRightMouseClick(void *wnd);
    void slot_OnChangeProtortion(void *wnd, int index);
    void slot_OnChangeFishMode(void *wnd, int index);
    void slot_SliderMoved(int value);
    void onCloseTab();
    void onRClickedTab(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void addPage(int page);
    void createPane();
    CVideoWidget *paneByIndex(int index) const;

    // The creation count, which is also the number the next pane gets.
    int m_panesMade = 0;
    // The active pane's handle, or null before any activation and after onCloseTab clears it.
    void *m_activeWnd = nullptr;
    // The last count accepted by SetShowWndNum. ActiveNext wraps within it.
    int m_shownCount = 0;
    int m_wndType = 0;
    // Only grows; pages are never deleted.
    int m_pagesMade = 0;
    // Pages currently in the stack. Pages at or past this position in m_pages are closed pages
    // kept for reuse.
    int m_pagesInUse = 0;
    int m_currentPage = 0;
    // Rises and falls together with the size of m_panesInUse.
    int m_panesInUseCount = 0;
    // The cap on panes in use, set by InitWnd.
    int m_maxWnd = 0;
    int m_titleMode = 0;
    bool m_allPanes = false;
    bool m_proportionEnabled = false;
    QList<CVideoWindow *> m_pages;
    // Every pane ever created, keyed by handle.
    QMap<void *, CVideoWidget *> m_handleMap;
    // Panes in use across pages. A pane's position in this list is its index.
    QList<CVideoWidget *> m_panesInUse;
    // Panes that were made but are not in use. SetShowWndNum takes from the front, and onCloseTab
    // appends.
    QList<CVideoWidget *> m_sparePanes;
    QObject *m_dropFilter = nullptr;
    QImage m_background;
    QVBoxLayout *m_layout;
    QStackedWidget *m_stack;
    CColorControlWidget *m_colorPanel = nullptr;
    CPtzCtrlPanel *m_ptzPanel = nullptr;
};

#endif // CVIDEOWND_H
