// Live pictures in the panes: frames, the drawing callback, rendering on and
// off, PTZ and presets, colour and digital zoom, sound, lost devices, captures.
#include "pyxmediahelper.h"

#include <pyxclient/PYXChannelPtz.h>

#include <QPainter>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Atomic, so that the test thread can read values written by drawMark without a data race,
// whichever thread the library calls it on. Each test that checks them resets g_drawCalls first.
std::atomic<int> g_drawCalls{0};
std::atomic<int> g_drawWidth{0};
std::atomic<int> g_drawKbps{0};
std::atomic<void *> g_drawNative{nullptr};

// Fills a magenta 10×10 square at (2,2), so pixel (5,5) of a grab shows that the callback drew
// over the frame. It also records the width, bit rate and native window handle passed in for the
// test to compare. The unnamed arguments are ignored, and the callback returns 1.
int PYX_CALLTYPE drawMark(int, QPainter *p, void *native, int width, int, int, int bitRate, void *)
{
    p->fillRect(QRect(2, 2, 10, 10), QColor(255, 0, 255));
    g_drawWidth = width;
    g_drawKbps = bitRate;
    g_drawNative = native;
    ++g_drawCalls;
    return 1;
}

// Only the first counter of PYXSim_WindowStats, frames made for the window, is returned. The
// painted and call counts are discarded.
int framesMade(int wnd)
{
    int made = 0, painted = 0, calls = 0;
    PYXSim_WindowStats(wnd, &made, &painted, &calls);
    return made;
}

// Moves the manual clock on and lets the panes repaint.
void advanceLive(int ms)
{
    // A call with 0 ms still flushes and processes events. start() relies on that, so the events
    // of a start are recorded before the caller reads them.
    PYXSim_AdvanceClock(ms);
    PyxFixture::flush();
    QCoreApplication::processEvents();
}

} // namespace

// One fixture serves all tests. init() rebuilds the fleet, re-adds both devices and binds a fresh
// pane to window 0 before each test, and cleanup() releases the pane and gives the clock back.
class TestPyxMediaLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { m_fixture.stop(); }

    void panesShowChangingFrames();
    void renderingFollowsSwitchVisibilityAndWidget();
    void ptzMovesAndPresetsRestore();
    void ptzByChannelMovesTheChannelWhateverThePanes();
    void colourAndZoomChangeThePicture();
    void soundIsOneWindowAtATime();
    void lostAndReplacedStreams();
    void capturesArePicturesOfTheStream();
    void toursAndViewProjects();

private:
    // Takes the window first, unlike PYX_Client_StartPreview, which takes the device first.
    int start(int wnd, int device, int channel, int stream);

    // Started once in initTestCase, reset in every init(), and stopped in cleanupTestCase.
    PyxFixture m_fixture;
    // Bound to window 0 in every init(); each grab in the tests reads this widget.
    std::unique_ptr<QWidget> m_pane;
    // Device ids returned by addIPv4 in init(). They must be positive, and the dome is the only
    // device of the two that accepts PTZ.
    int m_dome = 0;
    int m_dvr = 0;
};

void TestPyxMediaLive::initTestCase()
{
    QVERIFY(m_fixture.start(pyxMediaFleet()));
}

void TestPyxMediaLive::init()
{
    // Resetting drops the previous test's devices and state, so both devices are added again and
    // receive fresh ids.
    QVERIFY(m_fixture.reset(pyxMediaFleet()));
    m_dome = PyxFixture::addIPv4("192.0.2.31", "Dome");
    m_dvr = PyxFixture::addIPv4("192.0.2.10", "Store/DVR");
    QVERIFY(m_dome > 0 && m_dvr > 0);
    m_pane.reset(pyxPane());
    QCOMPARE(pyxBind(0, m_pane.get()), 1);
    // With a manual clock, time moves only through advanceLive. That keeps frame counts and PTZ
    // movements repeatable.
    PYXSim_SetManualClock(1);
    // Cleared so that every key list compared in a test starts from that test's own events.
    PyxRecorder::instance().clear();
}

