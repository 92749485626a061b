// The analysis rule editors and their drawing surfaces, driven by mouse events on the
// real widgets: grid conversion, vertex and whole-shape drags with their clamps, direction
// arrows, generated polygons, and what OK hands back.
#include "devconfig/intelligent/cregulationdiagnosis.h"
#include "devconfig/intelligent/cregulationgoods.h"
#include "devconfig/intelligent/cregulationpainting.h"
#include "devconfig/intelligent/cregulationpaintmylabel.h"
#include "devconfig/intelligent/crulegoodsmylabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Where the dialogs place their surface.
const QRect kSurface(10, 40, 800, 450);

// Releases report no buttons held. Presses and moves report the given button as held. A move
// carries no button of its own, so a move sent with the default left button looks like a
// left-button drag.
void mouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag is one press, a single move straight to the end point, and a release there.
void dragOnSurface(QWidget *w, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, from, button);
    mouse(w, QEvent::MouseMove, to, button);
    mouse(w, QEvent::MouseButtonRelease, to, button);
}

// The second initialiser sets the both-directions flag and the last four set the endpoints. Every
// other field of the rule stays zero.
PYX_PeaRule lineRule(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int both = 0)
{
    PYX_PeaRule r = {};
    r.lineOn = 1;
    r.line.lines[0] = {0, both, 0, x1, y1, x2, y2};
    return r;
}

// The vertex count is the number of points given, and the points are copied in order into the
// area's vertex array.
PYX_PeaRule areaRule(std::initializer_list<PYX_RulePoint> points, int direction = 1)
{
    PYX_PeaRule r = {};
    r.areaOn = 1;
    r.area.forbidDirection = direction;
    r.area.vertexCount = int32_t(points.size());
    std::copy(points.begin(), points.end(), r.area.vertices);
    return r;
}

// 1/8192 of the surface, as a screen value.
double gx(int g)
{
    // Grid units (0 to 8192) become pixels on the 800 by 450 surface. For example, gx(4000) =
    // 3200000/8192 = 390.625 and gy(6000) = 329.59.
    return double(g * 800) / 8192;
}
double gy(int g)
{
    return double(g * 450) / 8192;
}

QAbstractButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

// OK and Cancel carry the style sheet's shared name; they are told apart by their text.
QAbstractButton *control(QWidget *dialog, const QString &text)
{
    // Returns null when no shared-name button has that text.
    for (QAbstractButton *b :
         dialog->findChildren<QAbstractButton *>(QStringLiteral("NormalControlButton"))) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestRuleEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void lineEndDragStoresGrid();
    void arrowsFollowEndpointOrder_data();
    void arrowsFollowEndpointOrder();
    void lineHitWithinFourPixels_data();
    void lineHitWithinFourPixels();
    void dragsClampAndStopAtBorder();
    void anyReleaseEndsDrags();
    void deviceVertexCountsClamped();
    void newtonSqrtEnds();

    void perimeterPolygonsOnGrid();
    void perimeterLineActions_data();
    void perimeterLineActions();
    void perimeterOkHandsBackDrawnKind();
    void unreadableSnapshotIgnored();

    void objectCareRadiosFollowFlags_data();
    void objectCareRadiosFollowFlags();
    void objectCareKindSwitchLoadsOwnRegion();
    void objectCareOkWritesWindowOnly();

    void diagnosisSensitivityAndScene_data();
    void diagnosisSensitivityAndScene();

private:
    QString m_picture;
    QTemporaryDir m_dir;
};

// The snapshot is 1600 by 900, twice the surface in each direction with the same aspect ratio. It
// lives in the temporary directory for the whole run.
void TestRuleEditors::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("snap.png"));
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(m_picture));
}

