// The pane grid against the simulated fleet: registration and rendering by play-window
// number, open and close reports, pane buttons and menu, colour, digital zoom, PTZ,
// full screen, the record question, the region and rate overlay and bad input.
#include "liveviewfixture.h"

#include "core/cinifile.h"
#include "liveview/ccolorcontrolwidget.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/cmonitorwidget.h"
#include "liveview/cptzbuttons.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideownd.h"
#include "liveview/qsubwidget.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// One recorder with four small channels, PTZ on channel 0.
const char *kFleet = R"({"version": 1, "devices": [
  {"name": "Dock", "kind": "DVR", "analog": 4, "ipv4": "192.0.2.44", "serial": "5A1D0000000000E4",
   "ptz_channels": [0],
   "streams": {"main": {"width": 240, "height": 136, "fps": 25, "kbps": 512},
               "sub": {"width": 240, "height": 136, "fps": 25, "kbps": 3000}}}
]})";

// Pure green pixels in a picture part.
int greenPixels(const QImage &image, const QRect &part)
{
    // Counts pixels with green above 200 and red and blue below 60; part is clipped to the image
    // first, so a rectangle running past the edge counts only what lies inside.
    int n = 0;
    const QRect r = part.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    return n;
}

double meanLightness(const QImage &image)
{
    // Samples every second pixel in each direction; a 240 by 136 image gives 120 times 68 = 8160
    // samples, which is the divisor below.
    double sum = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            sum += qGray(image.pixel(x, y));
    return sum / ((image.width() / 2) * (image.height() / 2));
}

} // namespace

// Works against one Dock recorder added once for the whole case; each test makes its own grids,
// and cleanup stops every play window still running.
class TestDisplayWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registersEachGridUnderItsNumbers();
    void reportsMarkOnlyTheirOwnPanes();
    void menuAndButtonsFollowThePaneState();
    void colourSliderReachesThePicture();
    void zoomDragsReachTheLibrary();
    void ptzNeedsTheRight();
    void escapeLeavesFullScreenOnce();
    void recordWithoutDiskAsksFirst();
    void overlayDrawsRegionAndRate();
    void doubleClickAsksForAnotherStream();
    void badInputChangesNothing();
    void gridDestroyedWhileStreamsRun();

private:
    // Polls the fixture's simulated time through the free helper of the same name.
    bool runUntil(const std::function<bool()> &done, int timeoutMs = 10000);
    // A live grid of the page with that first number, shown, wired as the live page wires it.
    std::unique_ptr<CDisplayWidget> liveGrid(int first = 0, int panes = 4);
    // Starts a preview of the device's channel into play window wnd, then waits for the open
    // report and for three new painted frames.
    bool play(int wnd, int channel = 0);
    bool stop(int wnd);
    QImage frameGrab(CDisplayWidget &grid, int index);
    CVideoWidget *pane(CDisplayWidget &grid, int index);

    OpsFixture m_fixture;
    // Id of the Dock recorder, kept for the whole case.
    long m_dev = 0;
};

void TestDisplayWidget::initTestCase()
{
    m_fixture.setUp(kFleet);
    QVERIFY(m_fixture.login());
    m_dev = m_fixture.addDevice("192.0.2.44", "Dock");
    QVERIFY(m_dev > 0);
    // One second of simulated time passes before any test starts a preview.
    QVERIFY(m_fixture.pass(1000));
}

void TestDisplayWidget::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestDisplayWidget::init()
{
    // Each test starts with no scripted results and an empty call journal, so callTexts sees only
    // that test's own calls.
    PYXSim_ClearScripts();
    PYXSim_JournalClear();
}

void TestDisplayWidget::cleanup()
{
    // Windows 0 to 319 cover every grid used here, since the last one starts at 256 with 64 panes.
    for (int wnd = 0; wnd < 320; ++wnd)
        if (m_fixture.bridge->isWindowPlaying(wnd) > 0)
            m_fixture.bridge->stopPreviewByWnd(wnd);
    QVERIFY(m_fixture.pass(100));
}

bool TestDisplayWidget::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    return ::runUntil(m_fixture, done, timeoutMs);
}