void TestPyxMediaLive::cleanup()
{
    // The pane is destroyed while the clock is still manual, before time runs on its own again.
    m_pane.reset();
    PYXSim_SetManualClock(0);
}

int TestPyxMediaLive::start(int wnd, int device, int channel, int stream)
{
    const int r = PYX_Client_StartPreview(device, wnd, channel, stream, 0);
    advanceLive(0);
    return r;
}

void TestPyxMediaLive::panesShowChangingFrames()
{
    // Reset before registering, so that a count above zero proves calls made in this test.
    g_drawCalls = 0;
    QCOMPARE(PYX_Client_RegisterAllCallback(0, 0, drawMark, nullptr), 1);
    QCOMPARE(start(0, m_dome, 0, 1), 1);
    // A start records exactly these three events, in this order. The 3/7 event carries the picture
    // size.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/0", "2/0", "3/7"}));
    // n1 is 0 and n2×n3 is 160×96, the same size that PYX_Client_GetVideoSize reports for stream 1
    // below.
    const PyxEvent size = PyxRecorder::instance().events(3, 7).first();
    QCOMPARE(size.n1, 0L);
    QCOMPARE(size.n2, 160);
    QCOMPARE(size.n3, 96);

    advanceLive(100);
    const QImage first = pyxGrab(m_pane.get());
    advanceLive(400);
    const QImage second = pyxGrab(m_pane.get());
    // Whole frames differ after 400 ms, while the middle region used for scene comparisons stays
    // equal.
    QVERIFY(first != second);
    // The moving square and the clock change; the scene stays.
    QCOMPARE(pyxMiddle(first), pyxMiddle(second));
    // The drawing callback draws over the frame, with the stream's values.
    QCOMPARE(second.pixelColor(5, 5), QColor(255, 0, 255));
    QVERIFY(g_drawCalls > 0);
    // The callback received the stream's width of 160, a bit rate of 256 and the pane's native
    // window id.
    QCOMPARE(g_drawWidth.load(), 160);
    QCOMPARE(g_drawKbps.load(), 256);
    QCOMPARE(g_drawNative.load(), reinterpret_cast<void *>(m_pane->winId()));

    // At least 12 frames over the 500 ms advanced so far.
    QVERIFY(framesMade(0) >= 12);
    long device = 0;
    int channel = -1, width = 0, height = 0, status = -1;
    QCOMPARE(PYX_Client_GetWndChannelInfo(0, &device, &channel), 1);
    QCOMPARE(device, long(m_dome));
    QCOMPARE(channel, 0);
    QCOMPARE(PYX_Client_GetVideoSize(0, &width, &height), 1);
    QCOMPARE(QSize(width, height), QSize(160, 96));
    QCOMPARE(PYX_Client_GetPlayStatus(0, &status), 1);
    QCOMPARE(status, 1);
    // The status block counts the stream as a connection.
    PYX_Client_GetOemDeviceStatusInfo(m_dome);
    // The status request is answered only after the clock moves, so the block is read after 200
    // ms.
    advanceLive(200);
    PYX_DeviceStatusBlock block;
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(m_dome, &block, sizeof(block), 0), 1);
    QCOMPARE(block.connectionCount, 2);

    // Bad starts: unregistered window, bad stream, channel, device.
    QCOMPARE(PYX_Client_StartPreview(m_dome, 5, 0, 0, 0), -1);
    // Stream 2, channel 1 on the single-channel dome, and window 5 (which was never bound) all
    // give -1. An unknown device gives -2.
    QCOMPARE(PYX_Client_StartPreview(m_dome, 0, 0, 2, 0), -1);
    QCOMPARE(PYX_Client_StartPreview(m_dome, 0, 1, 0, 0), -1);
    QCOMPARE(PYX_Client_StartPreview(4242, 0, 0, 0, 0), -2);
    // Unregistering with a null callback stops drawMark from drawing in later tests.
    QCOMPARE(PYX_Client_RegisterAllCallback(0, 0, nullptr, nullptr), 1);
}

