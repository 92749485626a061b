/*
 * Declares the adapter that gives the playback page the video area's CDisplayWidget through the
 * CPlaybackGridPort interface, plus a direct accessor to that widget.
 */
#ifndef CPLAYBACKGRIDADAPTER_H
#define CPLAYBACKGRIDADAPTER_H

#include "playback/cplaybackgridport.h"

class CDisplayWidget;

// The playback page's pane grid over the video area's grid.
class CPlaybackGridAdapter : public CPlaybackGridPort
{
    Q_OBJECT

public:
    CPlaybackGridAdapter(QWidget *parent, int wndType, int firstWndNo, int count);

    QWidget *widget() const override;
    bool isChannelPlaying(long deviceId, int channel) const override;
    bool isActiveWndPlaying() const override;
    void activeNext() override;
    void setWindowMode(int n) override;
    void onOpenVideo(int wndNo, long info) override;
    void onCloseVideo(int wndNo) override;
    void onActiveWnd(int index) override;
    void onShowFullScreen(bool on) override;

    // Not part of the port: callers that hold this adapter type, not just the port, can reach the
    // wrapped display directly.
    CDisplayWidget *display() const { return m_display; }

private:
    CDisplayWidget *m_display;
};

#endif // CPLAYBACKGRIDADAPTER_H