void TestRuleEditors::lineEndDragStoresGrid()
{
    CRegulationPaintMyLabel surface;
    surface.resize(800, 450);
    // The full-range line maps to the surface corners (0,0) and (800,450).
    PYX_PeaRule rule = lineRule(0, 0, 8192, 8192);
    surface.loadRule(m_picture, kSurface, &rule);
    QCOMPARE(surface.vertex(0), QPointF(0, 0));
    QCOMPARE(surface.vertex(1), QPointF(800, 450));

    // The press lands 5 px inside the far end and grabs vertex 1. Dropped at (400,225), it stores
    // 400*8192/800 = 4096 and 225*8192/450 = 4096.
    dragOnSurface(&surface, {795, 445}, {400, 225});
    QCOMPARE(surface.vertex(1), QPointF(400, 225));
    const PYX_PeaLine &line = surface.lineData()->lines[0];
    QCOMPARE(QList<int>({line.x1, line.y1, line.x2, line.y2}), QList<int>({0, 0, 4096, 4096}));
    // The area copy is left as it was loaded (none).
    QCOMPARE(surface.areaData()->vertexCount, 0);
}

void TestRuleEditors::arrowsFollowEndpointOrder_data()
{
    QTest::addColumn<PYX_PeaRule>("rule");
    QTest::addColumn<int>("arrows");
    // This is the tip's offset from the midpoint of vertices 0 and 1, rounded. For an area, those
    // two vertices are the first edge.
    QTest::addColumn<QPointF>("tipFromMiddle"); // first arrow, rounded

    QTest::newRow("down points right") << lineRule(4000, 0, 4000, 8000) << 1 << QPointF(15, 0);
    QTest::newRow("up points left") << lineRule(4000, 8000, 4000, 0) << 1 << QPointF(-15, 0);
    QTest::newRow("left to right points down") << lineRule(1000, 4000, 7000, 4000) << 1 << QPointF(0, 15);
    QTest::newRow("both directions") << lineRule(4000, 0, 4000, 8000, 1) << 2 << QPointF(15, 0);
    // The line from (0,0) to (800,450) has unit direction (0.871, 0.490). The arrow turns 90
    // degrees from it and reaches 15 px: 15*(-0.490, 0.871) = (-7.35, 13.07), which rounds to (-7,
    // 13).
    QTest::newRow("sloped") << lineRule(0, 0, 8192, 8192) << 1 << QPointF(-7, 13);
    QTest::newRow("area one way back")
        << areaRule({{0, 0}, {4096, 0}, {4096, 4096}}, 2) << 1 << QPointF(0, -15);
    QTest::newRow("area both ways") << areaRule({{0, 0}, {4096, 0}, {4096, 4096}}, 0) << 2 << QPointF(0, 15);
}

void TestRuleEditors::arrowsFollowEndpointOrder()
{
    QFETCH(PYX_PeaRule, rule);
    QFETCH(int, arrows);
    QFETCH(QPointF, tipFromMiddle);
    CRegulationPaintMyLabel surface;
    surface.resize(800, 450);
    surface.loadRule(m_picture, kSurface, &rule);
    QCOMPARE(surface.arrowCount(), arrows);
    const QPointF middle = (surface.vertex(0) + surface.vertex(1)) / 2;
    const auto a = surface.arrow(0);
    const QPointF tip = a.tip - middle;
    QCOMPARE(QPointF(std::round(tip.x()), std::round(tip.y())), tipFromMiddle);
    // A 30-pixel shaft centred on the middle.
    QVERIFY(std::abs(QLineF(a.tail, a.tip).length() - 30) < 0.5);
    QVERIFY(QLineF((a.tail + a.tip) / 2, middle).length() < 0.01);
    if (arrows == 2)
        QVERIFY(QLineF(surface.arrow(1).tip - middle, -tip).length() < 0.5);
}