void TestPyxMediaLive::renderingFollowsSwitchVisibilityAndWidget()
{
    std::unique_ptr<QWidget> other(pyxPane());
    // A second pane on window 64, the first window past the range 0–64 switched off below.
    QCOMPARE(pyxBind(64, other.get()), 1);
    QCOMPARE(start(0, m_dome, 0, 1), 1);
    QCOMPARE(start(64, m_dvr, 1, 0), 1);
    advanceLive(1000);
    // 24 or more frames per 1000 ms is the rate that the later checks of "still rendering" expect.
    QVERIFY(framesMade(0) >= 24);

    // Off for the first page: window 0 stops, window 64 (the end is exclusive) goes on.
    QCOMPARE(PYX_Client_SetPlayRenderStatus(0, 64, 0), 1);
    // Counters are snapshotted right after rendering is switched off, so any growth shows
    // rendering.
    const int made0 = framesMade(0);
    const int made64 = framesMade(64);
    advanceLive(1000);
    QCOMPARE(framesMade(0), made0);
    QVERIFY(framesMade(64) >= made64 + 24);
    // The pane paints itself meanwhile.
    QCOMPARE(pyxGrab(m_pane.get()).pixelColor(80, 50), QColor(1, 2, 3));
    // An end of -1 switches rendering back on; the test checks window 0 only.
    QCOMPARE(PYX_Client_SetPlayRenderStatus(0, -1, 1), 1);
    advanceLive(1000);
    QVERIFY(framesMade(0) >= made0 + 24);
    // The pane no longer shows its own background colour (1, 2, 3) once frames arrive again.
    QVERIFY(pyxGrab(m_pane.get()).pixelColor(80, 50) != QColor(1, 2, 3));

    // A hidden widget gets no frames.
    other->hide();
    // Hiding stops frame production for window 64 entirely; showing resumes it.
    const int hidden = framesMade(64);
    advanceLive(1000);
    QCOMPARE(framesMade(64), hidden);
    other->show();
    advanceLive(1000);
    QVERIFY(framesMade(64) > hidden);

    // A destroyed widget is forgotten; its stream goes on without drawing.
    other.reset();
    // After the widget is destroyed, the window makes no frames, yet it still counts as playing.
    const int gone = framesMade(64);
    advanceLive(1000);
    QCOMPARE(framesMade(64), gone);
    int status = -1;
    // Play status is refused (0) for the window whose widget is gone, while IsWindowPlaying still
    // answers 1.
    QCOMPARE(PYX_Client_GetPlayStatus(64, &status), 0);
    QCOMPARE(PYX_Client_IsWindowPlaying(64), 1);
    QCOMPARE(PYX_Client_StopPreviewByWnd(64), 1);
    // Stopping an already stopped window returns 0.
    QCOMPARE(PYX_Client_StopPreviewByWnd(64), 0);
}

