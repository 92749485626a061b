// The video surface: fitting the video frame, the PTZ sectors, the zoom rectangle, the
// fish-eye tool and docking a detached surface.
#include "liveview/crubberbandoverlay.h"
#include "liveview/cvideoframe.h"
#include "liveview/cvrtoolwidget.h"
#include "liveview/qsubwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A surface of the given size inside a plain parent.
struct Surface
{
    // Declared before surface, so it is built first; the initializer of surface needs its address,
    // and as the Qt parent it also deletes the surface.
    QWidget parent;
    QSubWidget *surface;
    explicit Surface(QSize size = QSize(400, 300))
        : surface(new QSubWidget(&parent, 0))
    {
        // The parent is 20 px larger each way so the surface sits at (10, 10) with a 10 px margin
        // on every side; the default 400 x 300 surface gives a 420 x 320 parent.
        parent.resize(size + QSize(20, 20));
        surface->setGeometry(QRect(QPoint(10, 10), size));
        // Shown so that visibility checks and mapToGlobal act on a real window and not on a hidden
        // widget.
        parent.show();
    }
};

} // namespace

// Each slot is one test; a slot ending in _data fills the rows that the slot of the same name
// reads with QFETCH.
class TestVideoSurface : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheVideoFrame_data();
    void fitsTheVideoFrame();
    void keepsTheSourceRatio();
    void ptzSectors_data();
    void ptzSectors();
    void ptzDragSendsStartAndStop();
    void zoomDragSelectsARegion();
    void zoomDragsThatSelectNothing_data();
    void zoomDragsThatSelectNothing();
    void fishEyeTool_data();
    void fishEyeTool();
    void surfaceCreatesAndDropsTheFishEyeTool();
    void detachedSurfaceDocksOnClose();
};

void TestVideoSurface::fitsTheVideoFrame_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("proportion");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("frame");
    // The surface is 400 x 300, and status 1 keeps a 20 px title strip, which leaves 400 x 280
    // from y 20; 16:9 at full width is 400 / (16 / 9) = 225 high, centred at 20 + (280 - 225) / 2
    // = 47.5, which truncates to 47.
    QTest::newRow("16:9 under the title") << 1 << true << 16.0 / 9 << QRect(0, 47, 400, 225);
    // Here height limits: 280 * 4 / 3 = 373.3 gives width 373, centred at x (400 - 373) / 2 =
    // 13.5, so 13.
    QTest::newRow("4:3 under the title") << 1 << true << 4.0 / 3 << QRect(13, 20, 373, 280);
    QTest::newRow("fill without title") << 2 << true << 0.0 << QRect(0, 0, 400, 300);
    QTest::newRow("4:3 without title") << 2 << true << 4.0 / 3 << QRect(0, 0, 400, 300);
    // Without the title the whole 300 is free: (300 - 225) / 2 = 37.5 gives y 37.
    QTest::newRow("16:9 without title") << 2 << true << 16.0 / 9 << QRect(0, 37, 400, 225);
    QTest::newRow("proportion off") << 1 << false << 16.0 / 9 << QRect(0, 20, 400, 280);
    // Status 0 hides the title bar (see the last check) but the frame still starts below the 20 px
    // strip.
    QTest::newRow("idle keeps the title strip") << 0 << true << 0.0 << QRect(0, 20, 400, 280);
    // Height limits: 300 * 0.5 = 150 wide, centred at x (400 - 150) / 2 = 125.
    QTest::newRow("narrow ratio") << 2 << true << 0.5 << QRect(125, 0, 150, 300);
}

void TestVideoSurface::fitsTheVideoFrame()
{
    QFETCH(int, status);
    QFETCH(bool, proportion);
    QFETCH(double, ratio);
    QFETCH(QRect, frame);
    Surface s;
    s.surface->setProportionEnabled(proportion);
    s.surface->setDisplayRatio(ratio);
    // The status is set last, and the frame geometry is expected to be right as soon as this call
    // returns, with no event loop turn in between.
    s.surface->SetWndStatus(status);
    QCOMPARE(s.surface->videoFrame()->geometry(), frame);
    QPoint origin;
    // videoRect returns the frame in surface coordinates and fills origin with the global position
    // of its top-left corner.
    QCOMPARE(s.surface->videoRect(origin), frame);
    QCOMPARE(origin, s.surface->mapToGlobal(frame.topLeft()));
    QCOMPARE(s.surface->isPlaying(), status != 0);
    // isVisibleTo measures against the surface, so the answer does not depend on whether the
    // parent window is shown; only status 1 shows the title.
    QCOMPARE(s.surface->titleBar()->isVisibleTo(s.surface), status == 1);
}