void TestRuleEditors::lineHitWithinFourPixels_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<bool>("hit");
    // The vertical line sits at x = 390.625 and runs from y = 109.9 to 329.6. Every press is at y
    // = 200 except the one just below the end.
    QTest::newRow("on the line") << QPointF(gx(4000), 200) << true;
    QTest::newRow("4 px") << QPointF(gx(4000) + 4, 200) << true;
    QTest::newRow("5 px") << QPointF(gx(4000) + 5, 200) << false;
    QTest::newRow("beyond the end") << QPointF(gx(4000), gy(6000) + 5) << false;
}

void TestRuleEditors::lineHitWithinFourPixels()
{
    QFETCH(QPointF, press);
    QFETCH(bool, hit);
    CRegulationPaintMyLabel surface;
    surface.resize(800, 450);
    PYX_PeaRule rule = lineRule(4000, 2000, 4000, 6000);
    surface.loadRule(m_picture, kSurface, &rule);
    mouse(&surface, QEvent::MouseButtonPress, press);
    QCOMPARE(surface.isShapeDragging(), hit);
    // The release leaves no drag running when the surface is destroyed.
    mouse(&surface, QEvent::MouseButtonRelease, press);
}

void TestRuleEditors::dragsClampAndStopAtBorder()
{
    CRuleGoodsMyLabel surface;
    surface.resize(800, 450);
    PYX_OscRegion region = {};
    region.vertexCount = 4;
    const PYX_RulePoint square[] = {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}};
    std::copy(std::begin(square), std::end(square), region.vertices);
    // The square covers pixels 200 to 600 across and 112.5 to 337.5 down.
    surface.loadRule(m_picture, kSurface, &region);
    const QPointF v0 = surface.vertex(0);

    // A vertex dragged past the top-left corner stops at the clamp.
    dragOnSurface(&surface, v0, {-50, -50});
    // The vertex stops at 4 px from each edge. Its handle is a 30 px square centred on it, hence
    // (-11,-11).
    QCOMPARE(surface.vertex(0), QPointF(4, 4));
    QCOMPARE(surface.handle(0), QRectF(-11, -11, 30, 30));
    dragOnSurface(&surface, {4, 4}, v0);

    // The whole square moves by the pointer's steps, and stops at the first vertex that
    // would leave the picture: the ones before it keep their new place.
    const QPointF inside = (surface.vertex(0) + surface.vertex(2)) / 2;
    dragOnSurface(&surface, inside, inside + QPointF(50, 20));
    QCOMPARE(surface.vertex(0), v0 + QPointF(50, 20));
    const QPointF v1 = surface.vertex(1), v2 = surface.vertex(2);
    mouse(&surface, QEvent::MouseButtonPress, inside + QPointF(50, 20));
    // After the first move the bottom vertices sit at y = 357.5, and another 200 px would take
    // them past 450. Vertices 0 and 1 move; vertex 2 stops the loop, and the drag ends before any
    // release.
    mouse(&surface, QEvent::MouseMove, inside + QPointF(50, 220));
    QVERIFY(!surface.isShapeDragging());
    QCOMPARE(surface.vertex(1), v1 + QPointF(0, 200)); // top edge moved
    QCOMPARE(surface.vertex(2), v2);                   // bottom edge would leave: kept
    mouse(&surface, QEvent::MouseButtonRelease, inside);

    const auto *window = surface.areaWindow();
    QCOMPARE(window->vertexCount, 4);
    // The stored window holds vertex 1's pixel position converted back to grid units with toGrid.
    QCOMPARE(window->vertices[1].x, CRuleShapeLabel::toGrid(v1.x(), 800));
    QCOMPARE(window->vertices[1].y, CRuleShapeLabel::toGrid(v1.y() + 200, 450));
}