void TestPyxMediaLive::ptzMovesAndPresetsRestore()
{
    QCOMPARE(start(0, m_dome, 0, 0), 1);
    advanceLive(100);
    const QImage home = pyxMiddle(pyxGrab(m_pane.get()));
    // Cleared so that exactly the five PTZ calls below are counted as 3/18 events.
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_SendPTZCommand(0, 17, 1, 1), 1); // store preset 1
    QCOMPARE(PYX_Client_SendPTZCommand(0, 3, 8, 0), 1);  // right
    advanceLive(500);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 3, 8, 1), 1); // stop
    QCOMPARE(PYX_Client_SendPTZCommand(0, 9, 4, 0), 1); // zoom in
    advanceLive(500);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 9, 4, 1), 1);
    advanceLive(200);
    const QImage moved = pyxMiddle(pyxGrab(m_pane.get()));
    QVERIFY(moved != home);
    const QList<PyxEvent> ptz = PyxRecorder::instance().events(3, 18);
    // One event per call: store, right start, right stop, zoom start and zoom stop. The stop calls
    // pass 1 as the last argument.
    QCOMPARE(ptz.size(), 5);
    // The first event carries the command (17) in n3, the preset number (1) as its int payload,
    // and the device in n1.
    QCOMPARE(ptz.first().n3, 17);
    QCOMPARE(ptz.first().dInt(), 1);
    QCOMPARE(ptz.first().n1, long(m_dome));

    QCOMPARE(PYX_Client_SendPTZCommand(0, 19, 1, 1), 1); // go to preset 1
    advanceLive(200);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
    // A preset never stored leaves the view where it is.
    QCOMPARE(PYX_Client_SendPTZCommand(0, 2, 8, 0), 1);
    advanceLive(300);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 2, 8, 1), 1);
    advanceLive(200);
    const QImage left = pyxMiddle(pyxGrab(m_pane.get()));
    // Preset 77 was never stored, yet the call still returns 1.
    QCOMPARE(PYX_Client_SendPTZCommand(0, 19, 1, 77), 1);
    advanceLive(200);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), left);

    // A cruise visits its presets for their stay times, until stopped.
    QCOMPARE(PYX_Client_SendPTZCommand(0, 17, 1, 2), 1);
    // These two cruise entries differ only in bits 8 to 15, which are 1 and then 2. Those match
    // presets 1 (home) and 2 (the current left view).
    QCOMPARE(PYX_Client_SendPTZCommand(0, 26, 1, 1 | 1 << 8 | 1 << 16), 1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 26, 1, 1 | 2 << 8 | 1 << 16), 1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 28, 1, 1), 1);
    // The timeline shows home at +100 ms, left at +1100 ms and home at +2100 ms. After command 29,
    // the view stays on home for 1500 ms.
    advanceLive(100);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
    advanceLive(1000);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), left);
    advanceLive(1000);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 29, 1, 1), 1);
    advanceLive(1500);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
    // A scan pans until stopped.
    QCOMPARE(PYX_Client_SendPTZCommand(0, 24, 4, 0), 1);
    advanceLive(500);
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != home);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 25, 4, 0), 1);
    advanceLive(200);
    // After command 25 and 200 ms, the view no longer changes: the grab after a further 500 ms
    // equals this one.
    const QImage stopped = pyxMiddle(pyxGrab(m_pane.get()));
    advanceLive(500);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), stopped);

    // Refusals: no PTZ, idle window, bad speed, command, preset.
    QCOMPARE(start(0, m_dvr, 0, 0), 1);
    // The DVR has no PTZ and gives -25. Window 1 plays nothing, speed 9, command 14 and store with
    // preset 0 each give -1.
    QCOMPARE(PYX_Client_SendPTZCommand(0, 3, 4, 0), -25);
    QCOMPARE(PYX_Client_SendPTZCommand(1, 3, 4, 0), -1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 3, 9, 0), -1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 14, 4, 0), -1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 17, 4, 0), -1);

    // Presets stay in the store across a restart.
    m_fixture.stop();
    // Reinitialises the client after stop(), with the recorder callback again, then reloads the
    // same fleet with the manual clock.
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    QVERIFY(PYXSim_LoadFleet(pyxMediaFleet()) > 0);
    PYXSim_SetTimeScale(0);
    PYXSim_SetManualClock(1);
    // Moves the clock 4 s before window 0 is bound again; no events from this period are checked.
    advanceLive(4000);
    QCOMPARE(pyxBind(0, m_pane.get()), 1);
    QCOMPARE(start(0, m_dome, 0, 0), 1);
    QCOMPARE(PYX_Client_SendPTZCommand(0, 19, 1, 1), 1);
    advanceLive(200);
    // Preset 1 still returns to home after the restart.
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
}