std::unique_ptr<CDisplayWidget> TestDisplayWidget::liveGrid(int first, int panes)
{
    // The grid starting at 256 is built with type 2 and the others with 0; the tests treat the
    // first as playback, whose windows are created with a 1 and which registers no drawing
    // callback.
    auto grid = std::make_unique<CDisplayWidget>(nullptr, first == 256 ? 2 : 0, first, panes);
    // These are the four bridge signals the live page connects; without them no open, close,
    // resolution or proportion report reaches the panes.
    connect(m_fixture.bridge, &CGlobalLogic::showVideoRsp, grid.get(), &CDisplayWidget::onOpenVideo);
    connect(m_fixture.bridge, &CGlobalLogic::closeVideoRsp, grid.get(), &CDisplayWidget::onCloseVideo);
    connect(m_fixture.bridge, &CGlobalLogic::resolutionChanged, grid.get(),
            &CDisplayWidget::changeRealResolution);
    connect(m_fixture.bridge, &CGlobalLogic::changeVideoProportion, grid.get(),
            &CDisplayWidget::videoProportionChanged);
    grid->resize(640, 480);
    grid->show();
    // As the live page does when it shows its grid: rendering on for the shown panes.
    grid->setWindowMode(panes);
    QCoreApplication::processEvents();
    return grid;
}

bool TestDisplayWidget::play(int wnd, int channel)
{
    // The spy exists before startPreview, so a report sent right away is not missed.
    QSignalSpy shown(m_fixture.bridge, &CGlobalLogic::showVideoRsp);
    if (m_fixture.bridge->startPreview(m_dev, channel, wnd, 1) != 1)
        return false;
    // Frames are counted from here, so a window that painted earlier must still paint three more.
    const int before = framesPainted(wnd);
    if (!runUntil([&] { return !shown.isEmpty(); })) {
        qWarning("no stream in window %d", wnd);
        return false;
    }
    if (!runUntil([&] { return framesPainted(wnd) >= before + 3; })) {
        qWarning("window %d: %d frames painted", wnd, framesPainted(wnd));
        return false;
    }
    return true;
}

bool TestDisplayWidget::stop(int wnd)
{
    QSignalSpy closed(m_fixture.bridge, &CGlobalLogic::closeVideoRsp);
    // The spy hears the library's thread; the panes learn it once the GUI thread has run.
    return m_fixture.bridge->stopPreviewByWnd(wnd) == 1 && runUntil([&] { return !closed.isEmpty(); })
           && m_fixture.settle();
}

CVideoWidget *TestDisplayWidget::pane(CDisplayWidget &grid, int index)
{
    // Goes from the pane index to its handle, and from the handle to its widget.
    return grid.videoWnd()->GetWnd(grid.videoWnd()->GetWndHandle(index));
}

QImage TestDisplayWidget::frameGrab(CDisplayWidget &grid, int index)
{
    // Grabs what the pane's surface frame shows, overlays included.
    return pane(grid, index)->surfaceFrame()->grab().toImage();
}

void TestDisplayWidget::registersEachGridUnderItsNumbers()
{
    // Each first number is a page: live pages of 4 panes at 0, 64, 128 and 192, and the playback
    // page of 64 panes at 256.
    for (int first : {0, 64, 128, 192, 256}) {
        PYXSim_JournalClear();
        const bool playback = first == 256;
        const int panes = playback ? 64 : 4;
        auto grid = liveGrid(first, panes);
        QStringList expected;
        for (int j = first; j < first + panes; ++j)
            expected << QStringLiteral("CreatePlayWindow(%1, ptr, %2) = 1").arg(j).arg(playback ? 1 : 0);
        QCOMPARE(OpsFixture::callTexts(QStringLiteral("CreatePlayWindow")), expected);
        const QStringList callbacks = OpsFixture::callTexts(QStringLiteral("RegisterAllCallback"));
        if (playback)
            QVERIFY(callbacks.isEmpty());
        else
            QCOMPARE(callbacks,
                     QStringList{QStringLiteral("RegisterAllCallback(0, %1, ptr, ptr) = 1").arg(first / 64)});
        // The handles registered are the panes' handles, in pane order.
        QCOMPARE(grid->registeredCount(), panes);
        if (playback)
            continue;

        // More panes register the new numbers only; rendering follows the shown count.
        PYXSim_JournalClear();
        // Going from 4 to 9 panes creates windows first+4 to first+8, five new ones; numbers that
        // already exist are not created again.
        grid->setWindowMode(9);
        expected.clear();
        for (int j = first + 4; j < first + 9; ++j)
            expected << QStringLiteral("CreatePlayWindow(%1, ptr, 0) = 1").arg(j);
        QCOMPARE(OpsFixture::callTexts(QStringLiteral("CreatePlayWindow")), expected);
        QStringList render = OpsFixture::callTexts(QStringLiteral("SetPlayRenderStatus"));
        // Rendering goes on for first to first+9 and off for first+9 to first+64; at first 64 that
        // is (64, 73, 1) and (73, 128, 0).
        QCOMPARE(render.size(), 2);
        QVERIFY2(render.at(0).startsWith(
                     QStringLiteral("SetPlayRenderStatus(%1, %2, 1)").arg(first).arg(first + 9)),
                 qPrintable(render.at(0)));
        QVERIFY2(render.at(1).startsWith(
                     QStringLiteral("SetPlayRenderStatus(%1, %2, 0)").arg(first + 9).arg(first + 64)),
                 qPrintable(render.at(1)));
        PYXSim_JournalClear();
        grid->setWindowMode(4);
        QVERIFY(OpsFixture::callTexts(QStringLiteral("CreatePlayWindow")).isEmpty());
        render = OpsFixture::callTexts(QStringLiteral("SetPlayRenderStatus"));
        // Back at 4 panes nothing is created, and the second render call turns rendering off from
        // first+4.
        QVERIFY(render.at(1).startsWith(
            QStringLiteral("SetPlayRenderStatus(%1, %2, 0)").arg(first + 4).arg(first + 64)));
        QCOMPARE(grid->getWindowMode(), 4);

        // Going away, a live grid takes its drawing callback back.
        PYXSim_JournalClear();
        grid.reset();
        // Two null pointers unregister the callback under the same page number.
        QCOMPARE(OpsFixture::callTexts(QStringLiteral("RegisterAllCallback")),
                 QStringList{QStringLiteral("RegisterAllCallback(0, %1, null, null) = 1").arg(first / 64)});
    }
}