void TestRuleEditors::anyReleaseEndsDrags()
{
    CRegulationPaintMyLabel surface;
    surface.resize(800, 450);
    PYX_PeaRule rule = areaRule({{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}});
    surface.loadRule(m_picture, kSurface, &rule);
    const QPointF centre(400, 225);
    const QPointF before = surface.vertex(0);
    // A right-button press inside the square also starts a whole-shape drag.
    mouse(&surface, QEvent::MouseButtonPress, centre, Qt::RightButton);
    QVERIFY(surface.isShapeDragging());
    mouse(&surface, QEvent::MouseButtonRelease, centre, Qt::RightButton);
    QVERIFY(!surface.isShapeDragging() && !surface.isVertexDragging());
    // The pointer moving freely (tracking is on) moves nothing.
    mouse(&surface, QEvent::MouseMove, centre + QPointF(30, 30));
    QCOMPARE(surface.vertex(0), before);
}

void TestRuleEditors::deviceVertexCountsClamped()
{
    // Counts from the device are clamped: negative values give 0 vertices and anything above 8
    // gives 8, up to INT32_MAX. The drag and paint calls below then run with the clamped count.
    for (int32_t count : {-5, 9, std::numeric_limits<int32_t>::max()}) {
        CRegulationPaintMyLabel perimeter;
        perimeter.resize(800, 450);
        PYX_PeaRule rule = areaRule({{100, 100}, {8000, 100}, {8000, 8000}});
        rule.area.vertexCount = count;
        perimeter.loadRule(m_picture, kSurface, &rule);
        QCOMPARE(perimeter.vertexCount(), count < 0 ? 0 : 8);
        perimeter.areaData();
        mouse(&perimeter, QEvent::MouseButtonPress, {400, 225});
        mouse(&perimeter, QEvent::MouseMove, {410, 230});
        mouse(&perimeter, QEvent::MouseButtonRelease, {410, 230});
        perimeter.grab(); // paints every edge

        CRuleGoodsMyLabel goods;
        goods.resize(800, 450);
        PYX_OscRegion region = {};
        region.vertexCount = count;
        goods.loadRule(m_picture, kSurface, &region);
        QCOMPARE(goods.vertexCount(), count < 0 ? 0 : 8);
        // The goods surface clamps what it draws, but its window keeps the count exactly as it was
        // loaded.
        QCOMPARE(goods.areaWindow()->vertexCount, count); // stored as the device sent it
        goods.grab();

        CRegulationPainting editor;
        editor.setRuleData(&rule);
        QCOMPARE(editor.ruleBlock()->area.vertexCount, count < 0 ? 0 : 8);
    }
}

// Each root must be within 4 units of epsilon relative to std::sqrt, so 0 must come out exactly 0.
// The inputs also cover a tiny value and one close to the largest double.
void TestRuleEditors::newtonSqrtEnds()
{
    for (double x : {0.0, 1e-300, 0.5, 2.0, 3.0, 1.0 + 1.0 / 1024, 101.0, 1e12, 1.7e308}) {
        const double r = CRegulationPaintMyLabel::newtonSqrt(x);
        QVERIFY2(std::abs(r - std::sqrt(x)) <= 4 * std::numeric_limits<double>::epsilon() * std::sqrt(x),
                 qPrintable(QString::number(x)));
    }
}