void TestPyxMediaLive::ptzByChannelMovesTheChannelWhateverThePanes()
{
    QCOMPARE(start(0, m_dome, 0, 0), 1);
    advanceLive(100);
    const QImage home = pyxMiddle(pyxGrab(m_pane.get()));
    PyxRecorder::instance().clear();
    // Arguments are device, channel, command, speed and parameter; no window is involved.
    QCOMPARE(PYX_Client_SendPTZCommandByChannel(m_dome, 0, 17, 1, 3), 1); // store preset 3
    // The pane shows another device while the dome moves.
    QCOMPARE(start(0, m_dvr, 0, 0), 1);
    QCOMPARE(PYX_Client_SendPTZCommandByChannel(m_dome, 0, 3, 8, 0), 1);
    advanceLive(500);
    QCOMPARE(PYX_Client_SendPTZCommandByChannel(m_dome, 0, 3, 8, 1), 1);
    advanceLive(200);
    QCOMPARE(start(0, m_dome, 0, 0), 1);
    advanceLive(100);
    // The dome moved while the pane showed the DVR, so its view is no longer home.
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != home);
    QCOMPARE(PYX_Client_SendPTZCommandByChannel(m_dome, 0, 19, 2, 3), 1); // go to preset 3
    advanceLive(200);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), home);
    const QList<PyxEvent> ptz = PyxRecorder::instance().events(3, 18);
    // Four events, one for each by-channel call: store, right start, right stop and go to. The
    // last one carries device, channel 0, command 19 and preset 3.
    QCOMPARE(ptz.size(), 4);
    QCOMPARE(ptz.last().n1, long(m_dome));
    QCOMPARE(ptz.last().n2, 0);
    QCOMPARE(ptz.last().n3, 19);
    QCOMPARE(ptz.last().dInt(), 3);
    QVERIFY(PyxFixture::lastJournal("SendPTZCommandByChannel")
                .contains(QStringLiteral("SendPTZCommandByChannel(%1, 0, 19, 2, 3) = 1").arg(m_dome)));

    // Refusals cause no event.
    PyxRecorder::instance().clear();
    // Each row has a refused call and its expected result code. All rows pass 1 as the parameter.
    const struct
    {
        long device;
        int channel, command, speed, result;
    } refused[] = {
        {m_dvr, 0, 19, 1, PYXResult::NotSupported},  // a channel without PTZ
        {m_dome, 1, 19, 1, PYXResult::InvalidParam}, // beyond the device's channels
        {m_dome, -1, 19, 1, PYXResult::InvalidParam},
        {m_dome, 0, 99, 1, PYXResult::InvalidParam}, // unknown command
        {m_dome, 0, 19, 9, PYXResult::InvalidParam}, // speed out of range
        {4242, 0, 19, 1, PYXResult::DeviceNotExist},
    };
    for (const auto &r : refused)
        QCOMPARE(PYX_Client_SendPTZCommandByChannel(r.device, r.channel, r.command, r.speed, 1), r.result);
    // The flush ensures that any event from a refused call would already be recorded before the
    // empty check.
    QVERIFY(PyxFixture::flush());
    QVERIFY(PyxRecorder::instance().events(3, 18).isEmpty());
}

void TestPyxMediaLive::colourAndZoomChangeThePicture()
{
    QCOMPARE(start(0, m_dvr, 0, 0), 1);
    advanceLive(100);
    const QImage plain = pyxMiddle(pyxGrab(m_pane.get()));
    PyxRecorder::instance().clear();
    const int32_t warm[4] = {90, 70, 100, 40};
    // Setting {64, 64, 64, 64} gives back the unchanged picture, as the comparison with plain
    // shows.
    const int32_t neutral[4] = {64, 64, 64, 64};
    QCOMPARE(PYX_Client_SetColorInfo(0, warm), 1);
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != plain);
    QCOMPARE(PYX_Client_SetColorInfo(0, neutral), 1);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), plain);
    advanceLive(0);
    // Each colour change records one 3/20 event, and the first has n3 equal to 0.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/20", "3/20"}));
    QCOMPARE(PyxRecorder::instance().events(3, 20).first().n3, 0);

    // Digital zoom on a region changes the middle. A call with zeros and a final 0 restores the
    // plain picture.
    QCOMPARE(PYX_Client_DisplayRegion(0, 2048, 2048, 4096, 4096, 100, 100, 1), 1);
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != plain);
    QCOMPARE(PYX_Client_DisplayRegion(0, 0, 0, 0, 0, 100, 100, 0), 1);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), plain);
    // Refused: a region starting at 4096 with a third value of 2048, a third value of 9000, and
    // window 1, which plays nothing.
    QCOMPARE(PYX_Client_DisplayRegion(0, 4096, 0, 2048, 4096, 100, 100, 1), -1);
    QCOMPARE(PYX_Client_DisplayRegion(0, 0, 0, 9000, 4096, 100, 100, 1), -1);
    QCOMPARE(PYX_Client_DisplayRegion(1, 0, 0, 4096, 4096, 100, 100, 1), -1);
}