void TestVideoSurface::keepsTheSourceRatio()
{
    Surface s;
    s.surface->setProportionEnabled(true);
    s.surface->SetWndStatus(2);
    // A 4:3 ratio fills the 400 x 300 surface exactly.
    s.surface->setKeepSourceRatio(true); // 4:3 until told otherwise
    QCOMPARE(s.surface->videoFrame()->geometry(), QRect(0, 0, 400, 300));
    s.surface->setSourceRatio(1920.0 / 1080);
    // 1920 / 1080 is 16:9, so the frame is 400 x 225 at y (300 - 225) / 2 = 37.
    QCOMPARE(s.surface->videoFrame()->geometry(), QRect(0, 37, 400, 225));
    s.surface->setKeepSourceRatio(false);
    s.surface->setSourceRatio(1.0);
    // With keeping turned off, a square source leaves the frame at its 16:9 geometry.
    QCOMPARE(s.surface->videoFrame()->geometry(), QRect(0, 37, 400, 225));
}

// Offsets are from the surface centre in widget coordinates, so a positive dy points down; equal
// components give a diagonal, while a component about a third of the other still gives the
// straight direction, as in (10, 3).
void TestVideoSurface::ptzSectors_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("direction");
    QTest::newRow("mostly right, below") << 10 << 3 << 4;
    QTest::newRow("right and down") << 10 << 10 << 8;
    QTest::newRow("mostly down") << 3 << 10 << 2;
    QTest::newRow("left and down") << -10 << 10 << 6;
    QTest::newRow("left and up") << -10 << -10 << 5;
    QTest::newRow("right and up") << 10 << -10 << 7;
    QTest::newRow("mostly up") << -3 << -10 << 1;
    QTest::newRow("mostly left") << -10 << -3 << 3;
    QTest::newRow("straight down") << 0 << 10 << 2;
    QTest::newRow("straight up") << 0 << -10 << 1;
    QTest::newRow("straight right") << 10 << 0 << 4;
    QTest::newRow("straight left") << -10 << 0 << 3;
}

void TestVideoSurface::ptzSectors()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, direction);
    // ptzSector is static, so the sectors are checked without building a surface.
    QCOMPARE(QSubWidget::ptzSector(dx, dy), direction);
}