void TestRuleEditors::perimeterPolygonsOnGrid()
{
    CRegulationPainting editor;
    PYX_PeaRule rule =
        areaRule({{1000, 1000}, {3000, 800}, {5000, 1500}, {4500, 5000}, {1500, 5200}}, 1); // a pentagon
    editor.setRuleData(&rule);
    // A loaded area selects the alert-area radio, which hides the line action button and shows the
    // shape buttons.
    QVERIFY(button(&editor, "radioButtonalertArea")->isChecked());
    QVERIFY(button(&editor, "toolButton_1")->isHidden());
    QVERIFY(!button(&editor, "toolButton_5")->isHidden());
    emit editor.updateCapturePic(m_picture);

    // The 4-sided button: a square around the centre, stored on the grid so that it shows
    // where it was generated (225, 315, 45 and 135 degrees).
    button(&editor, "toolButton_5")->click();
    const PYX_PeaAreaRule &area = editor.ruleBlock()->area;
    QCOMPARE(area.vertexCount, 4);
    CRegulationPaintMyLabel *surface = editor.surface();
    // The corners differ by a pixel from a perfect square. These are the pixel values after the
    // generated square is stored in grid units and converted back.
    const QList<QPointF> expected = {{293, 119}, {505, 118}, {506, 330}, {294, 331}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(surface->vertex(i), expected[i]);
        QVERIFY(area.vertices[i].x > 0 && area.vertices[i].x < 8192 && area.vertices[i].y < 8192);
    }
    // Vertex slots past the count are zero.
    QCOMPARE(area.vertices[4].x, int16_t(0));
    // The loaded pentagon comes back on its own button.
    button(&editor, "toolButton_6")->click();
    QCOMPARE(area.vertexCount, 5);
    QCOMPARE(area.vertices[1].x, int16_t(3000));
    // Restored vertices show at truncated pixels: gx(3000) = 292.97 gives 292 and gy(800) = 43.95
    // gives 43.
    QCOMPARE(surface->vertex(1), QPointF(std::trunc(gx(3000)), std::trunc(gy(800))));
}

void TestRuleEditors::perimeterLineActions_data()
{
    QTest::addColumn<PYX_PeaRule>("rule");
    QTest::addColumn<QString>("buttons"); // L, R, D
    QTest::addColumn<QList<int>>("line"); // x1, y1, x2, y2, both

    // A load runs the action the stored line calls for (here R: it starts right).
    QTest::newRow("load right to left")
        << lineRule(100, 50, 20, 700) << "" << QList<int>({20, 700, 100, 50, 0});
    QTest::newRow("L keeps left to right")
        << lineRule(20, 700, 100, 50) << "L" << QList<int>({20, 700, 100, 50, 0});
    QTest::newRow("L at one height") << lineRule(20, 50, 100, 50) << "RL" << QList<int>({100, 50, 20, 50, 0});
    QTest::newRow("R twice") << lineRule(20, 50, 100, 50) << "RR" << QList<int>({20, 50, 100, 50, 0});
    // A line stored as all zeros is replaced by a default vertical line from 4000,8000 to 4000,0.
    // D sets its both-directions flag.
    QTest::newRow("none drawn") << lineRule(0, 0, 0, 0) << "" << QList<int>({4000, 8000, 4000, 0, 0});
    QTest::newRow("none drawn, two-way")
        << lineRule(0, 0, 0, 0) << "D" << QList<int>({4000, 8000, 4000, 0, 1});
    QTest::newRow("both kept on load")
        << lineRule(900, 50, 20, 50, 1) << "" << QList<int>({900, 50, 20, 50, 1});
}

void TestRuleEditors::perimeterLineActions()
{
    QFETCH(PYX_PeaRule, rule);
    QFETCH(QString, buttons);
    QFETCH(QList<int>, line);
    CRegulationPainting editor;
    editor.setRuleData(&rule);
    QVERIFY(button(&editor, "radioButtonCordon")->isChecked());
    for (QChar c : buttons)
        button(&editor, c == u'L' ? "toolButton_1" : c == u'R' ? "toolButton_2" : "toolButton_3")->click();
    const PYX_PeaLine &l = editor.ruleBlock()->line.lines[0];
    QCOMPARE(QList<int>({l.x1, l.y1, l.x2, l.y2, l.bothDirections}), line);
}