void TestPyxMediaLive::soundIsOneWindowAtATime()
{
    std::unique_ptr<QWidget> other(pyxPane());
    QCOMPARE(pyxBind(1, other.get()), 1);
    QCOMPARE(start(0, m_dome, 0, 1), 1);
    QCOMPARE(start(1, m_dvr, 1, 1), 1);
    PyxRecorder::instance().clear();
    // Opening sound on window 1 silences window 0, so only window 1 reports sounding.
    QCOMPARE(PYX_Client_OpenSound(0), 1);
    QCOMPARE(PYX_Client_OpenSound(1), 1);
    QCOMPARE(PYX_Client_isSounding(0), 0);
    QCOMPARE(PYX_Client_isSounding(1), 1);
    QCOMPARE(PYX_Client_CloseSound(1), 1);
    // A second close returns 0. Window 2 is unbound, so OpenSound(2) returns 0 and records no
    // event.
    QCOMPARE(PYX_Client_CloseSound(1), 0);
    QCOMPARE(PYX_Client_OpenSound(2), 0);
    advanceLive(0);
    const QList<PyxEvent> sound = PyxRecorder::instance().events(3, 19);
    // The events are: window 0 on, window 0 off (from the switch), window 1 on, and window 1 off.
    // Each event's n1 is the window's device and its int payload is the window index.
    QCOMPARE(sound.size(), 4);
    const int expected[4][3] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 1}}; // window, on, D
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(sound[i].n1, long(expected[i][0] == 0 ? m_dome : m_dvr));
        QCOMPARE(sound[i].n3, expected[i][1]);
        QCOMPARE(sound[i].dInt(), expected[i][2]);
    }
}

