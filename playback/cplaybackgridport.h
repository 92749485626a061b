#ifndef CPLAYBACKGRIDPORT_H
#define CPLAYBACKGRIDPORT_H

#include <QObject>

class QWidget;

// The pane grid as the playback page uses it. The program hands the page an
// implementation over its video area (the page never sees that folder); the grid's
// own signals come out of the port.
class CPlaybackGridPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CPlaybackGridPort() override = default;

    virtual QWidget *widget() const = 0;
    virtual bool isChannelPlaying(long deviceId, int channel) const = 0;
    virtual bool isActiveWndPlaying() const = 0;
    virtual void activeNext() = 0;

public slots:
    virtual void setWindowMode(int n) = 0;
    virtual void onOpenVideo(int wndNo, long info) = 0;
    virtual void onCloseVideo(int wndNo) = 0;
    virtual void onActiveWnd(int index) = 0;
    virtual void onShowFullScreen(bool on) = 0;

signals:
    void activeWnd(int index);
    void stop();
    void setWndModeNum();
    void changeWindowMode(int n);
};

#endif // CPLAYBACKGRIDPORT_H