void TestRuleEditors::perimeterOkHandsBackDrawnKind()
{
    CRegulationPainting editor;
    PYX_PeaRule rule = lineRule(4096, 1024, 4096, 7168);
    // The line is on and the area is off, yet the area carries a triangle. OK must hand that
    // triangle back byte for byte.
    rule.areaOn = 0;
    rule.area = areaRule({{10, 10}, {20, 10}, {20, 20}}).area;
    editor.setRuleData(&rule);
    // The editor is shown so that its surface is laid out at 800 by 450 before the picture
    // arrives.
    editor.show();
    emit editor.updateCapturePic(m_picture);
    CRegulationPaintMyLabel *surface = editor.surface();
    QCOMPARE(surface->picturePath(), m_picture);
    // Loaded top to bottom, the line runs the R action and is turned round.
    QCOMPARE(surface->vertex(0), QPointF(400, gy(7168)));

    // After the turn, vertex 1 is the top end at (400, 56.25). Only that end is dragged, so x1
    // keeps its stored 4096.
    dragOnSurface(surface, surface->vertex(1), {600, 400});
    QSignalSpy ok(&editor, &CRegulationPainting::getStrRulePea);
    control(&editor, QStringLiteral("OK"))->click();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const PYX_PeaRule &out = *editor.ruleBlock();
    QCOMPARE(out.lineOn, 1);
    QCOMPARE(out.areaOn, 0);
    QCOMPARE(out.line.lines[0].x1, int16_t(4096));
    QCOMPARE(out.line.lines[0].x2, CRuleShapeLabel::toGrid(600, 800));
    QCOMPARE(out.line.lines[0].y2, CRuleShapeLabel::toGrid(400, 450));
    QCOMPARE(std::memcmp(&out.area, &rule.area, sizeof(rule.area)), 0);

    // Cancel hands nothing back and forgets the picture.
    editor.setRuleData(&rule);
    control(&editor, QStringLiteral("Cancel"))->click();
    QCOMPARE(ok.count(), 1);
    QVERIFY(surface->picturePath().isEmpty());
}

void TestRuleEditors::unreadableSnapshotIgnored()
{
    CRegulationPainting perimeter;
    PYX_PeaRule rule = lineRule(4096, 1024, 4096, 7168);
    perimeter.setRuleData(&rule);
    emit perimeter.updateCapturePic(m_picture);
    // The file gets a .png name, but its contents are not an image.
    const QString junk = m_dir.filePath(QStringLiteral("junk.png"));
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    emit perimeter.updateCapturePic(junk);
    emit perimeter.updateCapturePic(QString());
    // The junk file and the empty path are both ignored: the last good picture and the surface
    // height stay.
    QCOMPARE(perimeter.surface()->picturePath(), m_picture);
    QCOMPARE(perimeter.surface()->height(), 450);
    button(&perimeter, "toolButton_2")->click(); // reloads with the last good picture
    QCOMPARE(perimeter.surface()->picturePath(), m_picture);

    CRegulationGoods goods;
    emit goods.updateCapturePic(junk);
    // The goods editor passes the picture on through a queued connection, so events are processed
    // first. With no earlier good picture, the path stays empty.
    QCoreApplication::processEvents(); // queued relay
    QVERIFY(goods.surface()->picturePath().isEmpty());
}

void TestRuleEditors::objectCareRadiosFollowFlags_data()
{
    QTest::addColumn<QList<int>>("flags"); // stranded, stolen, parking
    // With 3 kinds the parking radio is hidden, and with 4 it is shown.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("parkingShown");
    QTest::newRow("stranded") << QList<int>({1, 0, 0}) << 3 << "radioButtonGoodsStrabded" << false;
    QTest::newRow("stolen") << QList<int>({0, 1, 0}) << 3 << "radioButtonMoveStolen" << false;
    // Only the first active kind, in the order stranded, stolen, parking, is checked.
    QTest::newRow("stranded before parking")
        << QList<int>({1, 0, 1}) << 4 << "radioButtonGoodsStrabded" << true;
    QTest::newRow("parking offered") << QList<int>({0, 0, 1}) << 4 << "radioButtonIllegalPark" << true;
    // No active flag checks no radio, which also clears the stolen radio left from the previous
    // load.
    QTest::newRow("none") << QList<int>({0, 0, 0}) << 4 << "" << true;
}