void TestDisplayWidget::reportsMarkOnlyTheirOwnPanes()
{
    auto page1 = liveGrid(0, 16);
    auto page2 = liveGrid(64, 16);
    // Page 1's active pane holds its own colour values.
    page1->videoWnd()->SetColorValues(100, 100, 100, 100);
    auto *slider = page1->videoWnd()->colorPanel()->findChild<QSlider *>(QStringLiteral("m_chromaSlider"));
    QCOMPARE(slider->value(), 78);

    // Window 70 belongs to page 2, whose numbers start at 64, as its pane 6.
    QVERIFY(play(70, 1));
    QVERIFY(pane(*page2, 6)->isPlaying());
    // Pane info is the channel shifted left 24 bits, or'ed with the device id.
    QCOMPARE(page2->getPaneVideoInfo(6), long(1 << 24 | m_dev));
    for (int i = 0; i < 16; ++i)
        QVERIFY(!pane(*page1, i)->isPlaying());
    QVERIFY(page2->isChannelPlaying(m_dev, 1));
    QVERIFY(!page1->isChannelPlaying(m_dev, 1));

    // Resolution and proportion reports carry play-window numbers: only page 2 applies them.
    QVERIFY(m_fixture.inject(3, 7, 70, 1600, 400));
    // 1600 by 400 gives the ratio 4.0 on the pane playing window 70, while page 1's pane 6 keeps
    // 4/3.
    QCOMPARE(pane(*page2, 6)->surface()->sourceRatio(), 4.0);
    QCOMPARE(pane(*page1, 6)->surface()->sourceRatio(), 4.0 / 3);
    // The proportion report reaches page 1's pane 3 only.
    QVERIFY(m_fixture.inject(3, 27, 0, 1, 3));
    QCOMPARE(qobject_cast<CMonitorWidget *>(pane(*page1, 3))->proportionBox()->currentIndex(), 1);
    QCOMPARE(qobject_cast<CMonitorWidget *>(pane(*page2, 3))->proportionBox()->currentIndex(), 0);

    QVERIFY(stop(70));
    QVERIFY(!pane(*page2, 6)->isPlaying());
    QCOMPARE(page2->getPaneVideoInfo(6), 0L);
    // Closing another grid's pane leaves page 1's colour panel alone.
    QCOMPARE(slider->value(), 78);
    // Closing page 1's active pane resets it.
    page1->onCloseVideo(0);
    QCOMPARE(slider->value(), 50);
}