void TestPyxMediaLive::lostAndReplacedStreams()
{
    QCOMPARE(start(0, m_dome, 0, 1), 1);
    // A new stream in the window closes the old one first.
    PyxRecorder::instance().clear();
    QCOMPARE(start(0, m_dvr, 1, 0), 1);
    // The old stream's 3/1 and 2/1 events come before the new stream's three start events.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/1", "2/1", "3/0", "2/0", "3/7"}));
    QCOMPARE(PyxRecorder::instance().events(3, 1).first().n1, long(m_dome));

    // Simulated sub-connection drops of the playing channel (a fleet option).
    PyxRecorder::instance().clear();
    // A time scale of 1 lets 30 s of clock pass with the simulated drops enabled. It returns to 0
    // afterwards.
    PYXSim_SetTimeScale(1);
    advanceLive(30000);
    PYXSim_SetTimeScale(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"2/4"}));
    // n2 equals the channel, 1, that was passed to start() for window 0.
    QCOMPARE(PyxRecorder::instance().events(2, 4).first().n2, 1);

    // The device drops: 2/3 for the window, then 1/4; the pane says so.
    PyxRecorder::instance().clear();
    // The device is taken offline by name and the call returns 1.
    QCOMPARE(PYXSim_SetDeviceOnline("Store/DVR", 0), 1);
    advanceLive(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"2/3", "1/4"}));
    const PyxEvent lost = PyxRecorder::instance().events(2, 3).first();
    QCOMPARE(lost.n2, 1);
    QCOMPARE(lost.n3, 0);
    QCOMPARE(int(lost.n5), 0);
    // The pane draws its own lost-device colour at (3,3).
    QCOMPARE(pyxGrab(m_pane.get()).pixelColor(3, 3), QColor(36, 36, 40));
    long device = 0;
    int channel = 0;
    // The window keeps its channel info after the loss, until StopPreviewByWnd, which still emits
    // 3/1 and 2/1.
    QCOMPARE(PYX_Client_GetWndChannelInfo(0, &device, &channel), 1);
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_StopPreviewByWnd(0), 1);
    advanceLive(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/1", "2/1"}));
    QCOMPARE(PYX_Client_GetWndChannelInfo(0, &device, &channel), 0);

    // Removing a device closes its windows.
    QCOMPARE(start(0, m_dome, 0, 0), 1);
    PyxRecorder::instance().clear();
    // Removing the device closes window 0 with the same two events as a stop.
    QCOMPARE(PYX_Client_RemoveDevice(m_dome), 1);
    advanceLive(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/1", "2/1"}));
    QCOMPARE(PYX_Client_IsWindowPlaying(0), 0);
}

void TestPyxMediaLive::capturesArePicturesOfTheStream()
{
    QCOMPARE(start(0, m_dvr, 1, 1), 1);
    // A caller-chosen file in a subfolder of the fixture directory.
    const QString named = QDir(m_fixture.path()).filePath(QStringLiteral("shots/one.bmp"));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_CaptureByWnd(0, 0, named.toLocal8Bit().constData()), 1);
    // A null name lets the library choose the file in its capture folder.
    QCOMPARE(PYX_Client_CaptureByWnd(0, 0, nullptr), 1);
    QCOMPARE(PYX_Client_CaptureByChannel(m_dvr, 0, 0, 0, 1), 1);
    // Captures complete only after the clock moves; their events come as 3/2 in call order.
    advanceLive(200);
    const QList<PyxEvent> shots = PyxRecorder::instance().events(3, 2);
    QCOMPARE(shots.size(), 3);
    QCOMPARE(QString::fromLocal8Bit(shots[0].data), named);
    // The window captures report n3 0; the by-channel capture reports -1 and an n5 of 1.
    QCOMPARE(shots[0].n3, 0);
    const QImage one(named);
    QCOMPARE(one.size(), QSize(160, 96)); // the sub stream
    // The library names its files inside the capture folder, with a safe device name.
    const QString own = QString::fromLocal8Bit(shots[1].data);
    char folder[512];
    PYX_Client_GetCapturePath(folder, sizeof(folder));
    // The device name "Store/DVR" appears with its slash replaced by an underscore in the folder
    // name.
    QVERIFY2(own.startsWith(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("Store_DVR_2/"))),
             qPrintable(own));
    QVERIFY(own.endsWith(QLatin1String(".bmp")));
    QCOMPARE(QImage(own).size(), QSize(160, 96));
    QCOMPARE(shots[2].n3, -1);
    QCOMPARE(int(shots[2].n5), 1);
    // The by-channel capture is 240×136, unlike the 160×96 window captures.
    QCOMPARE(QImage(QString::fromLocal8Bit(shots[2].data)).size(), QSize(240, 136)); // the main stream

    // Window 1 is unbound and channel 2 is refused. Once the DVR is offline, a by-channel capture
    // gives -3.
    QCOMPARE(PYX_Client_CaptureByWnd(1, 0, nullptr), -1);
    QCOMPARE(PYX_Client_CaptureByChannel(m_dvr, 2, 0, 0, 0), -1);
    PYXSim_SetDeviceOnline("Store/DVR", 0);
    advanceLive(0);
    QCOMPARE(PYX_Client_CaptureByChannel(m_dvr, 0, 0, 0, 0), -3);
    // A window that lost its device cannot be captured: the event says so.
    PyxRecorder::instance().clear();
    // Capture by window is still accepted with 1, but its event carries a null d.
    QCOMPARE(PYX_Client_CaptureByWnd(0, 0, nullptr), 1);
    advanceLive(200);
    QCOMPARE(PyxRecorder::instance().events(3, 2).size(), 1);
    QVERIFY(PyxRecorder::instance().events(3, 2).first().d == nullptr);
}