void TestRuleEditors::objectCareRadiosFollowFlags()
{
    QFETCH(QList<int>, flags);
    QFETCH(int, kinds);
    QFETCH(QString, checked);
    QFETCH(bool, parkingShown);
    CRegulationGoods editor;
    // A previous opening left another radio checked.
    PYX_OscRule previous = {};
    previous.stolenOn = 1;
    editor.setRuleData(&previous, 0);
    PYX_OscRule rule = {};
    rule.strandedOn = flags[0];
    rule.stolenOn = flags[1];
    rule.parkingOn = flags[2];
    editor.setRuleData(&rule, kinds);
    for (const char *name : {"radioButtonGoodsStrabded", "radioButtonMoveStolen", "radioButtonIllegalPark"})
        QCOMPARE(button(&editor, name)->isChecked(), checked == QLatin1String(name));
    QCOMPARE(!button(&editor, "radioButtonIllegalPark")->isHidden(), parkingShown);
}

void TestRuleEditors::objectCareKindSwitchLoadsOwnRegion()
{
    CRegulationGoods editor;
    PYX_OscRule rule = {};
    rule.strandedOn = 1;
    rule.stranded.vertexCount = 4;
    const PYX_RulePoint square[] = {{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}};
    std::copy(std::begin(square), std::end(square), rule.stranded.vertices);
    rule.stolen.vertexCount = 5;
    const PYX_RulePoint pentagon[] = {{5000, 5000}, {7000, 5000}, {7500, 6000}, {6000, 7000}, {5000, 6000}};
    std::copy(std::begin(pentagon), std::end(pentagon), rule.stolen.vertices);
    editor.setRuleData(&rule, 3);
    emit editor.updateCapturePic(m_picture);
    // The picture arrives through a queued relay, so the comparison retries until it lands.
    QTRY_COMPARE(editor.surface()->picturePath(), m_picture);
    QCOMPARE(editor.surface()->vertexCount(), 4);

    // Switching kind loads that kind's own region, here the pentagon, and moves the active flag
    // from stranded to stolen.
    button(&editor, "radioButtonMoveStolen")->click();
    QCOMPARE(editor.workRegion()->vertexCount, 5);
    QCOMPARE(editor.workRegion()->vertices[2].x, int16_t(7500));
    QCOMPARE(editor.surface()->vertexCount(), 5);
    QCOMPARE(editor.ruleBlock()->strandedOn, 0);
    QCOMPARE(editor.ruleBlock()->stolenOn, 1);

    // A kind without a region opens empty; its shape buttons draw one.
    button(&editor, "radioButtonGoodsStrabded")->click();
    rule = *editor.ruleBlock();
    rule.stranded.vertexCount = 0;
    // Reloads with the stranded region emptied, so the surface opens with no vertices.
    editor.setRuleData(&rule, 3);
    QCOMPARE(editor.surface()->vertexCount(), 0);
    button(&editor, "toolButton4")->click();
    // The goods square starts at the 135-degree corner, the one the perimeter editor lists last.
    QCOMPARE(editor.surface()->vertex(0), QPointF(294, 331)); // 135 degrees
    QCOMPARE(editor.surface()->vertex(2), QPointF(505, 118));
}