void TestDisplayWidget::menuAndButtonsFollowThePaneState()
{
    auto grid = liveGrid(0, 4);
    auto playback = liveGrid(256, 4);
    // Reads the items, with "*" on checked ones, and deletes the menu, so each call frees what
    // buildContextMenu returned.
    auto texts = [](QMenu *menu) {
        QStringList out;
        for (QAction *a : menu->actions())
            out << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        delete menu;
        return out;
    };
    void *idle = grid->videoWnd()->GetWndHandle(1);
    void *busy = grid->videoWnd()->GetWndHandle(0);
    // With nothing playing, the grid builds an empty menu.
    QCOMPARE(texts(grid->buildContextMenu(idle)), QStringList());
    QVERIFY(play(0));
    // With pane 0 playing, the idle pane offers only Close All Video, and the playing pane adds
    // its own items.
    QCOMPARE(texts(grid->buildContextMenu(idle)), QStringList{QStringLiteral("Close All Video")});
    QCOMPARE(texts(grid->buildContextMenu(busy)),
             (QStringList{QStringLiteral("Close All Video"), QStringLiteral("Close Video"),
                          QStringLiteral("Digital Zoom")}));
    // Zoom mode 2 on the busy pane puts the check mark on Digital Zoom.
    grid->videoWnd()->SetWndZoomMode(busy, 2);
    QCOMPARE(texts(grid->buildContextMenu(busy)).last(), QStringLiteral("Digital Zoom*"));
    // Window 257 is pane 1 of the playback grid; its menu has Audio and no Close All Video.
    playback->onOpenVideo(257, 5);
    QCOMPARE(texts(playback->buildContextMenu(playback->videoWnd()->GetWndHandle(1))),
             (QStringList{QStringLiteral("Close Video"), QStringLiteral("Digital Zoom"),
                          QStringLiteral("Audio")}));

    // A real right-click opens the menu at the cursor.
    QStringList shown;
    // The right press runs the menu in a local loop; the zero-timer reads the menu and closes it
    // from inside that loop.
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                shown << a->text();
            menu->close();
        }
    });
    QTest::mousePress(pane(*grid, 0)->surface(), Qt::RightButton, {}, QPoint(30, 40));
    QCOMPARE(shown.size(), 3);
    // The right press also makes the pressed pane active.
    QCOMPARE(grid->videoWnd()->GetActiveIndex(), 0);

    // "Close Video": a live grid stops the preview, playback asks its page.
    QSignalSpy stopped(playback.get(), &CDisplayWidget::stop);
    playback->videoWnd()->SetActiveWnd(1);
    QAction close(nullptr);
    // The action only needs its data set to MenuCloseVideo for onMenuTriggered.
    close.setData(CDisplayWidget::MenuCloseVideo);
    playback->onMenuTriggered(&close);
    QCOMPARE(stopped.size(), 1);
    QSignalSpy closed(m_fixture.bridge, &CGlobalLogic::closeVideoRsp);
    // The live grid stops the preview itself, so the close report must come back from the library.
    grid->onMenuTriggered(&close);
    QVERIFY(runUntil([&] { return !closed.isEmpty(); }));
    QVERIFY(m_fixture.settle());
    QVERIFY(!pane(*grid, 0)->isPlaying());

    // Pane buttons reach the library under the pane's number.
    QVERIFY(play(2));
    auto *live = qobject_cast<CMonitorWidget *>(pane(*grid, 2));
    PYXSim_JournalClear();
    live->snapshotButton()->click();
    live->audioButton()->click();
    // Exactly one capture is journaled, starting with window 2 and 0; the audio button opens sound
    // on window 2.
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("CaptureByWnd")).size(), 1);
    QVERIFY(OpsFixture::callTexts(QStringLiteral("CaptureByWnd"))
                .first()
                .startsWith(QStringLiteral("CaptureByWnd(2, 0,")));
    QVERIFY(OpsFixture::callTexts(QStringLiteral("OpenSound"))
                .first()
                .startsWith(QStringLiteral("OpenSound(2)")));
    QSignalSpy stopVideo(grid.get(), &CDisplayWidget::stopVideo);
    // The close button emits stopVideo once, carrying window 2.
    live->closeButton()->click();
    QCOMPARE(stopVideo.size(), 1);
    QCOMPARE(stopVideo.first().first().toInt(), 2);
}

void TestDisplayWidget::colourSliderReachesThePicture()
{
    auto grid = liveGrid(0, 1);
    QVERIFY(play(0));
    const QImage before = frameGrab(*grid, 0);
    auto *slider = grid->videoWnd()->colorPanel()->findChild<QSlider *>(QStringLiteral("m_chromaSlider"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), 50);
    PYXSim_JournalClear();
    // Moving the chroma slider from 50 to 100 sends one SetColorInfo for window 0.
    slider->setValue(100);
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("SetColorInfo")),
             QStringList{QStringLiteral("SetColorInfo(0, ptr) = 1")});
    int32_t colour[4] = {};
    QVERIFY(m_fixture.bridge->getColorInfo(0, colour) > 0);
    QCOMPARE((QList<int>{colour[0], colour[1], colour[2], colour[3]}), (QList<int>{128, 64, 64, 64}));
    // Waits for more than two new frames so the grab shows the new colour, then expects it to be
    // more than 10 grey levels lighter.
    const int at = framesPainted(0);
    QVERIFY(runUntil([&] { return framesPainted(0) > at + 2; }));
    const QImage after = frameGrab(*grid, 0);
    QVERIFY2(meanLightness(after) > meanLightness(before) + 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(meanLightness(before)).arg(meanLightness(after))));
}

