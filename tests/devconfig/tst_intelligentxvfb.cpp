// The intelligent-alarm pages in ZUL's main window on a real X server: blur and face
// detection on Gate IPC, plate detection on Plate Cam, the face area and the plate
// dialog over a fresh snapshot, with pictures saved next to the test.
#include "devconfig/framework/devfunction.h"
#include "core/skin.h"
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/intelligent/cfacedetectconfig.h"
#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/intelligent/clprdetectconfig.h"
#include "devconfig/intelligent/cpicturearealabel.h"
#include "devconfig/intelligent/cregulationdomecamera.h"
#include "tests/devconfig/xvfbmainwindow.h"

#include <utility>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMouseEvent>
#include <QTabWidget>

#include <memory>

// Each test slot adds a device by address, opens that device's config screen in the shared main
// window and saves screenshots of the pages and dialogs it reaches; init and cleanup open and
// close the window around every slot.
class TestIntelligentXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    // Shared by all slots; init opens it and cleanup closes it, so each slot starts with a newly
    // opened window.
    XvfbMainWindow window;

    // Binds channel 0 of the device to the screen, then polls up to 50 times with 100 ms settles
    // (about 5 s) until the bound device reports the ability; returns null if the screen does not
    // open or the ability never shows, so callers only need to QVERIFY the result.
    CDeviceConfigWidget *openScreen(long device, int ability)
    {
        CDeviceConfigWidget *screen = window.openScreen(device);
        if (!screen)
            return nullptr;
        screen->onBindDeviceChannel(0, 0);
        DevConfigFixture::bind(screen, device, 0);
        for (int i = 0; i < 50 && !screen->boundDevice()->hasAbility(Ability(ability)); ++i)
            DevicesFixture::settle(100);
        return screen->boundDevice()->hasAbility(Ability(ability)) ? screen : nullptr;
    }

    static void save(QWidget *w, const QString &name) { XvfbMainWindow::shoot(w, name); }

    // Sends a press, a single move and a release synchronously to w; points are in w's local
    // coordinates and are mapped to global ones for each event.
    static void drag(QWidget *w, const QPoint &from, const QPoint &to)
    {
        const auto send = [w](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        // The button field still names the left button, but no buttons remain held once it is
        // released.
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Presses a page's area button and saves the dialog that opens over the snapshot.
    static void overSnapshot(QWidget *page, const QString &dialogName, const QString &picture)
    {
        bool shown = false;
        // The handler is set up before Setting is pressed, so it is already in place when the
        // dialog opens.
        WhenShown take(dialogName, [&](QWidget *dialog) {
            shown = true;
            auto *label = dialog->findChild<CPictureAreaLabel *>();
            QVERIFY(label && !label->pixmap().isNull());
            // Drags from (60,50) to the label's centre, for example to (160,120) on a 320x240
            // label, so the saved picture shows an area drawn over the snapshot.
            drag(label, QPoint(60, 50), QPoint(label->width() / 2, label->height() / 2));
            save(dialog, picture);
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        DevicesFixture::buttonByText(page, QStringLiteral("Setting"))->click();
        // Waits up to 20 × 100 ms for the handler. A QVERIFY inside the lambda only returns from
        // the lambda, so the check that the dialog was seen has to come after this loop.
        for (int i = 0; i < 20 && !take.done(); ++i)
            DevicesFixture::settle(100);
        QVERIFY(shown);
    }

    // Applies the settings and checks the toast after 500 ms. If the check fails, the message
    // shows the actual toast text.
    static void applied(CIntelligentAlarmConfig *container)
    {
        container->onApply();
        DevicesFixture::settle(500);
        QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
                 qPrintable(DevicesFixture::toastText()));
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // The pages as the program shows them, in the skin.
        XvfbMainWindow::registerPages();
    }

    void init()
    {
        f.resetState();
        QVERIFY(window.open());
    }

    void cleanup()
    {
        window.close();
        XvfbMainWindow::checkContrast();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void cameraBlurAndFace()
    {
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        CDeviceConfigWidget *screen = openScreen(gate, 31);
        QVERIFY(screen);
        auto *container =
            qobject_cast<CIntelligentAlarmConfig *>(DevConfigFixture::open(screen, DevFn::IntelligentAlarm));
        QVERIFY(container);
        // Gate IPC shows two tabs, blur at index 0 and face at index 1.
        QCOMPARE(container->tabs()->count(), 2);
        save(window.get(), QStringLiteral("intelligent_blur.png"));
        applied(container);
        container->tabs()->setCurrentIndex(1);
        DevicesFixture::settle(300);
        save(window.get(), QStringLiteral("intelligent_face.png"));
        overSnapshot(container->facePage(), QStringLiteral("BoxDialog_CFaceDetectSelectAreaConfig"),
                     QStringLiteral("intelligent_face_area.png"));
        applied(container);
    }

    void plateCamera()
    {
        const long plate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.40"), QStringLiteral("Plate Cam"));
        CDeviceConfigWidget *screen = openScreen(plate, 174);
        QVERIFY(screen);
        auto *container =
            qobject_cast<CIntelligentAlarmConfig *>(DevConfigFixture::open(screen, DevFn::IntelligentAlarm));
        QVERIFY(container);
        // Plate Cam shows only the plate tab.
        QCOMPARE(container->tabs()->count(), 1);
        save(window.get(), QStringLiteral("intelligent_plate.png"));
        overSnapshot(container->platePage(), QStringLiteral("CLPRConfig"),
                     QStringLiteral("intelligent_plate_dialog.png"));
        applied(container);
    }

    // The dome rule wired to the screen as the analysis page wires it: both types, then the
    // masks over the snapshot that "Regional Block" brings.
    void domeRule()
    {
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        CDeviceConfigWidget *screen = openScreen(gate, 31);
        QVERIFY(screen);
        CRegulationDomeCamera dialog(window.get());
        connect(&dialog, &CRegulationDomeCamera::ptzControllOrder, screen,
                &CDeviceConfigWidget::onPtzControllOrder);
        // Only captures of kind 4 reach the dialog's picture; every other kind is dropped here.
        connect(screen, &CDeviceConfigWidget::updateRuleCapturePic, &dialog,
                [&dialog](const QString &path, int kind) {
                    if (kind == 4)
                        emit dialog.updateCapturePic(path);
                });
        // The rule is enabled, and the first cruise row gets two points so the cruise view has
        // data to draw.
        PYX_BctRule rule = {};
        rule.enable = 1;
        rule.changedLimit = 3;
        rule.keepWatch = 2;
        rule.presetOverTime = 12;
        rule.cruiseOverTime = 20;
        rule.cruisePoints[0][0] = {3, 10};
        rule.cruisePoints[0][1] = {7, 20};
        // Mask slot 0 is already taken and enabled, so a mask added later has to go into slot 1.
        PYX_BctPreset mask = {};
        mask.enable = 1;
        mask.maskState[0] = 1;
        mask.maskArea[0] = {1024, 1024, 2048, 2048};
        // Loads the rule and mask for preset 0.
        dialog.setDomeTrackInfo(&rule, 0, &mask);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        save(&dialog, QStringLiteral("dome_preset.png"));
        // Index 1 shows the cruise type and index 0 the preset type, the same order as the two
        // saved pictures.
        dialog.findChild<QComboBox *>(QStringLiteral("comboBoxType"))->setCurrentIndex(1);
        DevicesFixture::settle(100);
        save(&dialog, QStringLiteral("dome_cruise.png"));
        dialog.findChild<QComboBox *>(QStringLiteral("comboBoxType"))->setCurrentIndex(0);
        bool pictured = false;
        // Waits up to 2 s for labelPic to receive the snapshot, adds one region mask, saves the
        // picture and closes the dialog with NormalControlButton.
        WhenShown masks(QStringLiteral("BoxDialog_CDomeCameraPresetPoint"), [&](QWidget *w) {
            auto *pic = w->findChild<QLabel *>(QStringLiteral("labelPic"));
            for (int i = 0; i < 20 && pic->pixmap().isNull(); ++i)
                DevicesFixture::settle(100);
            // Records whether the picture arrived, because the check has to happen outside the
            // handler.
            pictured = !pic->pixmap().isNull();
            w->findChild<QToolButton *>(QStringLiteral("toolButtonAddReginMask"))->click();
            save(w, QStringLiteral("dome_masks.png"));
            w->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
        });
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QVERIFY(masks.done());
        QVERIFY(pictured);
        // Slot 0 was already in use, so the mask added in the dialog shows up as state 1 in slot
        // 1.
        QCOMPARE(dialog.maskInfo().maskState[1], 1);
    }
};

int main(int argc, char *argv[])
{
    // Runs the test class through runTestOnXvfb with the command-line arguments and returns its
    // result as the exit code.
    return runTestOnXvfb<TestIntelligentXvfb>(argc, argv);
}

#include "tst_intelligentxvfb.moc"
