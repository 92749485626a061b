// Play windows: the panes registered under play-window numbers, their
// rendering switches, colours, digital zoom, what they show, and the drawing
// callbacks of the live pages. Guarded by the library lock.
#ifndef CPYXWINDOWS_H
#define CPYXWINDOWS_H

#include "cpyxpicture.h"

#include <pyxclient/PYXClient.h>

#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

struct PyxPlaybackRun;
struct PyxRecordingRun;

enum class PyxContent
{
    Idle,
    Live,
    Playback
};

class CPyxWindows
{
public:
    static constexpr int kWindows = 448;
    static constexpr int kPages = 4;
    static constexpr int kLiveWindows = 256;

    static bool validWindow(int wndNo) { return wndNo >= 0 && wndNo < kWindows; }

    struct Window
    {
        // Binding to the pane's widget (kept by the renderer in the GUI thread).
        bool registered = false;
        bool bound = false; // the widget exists
        bool visible = false;
        bool playbackGrid = false;
        bool renderOn = true;
        void *nativeWindow = nullptr;
        int32_t colour[4] = {64, 64, 64, 64};
        PYX_PosCallback posCallback = nullptr; // of the latest playback
        void *posUser = nullptr;
        int framesMade = 0;
        int framesPainted = 0;
        int callbackCalls = 0;

        // What the window shows.
        PyxContent content = PyxContent::Idle;
        uint64_t token = 0;                    // changes with every start and stop; stale tasks compare it
        PyxContent pending = PyxContent::Idle; // what a start on its way will show
        long deviceId = 0;
        int channel = 0;
        int stream = 0;
        QByteArray serial;
        bool ptz = false;
        QString deviceName;
        QString channelName;
        int width = 0;
        int height = 0;
        int fps = 25;
        int kbps = 0;
        QImage scene;
        bool lost = false; // the device dropped: "connection lost" picture
        bool sounding = false;
        int64_t startMs = 0;        // simulated clock at the start
        int64_t frameNo = 0;        // frame being shown
        int64_t producedFrame = -1; // last frame made for the pane
        int fpsCount = 0;
        int64_t fpsBucketMs = 0;
        int measuredFps = 0;
        bool zoomOn = false;
        QRectF zoom; // digital zoom, fractions of the picture
        bool updatePending = false;
        std::shared_ptr<PyxPlaybackRun> playback;
        std::shared_ptr<PyxRecordingRun> recording;
        bool recordSuppressed = false; // StopAllRecord until the plan or the stream changes

        bool producing() const { return registered && bound && visible && renderOn; }
    };

    struct Page
    {
        PYX_DrawCallback callback = nullptr;
        void *user = nullptr;
    };

    void clear();
    Window &window(int wndNo) { return m_windows[size_t(wndNo)]; }
    const Window &window(int wndNo) const { return m_windows[size_t(wndNo)]; }
    Page &page(int index) { return m_pages[size_t(index)]; }
    uint64_t nextToken() { return ++m_tokens; }

private:
    std::array<Window, kWindows> m_windows;
    std::array<Page, kPages> m_pages;
    uint64_t m_tokens = 0;
};

#endif // CPYXWINDOWS_H