void TestDisplayWidget::zoomDragsReachTheLibrary()
{
    auto grid = liveGrid(0, 1);
    QVERIFY(play(0));
    CVideoWidget *p = pane(*grid, 0);
    // The menu of a playing pane ends with Digital Zoom; checking it and passing it to
    // onMenuTriggered enters zoom mode.
    QMenu *menu = grid->buildContextMenu(p->handle());
    QAction *zoom = menu->actions().last();
    QCOMPARE(zoom->text(), QStringLiteral("Digital Zoom"));
    zoom->setChecked(true);
    grid->onMenuTriggered(zoom);
    QVERIFY(p->isZoomMode());

    QSubWidget *surface = p->surface();
    const QRect frame = p->surfaceFrame()->geometry();
    // The picture frame sits inside the surface, so drag points are offset by its top-left corner;
    // w and h are the frame's size.
    const QPoint origin = frame.topLeft();
    auto drag = [&](QPoint a, QPoint b) {
        QTest::mousePress(surface, Qt::LeftButton, {}, origin + a);
        QTest::mouseMove(surface, origin + b);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, origin + b);
    };
    const int w = frame.width();
    const int h = frame.height();
    PYXSim_JournalClear();
    drag(QPoint(w / 4, h / 4), QPoint(w * 3 / 4, h * 3 / 4));
    // The expected region comes from the same static helper and is checked against DisplayRegion
    // for window 0, with the frame size and a trailing 1.
    const QRect first =
        CDisplayWidget::selectionRegion(QPoint(w / 4, h / 4), QPoint(w * 3 / 4, h * 3 / 4), w, h, QRect());
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("DisplayRegion")),
             QStringList{QStringLiteral("DisplayRegion(0, %1, %2, %3, %4, %5, %6, 1) = 1")
                             .arg(first.left())
                             .arg(first.top())
                             .arg(first.right())
                             .arg(first.bottom())
                             .arg(w)
                             .arg(h)});
    QCOMPARE(p->zoomRect(), first);
    // A drag inside the zoomed picture refines it.
    PYXSim_JournalClear();
    drag(QPoint(0, 0), QPoint(w / 2, h / 2));
    // Passing first as the current region maps the drag inside it: from (0,0) the corner stays put
    // and the width shrinks.
    const QRect nested = CDisplayWidget::selectionRegion(QPoint(0, 0), QPoint(w / 2, h / 2), w, h, first);
    QVERIFY(nested.width() < first.width());
    QCOMPARE(nested.topLeft(), first.topLeft());
    QCOMPARE(p->zoomRect(), nested);
    // Each drag sends a single DisplayRegion.
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("DisplayRegion")).size(), 1);

    // Off again: the whole picture, and the next drag starts from it.
    zoom->setChecked(false);
    PYXSim_JournalClear();
    grid->onMenuTriggered(zoom);
    // Leaving zoom sends the whole picture, 0 to 8192 on both axes, with zero size and a trailing
    // 0.
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("DisplayRegion")),
             QStringList{QStringLiteral("DisplayRegion(0, 0, 0, 8192, 8192, 0, 0, 0) = 1")});
    QVERIFY(p->zoomRect().isNull());
    QVERIFY(!p->isZoomMode());
    delete menu;
}