void TestVideoSurface::ptzDragSendsStartAndStop()
{
    Surface s; // centre (200, 150), dead zone 40 x 30
    // Mode 1 makes a drag send PTZ commands, as the checks below expect.
    s.surface->setMouseMode(1);
    QSignalSpy ptz(s.surface, &QSubWidget::sig_sendPtzCommand);
    // The pointer rests inside the dead zone before the press.
    QMouseEvent hover(QEvent::MouseMove, QPointF(210, 155), s.surface->mapToGlobal(QPointF(210, 155)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.surface, &hover);
    QTest::mousePress(s.surface, Qt::LeftButton, {}, QPoint(210, 155));
    // Relative to the centre (200, 150), (390, 160) is dx 190, dy 10: the right sector.
    QTest::mouseMove(s.surface, QPoint(390, 160)); // right
    // (200, 290) is dx 0, dy 140: the down sector, so the right command is stopped before down
    // starts.
    QTest::mouseMove(s.surface, QPoint(200, 290)); // down
    QTest::mouseRelease(s.surface, Qt::LeftButton, {}, QPoint(200, 290));
    QList<QList<int>> sent;
    for (const QList<QVariant> &a : ptz)
        sent << QList<int>{a.at(0).toInt(), a.at(1).toInt()};
    // Each pair is (direction, second argument): the press gives direction 0 first, each direction
    // is sent with 0 and then 1, and a change of direction or the release sends the 1 of the
    // current direction.
    QCOMPARE(sent, (QList<QList<int>>{{0, 0}, {4, 0}, {4, 1}, {2, 0}, {2, 1}}));
}

void TestVideoSurface::zoomDragSelectsARegion()
{
    Surface s;
    s.surface->setMouseMode(2);
    // In mode 2 a drag selects a zoom region; frame coordinates are surface coordinates less the
    // frame origin (0, 20).
    s.surface->SetWndStatus(1); // frame at (0, 20), 400 x 280
    void *handle = s.surface->videoHandle();
    QVERIFY(handle);
    QSignalSpy band(s.surface, &QSubWidget::sig_RectanglePoint);
    QSignalSpy region(s.surface, &QSubWidget::sig_selectRegion);
    QTest::mousePress(s.surface, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseMove(s.surface, QPoint(150, 160));
    QVERIFY(band.wait(ZUL_TRY_TIMEOUT)); // the 10 ms timer reports the band while the button is held
    // The press at (50, 60) is (50, 40) in the frame, and the move to (150, 160) is (150, 140).
    QCOMPARE(band.last().at(1).toPoint(), QPoint(50, 40));
    QCOMPARE(band.last().at(2).toPoint(), QPoint(150, 140));
    // Emptied so that only what the release emits is left in the spy.
    band.clear();
    QTest::mouseRelease(s.surface, Qt::LeftButton, {}, QPoint(150, 160));
    QCOMPARE(region.size(), 1);
    const QList<QVariant> r = region.first();
    QCOMPARE(r.at(0).value<void *>(), handle);
    QCOMPARE(r.at(1).toPoint(), QPoint(50, 40));
    QCOMPARE(r.at(2).toPoint(), QPoint(150, 140));
    // The region also carries the frame size, 400 x 280, for scaling the corners.
    QCOMPARE(r.at(3).toInt(), 400);
    QCOMPARE(r.at(4).toInt(), 280);
    // Then one band with equal corners: the receiver clears the rectangle.
    QVERIFY(!band.isEmpty());
    QCOMPARE(band.last().at(1).toPoint(), band.last().at(2).toPoint());
}

void TestVideoSurface::zoomDragsThatSelectNothing_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("banded");
    // Each row either ends the drag with no region or never moves; banded says whether a band is
    // reported while the button is held. The frame starts at y 20, so y 5 lies above it.
    QTest::newRow("3 x 4 pixels") << QPoint(100, 100) << QPoint(103, 104) << true;
    QTest::newRow("ends above the frame") << QPoint(100, 100) << QPoint(200, 5) << true;
    QTest::newRow("starts above the frame") << QPoint(100, 5) << QPoint(200, 200) << true;
    QTest::newRow("no move") << QPoint(100, 100) << QPoint(100, 100) << false;
}

void TestVideoSurface::zoomDragsThatSelectNothing()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, banded);
    Surface s;
    s.surface->setMouseMode(2);
    s.surface->SetWndStatus(1);
    QSignalSpy band(s.surface, &QSubWidget::sig_RectanglePoint);
    QSignalSpy region(s.surface, &QSubWidget::sig_selectRegion);
    QTest::mousePress(s.surface, Qt::LeftButton, {}, from);
    // With no move there is no band, so the band drawing step is skipped as well.
    if (to != from) {
        QTest::mouseMove(s.surface, to);
        QCOMPARE(band.wait(2000), banded);
        // The reported band is drawn on the frame, so the last check can see that the release
        // wipes it.
        s.surface->videoFrame()->setRubberBand(band.last().at(1).toPoint(), band.last().at(2).toPoint());
    }
    // Taken before the release: the release must add no band at all.
    const int bands = band.size();
    QTest::mouseRelease(s.surface, Qt::LeftButton, {}, to);
    QCOMPARE(region.size(), 0);
    QCOMPARE(band.size(), bands); // no clearing band either
    // The drawn band does not outlive the drag.
    CRubberBandOverlay *overlay = s.surface->videoFrame()->rubberBand();
    // The overlay may not exist at all, which passes as well.
    QVERIFY(!overlay || overlay->isEmpty());
}

