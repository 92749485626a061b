// Live streams in the play windows and everything a window shows: starting
// and stopping streams, the frame clock, the "connection lost" state, sound,
// colour, digital zoom, PTZ commands, captures, and what the panes paint.
// Calls marked "locked" expect the library lock to be held.
#ifndef CPYXMEDIA_H
#define CPYXMEDIA_H

#include "cpyxpicture.h"
#include "cpyxwindows.h"

#include <pyxclient/PYXClient.h>

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <mutex>

class CPyxLibrary;
class CPyxRenderer;
struct FleetEntry;

// Everything a pane needs for one paint, copied under the lock.
struct PyxPaintState
{
    PyxContent content = PyxContent::Idle;
    bool lost = false;
    bool live = false;
    QImage base; // the scene, or the decoded picture of a local file
    qint64 baseKey = 0;
    QRectF part; // what of base is shown
    PyxView view;
    int32_t colour[4] = {64, 64, 64, 64};
    PyxOverlay overlay;
    bool bandOnly = false; // a local file: only the playback band over its own picture
    PYX_DrawCallback callback = nullptr;
    void *user = nullptr;
    void *nativeWindow = nullptr;
    int width = 0;
    int height = 0;
    int fps = 0;
    int kbps = 0;
};

class CPyxMedia
{
public:
    static constexpr int kTickMs = 20;
    static constexpr int kKeptScenes = 24;

    explicit CPyxMedia(CPyxLibrary &lib);

    // Stops everything without events (store reset, shutdown). Locked.
    void clear();

    // The pane renderer of the GUI thread, or null. Locked.
    void setRenderer(CPyxRenderer *renderer) { m_renderer = renderer; }

    // A scene of a device channel, made once (any thread, without the library lock).
    // PTZ channels get the largest scene: the picture shows only a part of it.
    QImage scene(const QByteArray &serial, int channel, bool ptz);
    // The picture of a decoder output without a source.
    static QImage noSourcePicture();

    // Live streams.
    int startPreview(long deviceId, int wnd, int channel, int stream); // locked
    int stopWindow(int wnd);                                           // locked: 1 stopped, 0 idle
    int stopPreview(long deviceId, int channel);                       // locked
    // Closes whatever the window shows, with its events (a playback through its run). Locked.
    void closeContent(int wnd, bool events);
    // Fills the window with a fleet device's channel for a stream or a playback. Locked.
    void fillWindow(int wnd, long deviceId, int channel, int stream, const FleetEntry &e);

    // Device hooks. Locked.
    void deviceLost(long deviceId);
    void deviceRemoved(long deviceId);
    int streamsOf(long deviceId) const;

    // Sound, one window at a time. Locked.
    int openSound(int wnd);
    int closeSound(int wnd);

    // Colour and digital zoom. Locked.
    void colourChanged(int wnd);
    int displayRegion(int wnd, int left, int top, int right, int bottom, bool on);
    int ptzCommand(int wnd, int command, int speed, int param);
    int ptzCommandByChannel(long deviceId, int channel, int command, int speed, int param);

    // Captures: 1 accepted. Locked.
    int captureWindow(int wnd, const QString &fileName);
    int captureChannel(long deviceId, int channel, int purpose);

    // The frame clock runs while something shows or moves. Locked.
    void ensureTicking();
    // Asks the GUI thread to repaint a window. Locked.
    void requestUpdate(int wnd);
    // Windows waiting for a repaint, taken by the GUI thread. Locked.
    QList<int> takeUpdates();
    // A paint's copy of the window; false when the library does not paint it. Locked.
    bool paintState(int wnd, PyxPaintState *out);

    // The picture a capture or recording writes now, at the stream's resolution. Locked.
    struct Still
    {
        QImage base;
        QRectF part;
        PyxView view;
        PyxOverlay overlay;
        QSize size;
        bool bandOnly = false;
    };
    bool stillOf(int wnd, Still *out);
    static QImage render(const Still &s);

    QString captureFolder() const; // locked

private:
    // Carries out a PTZ command on a device channel and repaints the panes showing it.
    int ptzOnChannel(long deviceId, const QByteArray &serial, int channel, int command, int speed, int param);
    void tick(uint64_t generation);
    void postCaptured(long deviceId, int channel, int n3, int purpose, const QString &path);
    QString captureName(const QString &deviceName, int channel) const;

    CPyxLibrary &m_lib;
    CPyxRenderer *m_renderer = nullptr;
    bool m_ticking = false;
    bool m_pumpPosted = false;
    uint64_t m_generation = 1;
    int m_soundWindow = -1;
    std::mutex m_sceneLock;
    QHash<QByteArray, QImage> m_scenes;
};

#endif // CPYXMEDIA_H