void TestDisplayWidget::ptzNeedsTheRight()
{
    // The user's rights lack the kPtzRight bit.
    QVERIFY(m_fixture.bridge->addUser(QStringLiteral("viewer"), QStringLiteral("viewer-pw"),
                                      0x3FF & ~(1 << CDisplayWidget::kPtzRight))
            > 0);
    auto grid = liveGrid(0, 1);
    QVERIFY(play(0));
    auto *live = qobject_cast<CMonitorWidget *>(pane(*grid, 0));
    CPtzCtrlPanel *panel = grid->videoWnd()->ptzPanel();

    // Logged in as that user, getUserPower reports 0 for PTZ; the PTZ button then shows the No
    // Power! toast and keeps the panel hidden.
    QVERIFY(m_fixture.bridge->userLogin(QStringLiteral("viewer"), QStringLiteral("viewer-pw"), 0, "") == 1);
    QVERIFY(m_fixture.settle());
    QCOMPARE(m_fixture.bridge->getUserPower(CDisplayWidget::kPtzRight), 0);
    live->ptzButton()->click();
    QVERIFY(panel->isHidden());
    QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("No Power!"));

    // After the fixture logs in again, the same button opens the panel.
    QVERIFY(m_fixture.login());
    live->ptzButton()->click();
    QVERIFY(panel->isVisible());
    QSignalSpy relayed(grid.get(), &CDisplayWidget::ptzControl);
    QWidget *up = panel->pad()->findChildren<QWidget *>().first();
    // A press and release on the pad's first child relay two ptzControl signals: 0 and 1 on press,
    // then 0 and 0 on release.
    QTest::mousePress(up, Qt::LeftButton, {}, QPoint(47, 5));
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(47, 5));
    QCOMPARE(relayed.size(), 2);
    QCOMPARE((QList<int>{relayed.at(0).at(0).toInt(), relayed.at(0).at(1).toInt()}), (QList<int>{0, 1}));
    QCOMPARE((QList<int>{relayed.at(1).at(0).toInt(), relayed.at(1).at(1).toInt()}), (QList<int>{0, 0}));
    panel->hide();
}

void TestDisplayWidget::escapeLeavesFullScreenOnce()
{
    QWidget page;
    auto *grid = new CDisplayWidget(&page, 0, 0, 4);
    page.resize(640, 480);
    page.show();
    QSignalSpy left(grid, &CDisplayWidget::setWndModeNum);
    // Escape in the docked grid emits nothing.
    QTest::keyClick(grid->videoWnd(), Qt::Key_Escape);
    QCOMPARE(left.size(), 0);
    // Full screen turns the video window into a maximized top-level window.
    grid->onShowFullScreen(true);
    QVERIFY(grid->videoWnd()->isWindow());
    QVERIFY(grid->videoWnd()->isMaximized());
    const void *h = grid->videoWnd()->GetWndHandle(0);
    // The first Escape docks the window again and emits setWndModeNum once; the second Escape
    // finds it docked and emits nothing.
    QTest::keyClick(grid->videoWnd(), Qt::Key_Escape);
    QCOMPARE(left.size(), 1);
    QVERIFY(!grid->videoWnd()->isWindow());
    QTest::keyClick(grid->videoWnd(), Qt::Key_Escape);
    QCOMPARE(left.size(), 1);
    // The panes keep their handles through the trip.
    QCOMPARE(grid->videoWnd()->GetWndHandle(0), h);
    QCOMPARE(grid->videoWnd()->GetWndIndex(const_cast<void *>(h)), 0);
}

void TestDisplayWidget::recordWithoutDiskAsksFirst()
{
    auto grid = liveGrid(0, 1);
    QVERIFY(play(0));
    auto *live = qobject_cast<CMonitorWidget *>(pane(*grid, 0));
    QSignalSpy goTo(grid.get(), &CDisplayWidget::gotoFunctionWidget);
    QString asked;
    QTimer poll;
    // Finds the visible CMessageBox, keeps its label texts and answers Yes; stopping the timer
    // first makes it act on one box only.
    connect(&poll, &QTimer::timeout, this, [&] {
        CMessageBox *box = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<CMessageBox *>(w); b && b->isVisible())
                box = b;
        if (!box)
            return;
        poll.stop();
        for (QLabel *l : box->findChildren<QLabel *>())
            asked += l->text();
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Yes"))
                b->click();
    });
    // With a record folder the toggle goes straight to the library.
    PYXSim_JournalClear();
    // With record paths set, the toggle asks nothing and journals one SetKalendo.
    live->recordButton()->click();
    QVERIFY(asked.isEmpty());
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("SetKalendo")).size(), 1);
    QVERIFY(m_fixture.pass(100));
    // Recording is stopped and the button is unchecked by hand, so the next click starts from off.
    m_fixture.bridge->stopAllRecord();
    QVERIFY(m_fixture.pass(100));
    live->recordButton()->setChecked(false);

    PYX_RecordSettingsInfo none;
    QVERIFY(PYX_Client_GetRecordSettings(&none) > 0);
    const PYX_RecordSettingsInfo kept = none;
    // Clearing recordPaths makes the toggle ask first; the old settings are kept to restore at the
    // end.
    none.recordPaths.clear();
    QVERIFY(PYX_Client_SetRecordSettings(&none) > 0);
    poll.start(10);
    PYXSim_JournalClear();
    live->recordButton()->click();
    QVERIFY2(asked.contains(QStringLiteral("No disk has been set yet, go to set?")), qPrintable(asked));
    // Yes sends the grid to function page 8 and leaves the button unchecked.
    QCOMPARE(goTo.size(), 1);
    QCOMPARE(goTo.first().first().toInt(), 8);
    QVERIFY(!live->recordButton()->isChecked());
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("SetKalendo")).size(), 1);
    QVERIFY(m_fixture.pass(100));
    m_fixture.bridge->stopAllRecord();
    QVERIFY(PYX_Client_SetRecordSettings(&kept) > 0);
}

