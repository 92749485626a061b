/*
 * Checks the plate-area label and the area dialog by sending them synthetic mouse events and
 * comparing the corners, line, plate box and record they report. Every label test loads the one
 * record from sampleRecord through load, so each expected pixel value follows from a single 640 x
 * 360 mapping in which the record's coordinates run to 8192 across each side. The dialog test
 * first stores a record on a fixture camera and lets the dialog read it back. It then drags an
 * edge, saves, and reads the stored bytes to check what was written and what was kept.
 */
#include "tests/mainwindow/platefixture.h"

#include "plate/clabelplatearea.h"
#include "plate/clprplateareasetdialog.h"
#include "widgets/ccheckcombox.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <cstring>

namespace {

// A 640 x 360 label with the area from (100, 90) to (500, 270), the line at y 240 from
// x 100 to 500, plate widths 160 and 100 (boxes 80 x 26 and 50 x 16).
LPRAreaSetConfig sampleRecord()
{
    // Value-initialised, so every field not set below, such as the province, city and plate types,
    // starts at zero.
    LPRAreaSetConfig r{};
    // Each coordinate is scaled by label size / 8192: x 1280 * 640 / 8192 = 100 and y 2048 * 360 /
    // 8192 = 90; width 5120 gives 400 (right edge 500) and height 4096 gives 180 (bottom 270).
    r.areaX = 1280;
    r.areaY = 2048;
    r.areaWidth = 5120;
    r.areaHeight = 4096;
    r.lineX1 = 1280;
    // 5462 * 360 / 8192 is about 240.03, which the label shows as y 240.
    r.lineY1 = 5462;
    r.lineX2 = 6400;
    r.lineY2 = 5462;
    r.maxPlateWidth = 160;
    r.minPlateWidth = 100;
    return r;
}

// Sends one mouse event straight to w with no window system involved; a release or a buttonless
// event reports no held buttons, and any other event reports the left button held.
void mouse(QWidget *w, QEvent::Type type, const QPoint &at, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || button == Qt::NoButton
                                         ? Qt::MouseButtons()
                                         : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Hover, press on from, move through the points, release.
void drag(QWidget *w, const QPoint &from, const QList<QPoint> &path)
{
    mouse(w, QEvent::MouseMove, from);
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (const QPoint &p : path) {
        // Moves during the drag change no button but report the left one held, as a real drag
        // does.
        QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    // Releases where the pointer last was, or at from when the path is empty, so a drag with no
    // path is a plain click.
    mouse(w, QEvent::MouseButtonRelease, path.isEmpty() ? from : path.last(), Qt::LeftButton);
}

} // namespace

// The plate-area label's handles and limits, and the area dialog's record on the camera.
class TestPlateArea : public QObject
{
    Q_OBJECT

    PlateFixture f;

    static void load(CLabelPlateArea &label)
    {
        // Fixed first so that the expected pixel values in the tests, all worked out for 640 x
        // 360, hold.
        label.setFixedSize(640, 360);
        const LPRAreaSetConfig r = sampleRecord();
        label.setAreaConfig(&r, QString()); // no picture: the size stays
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void geometry()
    {
        CLabelPlateArea label;
        load(label);
        QCOMPARE(label.areaTopLeft(), QPoint(100, 90));
        QCOMPARE(label.areaBottomRight(), QPoint(500, 270));
        QCOMPARE(label.lineLeft(), QPoint(100, 240));
        QCOMPARE(label.maxPlateSize(), QSize(80, 26));
        // The 80 x 26 box is centred between x 100 and 500 (300 ± 40), with its bottom on the line
        // at 240 and its top 26 above it, at 214.
        QCOMPARE(label.maxPlateBox(), QRect(QPoint(260, 214), QPoint(340, 240)));
        LPRAreaSetConfig out = sampleRecord();
        // Cleared first, so reading back 1280 proves that getAreaConfig wrote areaX.
        out.areaX = 0;
        label.getAreaConfig(&out);
        QCOMPARE(out.areaX, 1280);        // 100 * 8192 / 640
        QCOMPARE(out.maxPlateWidth, 160); // not the label's to write
    }

    void hitTests_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cursor");
        // Squared distance to the corner (100, 90) is 2² + 1² = 5, within the corner's reach.
        QTest::newRow("corner, squared distance 5")
            << QPoint(102, 91) << int(PlateMoveDirection_TopLeft) << int(Qt::SizeFDiagCursor);
        // Here the squared distance is 3² = 9, outside the corner's reach, but the point still
        // lies on the top edge.
        QTest::newRow("3 px from the corner: the top edge")
            << QPoint(103, 90) << int(PlateMoveDirection_Top) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom right")
            << QPoint(500, 270) << int(PlateMoveDirection_BottomRight) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom left") << QPoint(101, 269) << int(PlateMoveDirection_BottomLeft)
                                     << int(Qt::SizeBDiagCursor);
        QTest::newRow("top right") << QPoint(499, 91) << int(PlateMoveDirection_TopRight)
                                   << int(Qt::SizeBDiagCursor);
        // One px left of the left edge still counts as the left edge, and in the next row two px
        // right of the right edge counts as the right edge.
        QTest::newRow("left band") << QPoint(99, 150) << int(PlateMoveDirection_Left)
                                   << int(Qt::SizeHorCursor);
        QTest::newRow("right band") << QPoint(502, 150) << int(PlateMoveDirection_Right)
                                    << int(Qt::SizeHorCursor);
        // Two px above the top misses, while two px below the bottom (272) still hits the bottom
        // edge.
        QTest::newRow("above the top band")
            << QPoint(300, 88) << int(PlateMoveDirection_None) << int(Qt::ArrowCursor);
        QTest::newRow("bottom band") << QPoint(300, 272) << int(PlateMoveDirection_Bottom)
                                     << int(Qt::SizeVerCursor);
        // The line's band takes 242, two px below the line at 240, but the next row's 243 misses.
        QTest::newRow("line band") << QPoint(300, 242) << int(PlateMoveDirection_InLine)
                                   << int(Qt::OpenHandCursor);
        QTest::newRow("below the line band")
            << QPoint(300, 243) << int(PlateMoveDirection_None) << int(Qt::ArrowCursor);
        // (100, 241) lies near both the left edge and the line's left end; the expected code is
        // the line's.
        QTest::newRow("line end on the left edge: the line wins")
            << QPoint(100, 241) << int(PlateMoveDirection_InLine) << int(Qt::OpenHandCursor);
        QTest::newRow("outside") << QPoint(20, 20) << int(PlateMoveDirection_None) << int(Qt::ArrowCursor);
    }
    void hitTests()
    {
        QFETCH(QPoint, at);
        QFETCH(int, code);
        QFETCH(int, cursor);
        CLabelPlateArea label;
        load(label);
        // A single hover move is enough, with no press: hitCode and the cursor reflect the last
        // move.
        mouse(&label, QEvent::MouseMove, at);
        QCOMPARE(label.hitCode(), code);
        QCOMPARE(int(label.cursor().shape()), cursor);
    }

    void dragLimits_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("bottomRight");
        // Worked limits for the rows below: x 419 leaves 500 - 419 = 81 px, wider than the box's
        // 80, while 421 leaves 79 and 420 exactly 80, and both of those are refused; the top takes
        // 213 but not 214, the box's top; the line takes 117, 27 below the top at 90, but not 116.
        QTest::addColumn<int>("lineY");
        // The area stays wider than the max plate box (80): 500 - 421 is too narrow.
        QTest::newRow("left edge stops") << QPoint(100, 150) << QList<QPoint>{{419, 150}, {421, 150}}
                                         << QPoint(419, 90) << QPoint(500, 270) << 240;
        // Coming back only moves the edge once past the last accepted position.
        QTest::newRow("left edge comes back")
            << QPoint(100, 150) << QList<QPoint>{{419, 150}, {421, 150}, {420, 150}, {418, 150}}
            << QPoint(418, 90) << QPoint(500, 270) << 240;
        // x 1 is within 2 px of the label's border, so the whole move is refused and the area
        // keeps its loaded corners.
        QTest::newRow("within 2 px of the border nothing moves")
            << QPoint(100, 150) << QList<QPoint>{{1, 150}} << QPoint(100, 90) << QPoint(500, 270) << 240;
        // The top stays above the max plate box's top (214).
        QTest::newRow("top edge stops above the plate box")
            << QPoint(300, 90) << QList<QPoint>{{300, 213}, {300, 214}} << QPoint(100, 213)
            << QPoint(500, 270) << 240;
        // The line stays at least maxH below the top and above the bottom.
        QTest::newRow("line up") << QPoint(300, 240) << QList<QPoint>{{300, 117}, {300, 116}}
                                 << QPoint(100, 90) << QPoint(500, 270) << 117;
        // 270 is the bottom edge itself; 269, one px above it, is the lowest position the line is
        // given.
        QTest::newRow("line down") << QPoint(300, 240) << QList<QPoint>{{300, 269}, {300, 270}}
                                   << QPoint(100, 90) << QPoint(500, 270) << 269;
        // The bottom-right handle moves the right and bottom edges together; the line keeps y 240
        // while its right end follows to 560.
        QTest::newRow("corner drags both edges")
            << QPoint(500, 270) << QList<QPoint>{{560, 300}} << QPoint(100, 90) << QPoint(560, 300) << 240;
    }
    void dragLimits()
    {
        QFETCH(QPoint, from);
        QFETCH(QList<QPoint>, path);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        QFETCH(int, lineY);
        // Each row starts from a fresh label, so every limit is measured from the loaded area
        // rather than from an earlier drag.
        CLabelPlateArea label;
        load(label);
        drag(&label, from, path);
        QCOMPARE(label.areaTopLeft(), topLeft);
        QCOMPARE(label.areaBottomRight(), bottomRight);
        QCOMPARE(label.lineLeft().y(), lineY);
        // The line's ends follow the area's left and right edges.
        QCOMPARE(label.lineLeft().x(), topLeft.x());
        QCOMPARE(label.lineRight().x(), bottomRight.x());
    }

    void unloadablePictureKeepsTheSize()
    {
        CLabelPlateArea label;
        label.setFixedSize(640, 360);
        const LPRAreaSetConfig r = sampleRecord();
        // A path that cannot be loaded must leave the fixed size alone, as the empty path in load
        // does.
        label.setAreaConfig(&r, QStringLiteral("/nonexistent/picture.jpg"));
        QCOMPARE(label.size(), QSize(640, 360));
        // Shrinking to zero after loading makes the readback scale against an empty label; the
        // call must return and leave the zero-initialised areaX at 0.
        label.setFixedSize(0, 0);
        LPRAreaSetConfig out{};
        label.getAreaConfig(&out); // divides by nothing
        QCOMPARE(out.areaX, 0);
    }

    // The dialog on the camera: widths checked, a dragged area saved and read back.
    void dialogSavesTheDraggedArea()
    {
        f.resetState();
        const long cam = PlateFixture::addPlateCam();
        // The record sits at kLprAreaOffset inside a zeroed buffer of kLprAreaBufferSize bytes,
        // the same layout that readBack is parsed with below.
        QByteArray buffer(kLprAreaBufferSize, '\0');
        LPRAreaSetConfig device = sampleRecord();
        device.provinceIndex = 2;
        device.cityIndex = 16; // S
        // 0x82 sets bits 1 and 7; as a signed byte its value is negative.
        device.plateTypeMask = int8_t(0x82);
        std::memcpy(buffer.data() + kLprAreaOffset, &device, sizeof device);
        QVERIFY(PlateFixture::store(cam, 0, LPRFunction_AreaSet, buffer));

        QTemporaryDir dir;
        // Saved to disk because the dialog is given a picture path, not an image.
        const QString picture = dir.filePath(QStringLiteral("snap.jpg"));
        QImage image(704, 396, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        QVERIFY(image.save(picture));

        CLPRPlateAreaSetDialog dialog;
        dialog.setDeviceChannel(cam, 0);
        // No record is passed here; the values checked below are the ones stored on the camera
        // above.
        dialog.setAreaConfig(nullptr, picture);
        // The spy only has to exist before deliverUntil hands over the reply, or the wait would
        // miss the signal.
        QSignalSpy read(CGlobalLogic::Instance(),
                        &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig);
        dialog.show();
        QVERIFY(PlateFixture::deliverUntil(read));
        // The stored province 2 and city 16 are shown together as this prefix.
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labellabelLicensePlatePrefixShow"))->text(),
                 QString::fromUtf8("沪S"));
        auto *types = dialog.findChild<CCheckCombox *>(QStringLiteral("comboBoxPlateType"));
        QVERIFY(types->isItemChecked(1));
        QVERIFY(types->isItemChecked(7));
        QVERIFY(types->isItemChecked(8)); // the byte is sign-extended
        auto *label = dialog.findChild<CLabelPlateArea *>(QStringLiteral("labelPicture"));
        QCOMPARE(label->size(), QSize(640, 360)); // 704 x 396 keeps 16:9
        // The area read from the camera maps to the same corners as in the label tests.
        QCOMPARE(label->areaTopLeft(), QPoint(100, 90));

        auto *maxWidth = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditMaxWidth"));
        auto *ok = dialog.findChild<QToolButton *>(QStringLiteral("toolButtonOK"));
        // 251 is out of range, and 100 equals the stored minimum width, so the minimum is not
        // below the maximum; each value must raise the error toast and send no set call, checked
        // against a journal cleared before each click.
        for (const char *bad : {"251", "100"}) { // out of range; min not below max
            maxWidth->setText(QLatin1String(bad));
            PYXSim_JournalClear();
            ok->click();
            QCOMPARE(PlateFixture::toastText(), QStringLiteral("MaxWidth or MinWidth error."));
            QVERIFY(PlateFixture::calls(QStringLiteral("SetDeviceConfigByFunction")).isEmpty());
        }
        maxWidth->setText(QStringLiteral("160"));
        // Moves the left edge from 100 to 164; the right edge stays at 500.
        drag(label, QPoint(100, 150), {QPoint(164, 150)});
        // Made before the click so that the save's reply signal is counted.
        QSignalSpy saved(CGlobalLogic::Instance(),
                         &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig);
        ok->click();
        QVERIFY(PlateFixture::deliverUntil(saved));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Set Area Set Config Success"));
        // A successful save closes the dialog.
        QVERIFY(!dialog.isVisible());

        const QByteArray stored = PlateFixture::readBack(cam, 0, LPRFunction_AreaSet, kLprAreaBufferSize);
        LPRAreaSetConfig got;
        std::memcpy(&got, stored.constData() + kLprAreaOffset, sizeof got);
        // 164 * 8192 / 640 = 2099.2, so 2099 is stored; the width (500 - 164) * 8192 / 640 =
        // 4300.8 becomes 4300.
        QCOMPARE(got.areaX, 164 * 8192 / 640);
        QCOMPARE(got.areaWidth, (500 - 164) * 8192 / 640);
        QCOMPARE(got.lineX1, got.areaX);
        // Fields the dialog does not edit come back as the camera held them, including the mask
        // byte.
        QCOMPARE(got.provinceIndex, 2);
        QCOMPARE(got.cityIndex, 16);
        QCOMPARE(int(uint8_t(got.plateTypeMask)), 0x82);
        // The maximum width is the 160 typed back into the field before saving.
        QCOMPARE(got.maxPlateWidth, 160);
    }
};

QTEST_MAIN(TestPlateArea)
#include "tst_platearea.moc"