void TestRuleEditors::objectCareOkWritesWindowOnly()
{
    PYX_OscRule rule;
    auto *bytes = reinterpret_cast<quint8 *>(&rule);
    for (size_t i = 0; i < sizeof(rule); ++i)
        bytes[i] = quint8(i * 7 + 3);
    rule.strandedOn = 0;
    rule.stolenOn = 1;
    rule.parkingOn = 1;
    rule.stolen.vertexCount = 4;
    const PYX_RulePoint square[] = {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}};
    std::copy(std::begin(square), std::end(square), rule.stolen.vertices);

    CRegulationGoods editor;
    editor.setRuleData(&rule, 4);
    editor.show();
    emit editor.updateCapturePic(m_picture);
    QTRY_COMPARE(editor.surface()->picturePath(), m_picture);
    // Vertex 0 shows at (200, trunc(112.5) = 112). The press at y = 113 falls inside its handle.
    dragOnSurface(editor.surface(), {200, 113}, {250, 150}); // vertex 0 on (2048, 2048)
    QSignalSpy ok(&editor, &CRegulationGoods::getStrPuleOSC);
    control(&editor, QStringLiteral("OK"))->click();
    QCOMPARE(ok.count(), 1);

    const PYX_OscRule &out = *editor.ruleBlock();
    PYX_OscRule expected = rule;
    expected.parkingOn = 0; // the radio shows the first active kind only
    expected.stolen.vertices[0] = {CRuleShapeLabel::toGrid(250, 800), CRuleShapeLabel::toGrid(150, 450)};
    // Every untouched vertex also goes back through its truncated pixel, so y = 6144 is rebuilt
    // from 337 px and not 337.5.
    for (int i = 1; i < 4; ++i)
        expected.stolen.vertices[i] = {CRuleShapeLabel::toGrid(std::trunc(gx(square[i].x)), 800),
                                       CRuleShapeLabel::toGrid(std::trunc(gy(square[i].y)), 450)};
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&out), sizeof(out)),
             QByteArray(reinterpret_cast<const char *>(&expected), sizeof(expected)));
}

void TestRuleEditors::diagnosisSensitivityAndScene_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("written");
    QTest::newRow("high") << 2 << "hight" << 2;
    // A stored value above the list clamps to the last entry and is written back as 2.
    QTest::newRow("above the list") << 5 << "hight" << 2;
    QTest::newRow("low") << 0 << "lower" << 0;
    // -1 selects nothing, shows an empty text and is written back unchanged.
    QTest::newRow("none selected keeps the value") << -1 << "" << -1;
}

void TestRuleEditors::diagnosisSensitivityAndScene()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, written);
    CRegulationdiagnosis dialog;
    PYX_AvdRule rule;
    auto *bytes = reinterpret_cast<quint8 *>(&rule);
    // Each byte of the rule gets its own value, so the integers checked below can be told apart.
    for (size_t i = 0; i < sizeof(rule); ++i)
        bytes[i] = quint8(0x40 + i);
    rule.sensitivity = stored;
    rule.sceneChangeDetect = 0;
    dialog.setStrRuleAVD(&rule);
    auto *sensitivity = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxSensitivity"));
    QCOMPARE(sensitivity->currentText(), shown);
    dialog.show();
    // Only the sensitivity and the scene-change switch show, for good.
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        QCOMPARE(box->isVisible(), box->objectName() == QLatin1String("checkBoxScene"));
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxScene"))->setChecked(true);

    QSignalSpy ok(&dialog, &CRegulationdiagnosis::getStrRuleAVD);
    // Cancel emits nothing. The dialog is shown again before OK is clicked.
    control(&dialog, QStringLiteral("Cancel"))->click();
    QCOMPARE(ok.count(), 0);
    dialog.show();
    control(&dialog, QStringLiteral("OK"))->click();
    QCOMPARE(ok.count(), 1);
    const int32_t *out = dialog.strRuleAVD();
    // Integer 0 carries the sensitivity and integer 7 the scene switch that was just checked.
    QCOMPARE(out[0], written);
    QCOMPARE(out[7], 1);
    // The other integers stay as loaded.
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9})
        QCOMPARE(out[i], reinterpret_cast<const int32_t *>(&rule)[i]);

    // A null rule resets the dialog: the first sensitivity entry is shown and the scene box is
    // cleared.
    dialog.setStrRuleAVD(nullptr);
    QCOMPARE(sensitivity->currentText(), QStringLiteral("lower"));
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxScene"))->isChecked());
}

QTEST_MAIN(TestRuleEditors)
#include "tst_ruleeditors.moc"