void TestDisplayWidget::overlayDrawsRegionAndRate()
{
    auto grid = liveGrid(0, 1);
    QVERIFY(play(0));
    const QSize frame = pane(*grid, 0)->surfaceFrame()->size();
    // A region from 0 to 4096 of the 8192 range covers the top-left quarter, so its outline corner
    // lies at the frame's centre.
    grid->setRegionRect(0, 0, 0, 4096, 4096);
    // The top-left 200 by 20 band is where the rate text is drawn in green.
    const QRect band(0, 0, 200, 20);
    // The outline's corner (half the frame) lies away from the rate text.
    const QRect corner(frame.width() / 2 - 3, frame.height() / 2 - 3, 6, 6);

    CMainIni::setGuiShowBitRate(true);
    QImage shot = frameGrab(*grid, 0);
    QVERIFY(greenPixels(shot, corner) > 4);
    QVERIFY(greenPixels(shot, band) > 20);

    CMainIni::setGuiShowBitRate(false);
    shot = frameGrab(*grid, 0);
    QVERIFY(greenPixels(shot, corner) > 4);
    // This band starts 4 pixels right of the outline's vertical edge, so only rate text could put
    // green there.
    QCOMPARE(greenPixels(shot, QRect(frame.width() / 2 + 4, 0, 200, 20)), 0);

    // The stop button clears the region.
    qobject_cast<CMonitorWidget *>(pane(*grid, 0))->closeButton()->click();
    // The close button clears the pane's region, and the outline goes with it.
    QVERIFY(!grid->hasRegion(0));
    shot = frameGrab(*grid, 0);
    QCOMPARE(greenPixels(shot, corner), 0);

    // The text itself.
    QCOMPARE(CDisplayWidget::rateText(25, 3000), QStringLiteral("Frame Rate:25FPS,Bit Rate:2.93Mb/s"));
    QCOMPARE(CDisplayWidget::rateText(25, 2048), QStringLiteral("Frame Rate:25FPS,Bit Rate:2Mb/s"));
    QCOMPARE(CDisplayWidget::rateText(25, 2000000), QStringLiteral("Frame Rate:25FPS,Bit Rate:1.95e+03Mb/s"));
}

void TestDisplayWidget::doubleClickAsksForAnotherStream()
{
    {
        // Scoped so this settings object ends before the grid is built.
        CIniFile settings(CMainIni::userConfigFilePath(QStringLiteral("admin")));
        settings.setValue(QStringLiteral("Monitor/AutoStream"), true);
    }
    auto grid = liveGrid(0, 4);
    // Window 1 plays channel 2, which the signal carries along with the device.
    QVERIFY(play(1, 2));
    QSignalSpy stream(grid.get(), &CDisplayWidget::changeStream);
    QSubWidget *surface = pane(*grid, 1)->surface();
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(20, 40));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(20, 40));
    // Two double-clicks ask twice: first (device, 2, 0, 1), then a request with 1 as the third
    // value.
    QCOMPARE(stream.size(), 2);
    QCOMPARE(stream.at(0), (QList<QVariant>{QVariant::fromValue(m_dev), 2, 0, 1}));
    QCOMPARE(stream.at(1).at(2).toInt(), 1);
    CIniFile settings(CMainIni::userConfigFilePath(QStringLiteral("admin")));
    // The setting is switched back off so other tests start without it.
    settings.setValue(QStringLiteral("Monitor/AutoStream"), false);
}