void TestVideoSurface::fishEyeTool_data()
{
    // Each row gives the lens, mount and shape the tool starts with, the button id it must check,
    // the id clicked and the (mount, shape) pair that click must emit.
    QTest::addColumn<int>("lens");
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("checkedId");
    QTest::addColumn<int>("clickId");
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("wall rectangle") << 1 << 1 << 5 << 16 << 8 << QList<int>{0, 8};
    QTest::newRow("ceiling ball") << 2 << 0 << 0 << 0 << 16 << QList<int>{1, 5};
    QTest::newRow("single row grid") << 3 << 4 << 7 << 51 << 54 << QList<int>{4, 10};
    QTest::newRow("single row ball") << 5 << 4 << 3 << 47 << 44 << QList<int>{4, 0};
}

void TestVideoSurface::fishEyeTool()
{
    QFETCH(int, lens);
    QFETCH(int, mount);
    QFETCH(int, shape);
    QFETCH(int, checkedId);
    QFETCH(int, clickId);
    QFETCH(QList<int>, emitted);
    // Built with no parent and never shown; only the buttons and signals are checked.
    CVRToolWidget tool(lens, mount, shape, nullptr);
    QCOMPARE(tool.buttons()->checkedId(), checkedId);
    // Only some lenses have the mount buttons; where they exist, mount 0 checks ceiling and mount
    // 1 checks wall.
    if (tool.ceilingButton()) {
        QCOMPARE(tool.ceilingButton()->isChecked(), mount == 0);
        QCOMPARE(tool.wallButton()->isChecked(), mount == 1);
    }
    QSignalSpy picked(&tool, &CVRToolWidget::sig_setVRMountAndShapeType);
    tool.buttons()->button(clickId)->click();
    QCOMPARE(picked.size(), 1);
    QCOMPARE((QList<int>{picked.first().at(0).toInt(), picked.first().at(1).toInt()}), emitted);
    // The click also moves the check to the clicked button.
    QCOMPARE(tool.buttons()->checkedId(), clickId);
    // A pair without a button keeps the checked one.
    tool.setState(1, 3);
    QCOMPARE(tool.buttons()->checkedId(), clickId);
}

void TestVideoSurface::surfaceCreatesAndDropsTheFishEyeTool()
{
    // Lens 0 gives an empty button group and a hidden tool.
    CVRToolWidget none(0, 0, 0, nullptr);
    QVERIFY(none.buttons()->buttons().isEmpty());
    QVERIFY(none.isHidden());

    Surface s(QSize(200, 150));
    // The surface reacts to this frame signal; lens 1 builds the button and the tool, and the mode
    // follows the first argument.
    emit s.surface->videoFrame()->sig_setVRFishType(1, 0, 2);
    QVERIFY(s.surface->vrButton());
    QVERIFY(s.surface->vrTool());
    QCOMPARE(s.surface->vrMode(), 1);
    // A frame narrower than 240 pixels gets the compact tool.
    QCOMPARE(s.surface->vrButton()->size(), QSize(10, 10));
    // The button shows the tool.
    s.surface->vrButton()->click();
    QVERIFY(s.surface->vrTool()->isVisible());
    // A choice in the tool reaches the frame's own signal, not just the tool's.
    QSignalSpy chosen(s.surface->videoFrame(), &CVideoFrame::sig_setVRMountAndShapeType);
    s.surface->vrTool()->buttons()->button(3)->click();
    QCOMPARE(chosen.size(), 1);
    // Lens 0 tears both down, and the accessors then return null.
    emit s.surface->videoFrame()->sig_setVRFishType(0, 0, 0);
    QVERIFY(!s.surface->vrButton());
    QVERIFY(!s.surface->vrTool());
    QCOMPARE(s.surface->vrMode(), 0);
}

void TestVideoSurface::detachedSurfaceDocksOnClose()
{
    Surface s;
    const void *handle = s.surface->videoHandle();
    QSignalSpy floating(s.surface, &QSubWidget::floatingChanged);
    // Floating turns the surface into a top-level window.
    s.surface->setFloating(true);
    QVERIFY(s.surface->isWindow());
    QVERIFY(!s.surface->close()); // the close docks it instead
    QVERIFY(!s.surface->isWindow());
    // One change to true and one back to false.
    QCOMPARE(floating.size(), 2);
    QCOMPARE(floating.last().first().toBool(), false);
    // The handle value is unchanged after docking.
    QCOMPARE(s.surface->videoHandle(), handle);
}

QTEST_MAIN(TestVideoSurface)
#include "tst_videosurface.moc"