void TestPyxMediaLive::toursAndViewProjects()
{
    std::unique_ptr<QWidget> other(pyxPane());
    QCOMPARE(pyxBind(1, other.get()), 1);
    // Zeroes the whole struct, so unused slots and the rest of the name stay zero.
    auto project = [](int stay, int windows) {
        PYX_ProjectInfo p;
        std::memset(&p, 0, sizeof(p));
        std::strcpy(p.name, windows == 2 ? "Two" : "One");
        p.stayTime = stay;
        p.windowCount = windows;
        return p;
    };
    PYX_ProjectInfo two = project(2, 2);
    // Slot values give device, channel and stream in that order, as the view project check on
    // panes[1] confirms.
    two.panes[0] = PYX_ProjectSlot{1, {0, 0, 0}, m_dome, 0, 0};
    two.panes[1] = PYX_ProjectSlot{1, {0, 0, 0}, m_dvr, 1, 1};
    PYX_ProjectInfo one = project(1, 1);
    one.panes[0] = PYX_ProjectSlot{1, {0, 0, 0}, m_dvr, 0, 0};
    // Ids are positive and rise with each appended project.
    const int twoId = PYX_Client_AppendTourProject(&two);
    QVERIFY(twoId > 0);
    QVERIFY(PYX_Client_AppendTourProject(&one) > twoId);

    QCOMPARE(PYX_Client_StartTour(0), 1);
    advanceLive(0);
    // The tour's 3/17 event comes first, then one start (3/0, 2/0, 3/7) for each of the project's
    // two panes.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/17", "3/0", "2/0", "3/7", "3/0", "2/0", "3/7"}));
    // n3 is the window count of the current project.
    QCOMPARE(PyxRecorder::instance().events(3, 17).first().n3, 2);
    QCOMPARE(PYX_Client_IsTouring(), 1);
    // A project in a running tour cannot be removed.
    QCOMPARE(PYX_Client_RemoveTourProject(twoId), -1);

    // The view of the page becomes a view project.
    const int view = PYX_Client_CreateViewProject("Gate and store", 0, 4);
    QVERIFY(view > 0);
    PYX_ViewProjectInfo v;
    QCOMPARE(PYX_Client_GetViewProject(view, &v), 1);
    QCOMPARE(v.windowCount, 4);
    QCOMPARE(int(v.panes[0].bound), 1);
    QCOMPARE(v.panes[0].deviceId, m_dome);
    QCOMPARE(v.panes[1].channel, 1);
    QCOMPARE(v.panes[1].stream, 1);
    QCOMPARE(int(v.panes[2].bound), 0);
    // A repeated name gives -33, and a start window of 128 gives -23.
    QCOMPARE(PYX_Client_CreateViewProject("Gate and store", 0, 4), -33);
    QCOMPARE(PYX_Client_CreateViewProject("Empty", 128, 4), -23);

    // After its stay the next project: one pane.
    PyxRecorder::instance().clear();
    // 2000 ms matches a stayTime of 2, so stays count in seconds. Both panes stop and one starts
    // for "One".
    advanceLive(2000);
    QCOMPARE(PyxRecorder::instance().keys(),
             QStringList({"3/17", "3/1", "2/1", "3/1", "2/1", "3/0", "2/0", "3/7"}));
    QCOMPARE(PyxRecorder::instance().events(3, 17).first().n3, 1);
    QCOMPARE(PYX_Client_IsWindowPlaying(1), 0);
    PyxRecorder::instance().clear();
    // After the 1 s stay of "One", the tour returns to the two-pane project.
    advanceLive(1000);
    QCOMPARE(PyxRecorder::instance().events(3, 17).first().n3, 2);

    // The first stop returns 1 and the second returns 0.
    QCOMPARE(PYX_Client_StopTour(), 1);
    QCOMPARE(PYX_Client_StopTour(), 0);
    QCOMPARE(PYX_Client_IsTouring(), 0);
    PyxRecorder::instance().clear();
    advanceLive(3000);
    QVERIFY(PyxRecorder::instance().events(3, 17).isEmpty());
    // Stopping the tour leaves the current project's stream running.
    QCOMPARE(PYX_Client_IsWindowPlaying(0), 1);
}

QTEST_MAIN(TestPyxMediaLive)
#include "tst_pyxmedialive.moc"