void TestDisplayWidget::badInputChangesNothing()
{
    auto grid = liveGrid(0, 4);
    QVERIFY(play(1));
    PYXSim_JournalClear();
    // -1, 65 and 1000 cause no library call, and the mode stays 4.
    for (int n : {-1, 65, 1000})
        grid->setWindowMode(n);
    QCOMPARE(PYXSim_JournalCount(), 0);
    QCOMPARE(grid->getWindowMode(), 4);

    // A handle that belongs to no pane; each slot given it must do nothing.
    void *foreign = reinterpret_cast<void *>(0xdead);
    grid->onVideoOpration(foreign, BTN_RECORD);
    grid->onVideoOpration(foreign, BTN_STOP);
    grid->slot_SelectRegion(foreign, QPoint(0, 0), QPoint(50, 50), 100, 100);
    grid->slot_RectanglePoint(foreign, QPoint(0, 0), QPoint(50, 50));
    grid->OnChangeFishMode(foreign, 1);
    grid->onDoubleClickChangedStreamType(foreign, 2);
    grid->onSoundWndChanged(foreign, nullptr);
    // Window numbers outside this grid's 0 to 63 are ignored on open and close; 64 is the first
    // number of the next page.
    grid->onOpenVideo(999, 5);
    grid->onOpenVideo(-3, 5);
    grid->onCloseVideo(64);
    grid->setActiveWndNo(1000);
    // Windows 300 and -1 are out of range and a zero-width rectangle is refused, so pane 1 gets no
    // region.
    grid->setRegionRect(300, 0, 0, 10, 10);
    grid->setRegionRect(-1, 0, 0, 10, 10);
    grid->setRegionRect(1, 0, 0, 0, 4096);
    QVERIFY(!grid->hasRegion(1));
    // Reports for an unknown window and with an out-of-range value reach the journal, but they
    // lead to no SetKalendo or DisplayRegion call.
    QVERIFY(m_fixture.inject(3, 7, 999, 1920, 1080));
    QVERIFY(m_fixture.inject(3, 27, 0, 1, 4096));
    QCOMPARE(PYXSim_JournalCount() > 0, true);
    QVERIFY(OpsFixture::callTexts(QStringLiteral("SetKalendo")).isEmpty());
    QVERIFY(OpsFixture::callTexts(QStringLiteral("DisplayRegion")).isEmpty());
    QVERIFY(pane(*grid, 1)->isPlaying());
    QCOMPARE(grid->videoWnd()->GetActiveIndex(), 0);

    // Zero-size and tiny selections give the whole picture.
    QCOMPARE(CDisplayWidget::selectionRegion(QPoint(5, 5), QPoint(5, 5), 400, 300, QRect()),
             QRect(QPoint(0, 0), QPoint(8192, 8192)));
    QCOMPARE(CDisplayWidget::selectionRegion(QPoint(1, 1), QPoint(9, 9), 0, 0, QRect()),
             QRect(QPoint(0, 0), QPoint(8192, 8192)));
    // Reversed corners are ordered and scaled to 8192 with truncation: 20/400*8192 = 409.6 gives
    // 409, 10/300*8192 = 273.1 gives 273, 100/400 gives 2048 and 80/300 gives 2184.
    QCOMPARE(CDisplayWidget::selectionRegion(QPoint(100, 80), QPoint(20, 10), 400, 300, QRect()),
             QRect(QPoint(409, 273), QPoint(2048, 2184)));
    // The drawing callback refuses what it cannot draw on.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    QCOMPARE(CDisplayWidget::drawCallback(0, &painter, nullptr, 100, 100, 25, 100, nullptr), 0);
    // Window -1, a null painter, a zero width and window 70, which lies outside this grid, each
    // return 0.
    QCOMPARE(grid->drawPaneOverlay(-1, &painter, nullptr, 100, 100, 25, 100), 0);
    QCOMPARE(grid->drawPaneOverlay(0, nullptr, nullptr, 100, 100, 25, 100), 0);
    QCOMPARE(grid->drawPaneOverlay(0, &painter, nullptr, 0, 100, 25, 100), 0);
    QCOMPARE(grid->drawPaneOverlay(70, &painter, nullptr, 100, 100, 25, 100), 0);
}

void TestDisplayWidget::gridDestroyedWhileStreamsRun()
{
    auto grid = liveGrid(0, 4);
    QVERIFY(play(0));
    QVERIFY(play(3, 1));
    // A region and two running streams are left in place when the grid is destroyed.
    grid->setRegionRect(0, 100, 100, 4000, 4000);
    grid.reset();
    // Streams keep running without their panes; nothing paints into a freed grid.
    QVERIFY(m_fixture.pass(500));
    // A new grid on the same numbers finds windows 0 and 3 still playing, but no region from the
    // old grid.
    auto again = liveGrid(0, 4);
    QVERIFY(pane(*again, 0)->isPlaying());
    QVERIFY(pane(*again, 3)->isPlaying());
    QVERIFY(!again->hasRegion(0));
    const int at = framesPainted(3);
    // Window 3 still paints frames, now into the new grid.
    QVERIFY(runUntil([&] { return framesPainted(3) > at + 2; }));
}

QTEST_MAIN(TestDisplayWidget)
#include "tst_displaywidget.moc"
