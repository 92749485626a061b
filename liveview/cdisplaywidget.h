#ifndef CDISPLAYWIDGET_H
#define CDISPLAYWIDGET_H

#include "liveview/videowndtypes.h"

#include <QMap>
#include <QMutex>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <atomic>

class CVideoWnd;
class QAction;
class QMenu;
class QPainter;

// The grid of video panes of a video page. It gives every pane a play-window number
// (the grid's first number + the pane index), registers each pane's video frame with the
// client library, switches rendering with the shown count, marks panes playing or idle
// on the library's reports, forwards pane buttons, the context menu, colour, sound, PTZ
// and fish-eye actions, and handles full screen and digital zoom. Live grids draw the
// device's region outline and the rate text over each playing pane.
class CDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    // A pane's region in 1/8192 of the picture's width (x, width) and height (y, height).
    struct RegionRect
    {
        int x;
        int y;
        int width;
        int height;
    };

    static constexpr int kRegionScale = 8192;
    static constexpr int kLiveWindows = 256;
    static constexpr int kPlaybackFirstWnd = 256;
    // Context menu items, by their data.
    enum MenuItem
    {
        MenuCloseVideo = 0,
        MenuCloseAll = 1,
        MenuDigitalZoom = 2,
        MenuAudio = 3
    };
    // Function page the no-disk question leads to (record settings).
    static constexpr int kRecordSettingsPage = 8;
    // User right that allows PTZ control.
    static constexpr int kPtzRight = 2;

    CDisplayWidget(QWidget *parent, int wndType, int firstWndNo, int wndCount);
    ~CDisplayWidget() override;

    bool isChannelPlaying(long deviceId, int channel) const;
    bool isActiveWndPlaying() const;
    void activeNext(bool);
    void setRegionRect(int wndNo, int x, int y, int w, int h);
    long getPaneVideoInfo(int index) const;
    void setRecordChecked(int index, bool on);
    void setActiveWndNo(int wndNo);

    // The library's drawing callback and the overlay it draws for one pane.
    static int drawCallback(int wndNo, QPainter *painter, void *nativeWindow, int width, int height,
                            int frameRate, int bitRate, void *user);
    int drawPaneOverlay(int wndNo, QPainter *painter, void *nativeWindow, int width, int height,
                        int frameRate, int bitRate);
    // The rate text for a frame rate and a bit rate in Kb/s.
    static QString rateText(int frameRate, int bitRate);
    // The library region of a selection on a frame (Rw x Rh) inside a stored zoom rectangle.
    static QRect selectionRegion(QPoint p1, QPoint p2, int frameWidth, int frameHeight, const QRect &zoom);

    CVideoWnd *videoWnd() const { return m_videoWnd; }
    int firstWndNo() const { return m_firstWndNo; }
    int registeredCount() const { return m_registered; }
    int wndType() const { return m_wndType; }
    bool isLiveGrid() const { return m_wndType == VIDEO_WND_LIVE; }
    bool hasRegion(int wndNo) const;
    // The context menu for a pane, as onMouseRightClicked shows it (caller owns it).
    QMenu *buildContextMenu(void *wnd);

signals:
    void changeWindowMode(int n);
    void maximizeWindow(bool on);
    void activeWnd(int index);
    void capture(int wndNo);
    void startRecord(int wndNo);
    void stopRecord(int wndNo);
    void openSound(int wndNo);
    void closeSound(int wndNo);
    void stopVideo(int wndNo);
    void stop();
    void ptzControl(int command, int value);
    void cruiseControl(int command, int cruise, int preset, int stayTime);
    void changeRealResolution(int wndNo, int width, int height);
    void videoProportionChanged(int wndNo, bool on);
    void gotoFunctionWidget(int page);
    void showPtzWidget(bool show);
    void setWndModeNum();
    void stopAlarmLink(int wndNo);
    void changeFishMode(int wndNo, int mode);
    void changeStream(long deviceId, int channel, int stream, int source);

public slots:
    void setWindowMode(int n);
    int getWindowMode() const;
    void onOpenVideo(int wndNo, long info);
    void onCloseVideo(int wndNo);
    void onActiveWnd(int index);
    void closeAllVideo();
    void onShowFullScreen(bool on);
    void hideFunctionTool(bool hide);
    void onVideoOpration(void *wnd, Btn_Type_EX type);
    void onColorChanged(int brightness, int contrast, int saturation, int hue);
    void onSoundWndChanged(void *previous, void *current);
    void onMouseRightClicked(void *wnd);
    void onMenuTriggered(QAction *action);
    void slot_RectanglePoint(void *wnd, QPoint p1, QPoint p2);
    void slot_SelectRegion(void *wnd, QPoint p1, QPoint p2, int width, int height);
    void slot_PtzClicked();
    void OnChangeFishMode(void *wnd, int mode);
    void onSetRender(int wndNo, bool on);
    void onDoubleClickChangedStreamType(void *wnd, int mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void relayResolution(int wndNo, int width, int height);
    void relayProportion(int wndNo, bool on);

private:
    void registerPanes(int upTo, bool refreshRecord);
    void publishVideoRect(int index);
    int paneIndexOf(int wndNo) const;
    void clearAllRegionFlags();

    QPen m_regionPen;
    CVideoWnd *m_videoWnd;
    int m_registered = 0;
    int m_firstWndNo;
    int m_wndType;
    QWidget *m_parent;

    // Shared with the drawing callback: the region flags and table, each pane's video
    // rectangle and the rate-text switch, all under m_regionLock.
    mutable QMutex m_regionLock;
    std::array<unsigned char, kLiveWindows> m_regionFlags{};
    QMap<int, RegionRect> m_regions;
    std::array<QRect, kMaxVideoPanes> m_videoRects{};
    bool m_showBitRate = false;
};

#endif // CDISPLAYWIDGET_H
