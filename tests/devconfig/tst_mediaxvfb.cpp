// The media and storage pages in ZUL's main window on a real X server: each page opened
// from the function panel on a device of the fleet, its main flow run, the partition and
// remote-preview dialogs shown, and one picture of each saved next to the test.
#include "devconfig/framework/devfunction.h"
#include "core/skin.h"
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cchannelnameset.h"
#include "devconfig/media/cdiskconfig.h"
#include "devconfig/media/cdiskpartitionwidget.h"
#include "devconfig/media/cencodeconfig.h"
#include "devconfig/media/cencodemediaconfig.h"
#include "devconfig/media/cmultichannelconfig.h"
#include "devconfig/media/coutputmodeconfig.h"
#include "devconfig/media/coverplayosdwidget.h"
#include "tests/devconfig/xvfbmainwindow.h"

#include <utility>
#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

#include <memory>

class TestMediaXvfb : public QObject
{
    Q_OBJECT

    MediaFixture f;
    XvfbMainWindow window;

    // Asks the window for the device's screen and binds it to the device and channel only when a
    // screen came back, so a null screen reaches the caller's QVERIFY unbound.
    CDeviceConfigWidget *openScreen(long device, int channel)
    {
        CDeviceConfigWidget *screen = window.openScreen(device);
        if (screen)
            DevConfigFixture::bind(screen, device, channel);
        return screen;
    }

    // Opens a function the panel offers and lets the page's read come; null when the
    // panel does not offer it.
    static QWidget *press(CDeviceConfigWidget *screen, int function)
    {
        // Checks the panel's offered functions first, so a function the device lacks yields null
        // rather than a selection the panel never shows.
        if (!DevConfigFixture::shownFunctions(screen->panel()).contains(function))
            return nullptr;
        // After the selection and a 300 ms settle for the page's read, the page the selection
        // raised is the stack's current widget, and that is what is returned.
        screen->onFunctionSelected(function);
        DevicesFixture::settle(300);
        return screen->stack()->currentWidget();
    }

    void shoot(QWidget *what, const QString &name) { XvfbMainWindow::shoot(what, name); }

private slots:
    // The library is set up once, before any page is registered or any window opens.
    void initTestCase()
    {
        f.initLibrary();
        // The pages as the program shows them, in the skin.
        XvfbMainWindow::registerPages();
    }

    // Each test starts from reset fixture state and its own 1280×800 window; if the window cannot
    // open, QVERIFY ends that test before it touches a screen.
    void init()
    {
        f.resetState();
        QVERIFY(window.open(1280, 800));
    }

    // The one-second settle lets replies still in flight arrive while the window exists; the
    // contrast check runs only after the window is closed.
    void cleanup()
    {
        DevicesFixture::settle(1000);
        window.close();
        XvfbMainWindow::checkContrast();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // One DVR walks through recording, snapshot, overlay, encode and disk pages in turn, returning
    // to the main panel between pages so that each press starts from the panel.
    void recorderPages()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = openScreen(lobby, 0);
        QVERIFY(screen);
        const QList<int> shown = DevConfigFixture::shownFunctions(screen->panel());
        // The panel for this device must offer function 30 and must not offer function 50.
        QVERIFY(shown.contains(30));
        QVERIFY(!shown.contains(50));

        // Recording schedule: a section edited on "All days" and applied.
        QWidget *record = press(screen, DevFn::RecordConfig);
        QVERIFY(record);
        // Only the second section's begin and end are edited, to 1:00 and 2:30; Apply then sends
        // the schedule, and the toast text is compared in full.
        record->findChild<QTimeEdit *>(QStringLiteral("timeEditBeginTime2"))->setTime(QTime(1, 0));
        record->findChild<QTimeEdit *>(QStringLiteral("timeEditEndTime2"))->setTime(QTime(2, 30));
        DevicesFixture::buttonByText(record, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Record Config Save Config Success"));
        shoot(window.get(), QStringLiteral("media_record.png"));
        // Returning to the panel is what lets the next press select a new function; without it the
        // stack would still show this page.
        screen->onReturnMainPanel();

        QWidget *snap = press(screen, DevFn::SnapConfig);
        QVERIFY(snap);
        snap->findChild<QLineEdit *>(QStringLiteral("lineEditPreRecord"))->setText(QStringLiteral("3"));
        DevicesFixture::buttonByText(snap, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral(" Save Config Success"));
        shoot(window.get(), QStringLiteral("media_snap.png"));
        screen->onReturnMainPanel();

        // Overlay: the title tag moved, the names edited in the editor.
        auto *overlay = qobject_cast<COutputModeConfig *>(press(screen, DevFn::Overlay));
        QVERIFY(overlay);
        DevicesFixture::settle(300); // the snapshot
        // Tag 0 is dragged by 60 px right and 40 px down from where the page placed it.
        overlay->tag(0)->move(overlay->tag(0)->pos() + QPoint(60, 40));
        // The watcher is set up before onChannelNameSetting, the call that shows the dialog; its
        // callback edits the second channel name, shoots the dialog and presses OK, and done()
        // afterwards proves the callback ran.
        WhenShown names(QStringLiteral("BoxDialog_CChannelNameSet"), [this](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("lineEditChannelName2"))
                ->setText(QStringLiteral("Lobby west"));
            shoot(w, QStringLiteral("media_names.png"));
            qobject_cast<CChannelNameSet *>(w)->onBtnOk();
        });
        overlay->onChannelNameSetting();
        QVERIFY(names.done());
        DevicesFixture::buttonByText(overlay, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral(" Save Config Success"));
        shoot(window.get(), QStringLiteral("media_overlay.png"));
        screen->onReturnMainPanel();

        auto *encode = qobject_cast<CEncodeConfig *>(press(screen, DevFn::EncodeConfig));
        QVERIFY(encode);
        // The main stream's quality combo is set to index 5; the 300 ms settle lets the page take
        // the change before onApply is called directly.
        encode->mediaPage()
            ->findChild<QComboBox *>(QStringLiteral("comboBoxQualityMain"))
            ->setCurrentIndex(5);
        DevicesFixture::settle(300);
        encode->onApply();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Encode Save Config Success"));
        shoot(window.get(), QStringLiteral("media_encode.png"));
        screen->onReturnMainPanel();

        // Disks: a partition through the dialog, confirmed; the device restarts.
        DevConfigFixture::bind(screen, lobby, -1);
        auto *disks = qobject_cast<CDiskConfig *>(press(screen, DevFn::DiskManager));
        QVERIFY(disks);
        // The simulated DVR lists three disks; clicking row 1 selects the second disk, the one the
        // partition dialog works on.
        QCOMPARE(disks->diskModel()->rowCount(), 3);
        shoot(window.get(), QStringLiteral("media_disks.png"));
        disks->onClickedTableViewDisk(disks->diskModel()->index(1, 0));
        // The dialog callback types 8192 into the picture partition field, shoots the dialog and
        // confirms it with OK.
        WhenShown dialog(QStringLiteral("BoxDialog_CDiskPartitionWidget"), [this](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("lineEditPicturePartition"))
                ->setText(QStringLiteral("8192"));
            shoot(w, QStringLiteral("media_partition.png"));
            qobject_cast<CDiskPartitionWidget *>(w)->onBtnOK();
        });
        // Answers the confirmation box that follows the partition with button 0 for the rest of
        // this test.
        BoxAnswerer yes(0);
        DevicesFixture::buttonByText(disks, QStringLiteral("Partition"))->click();
        QVERIFY(dialog.done());
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Partition success,Need to reboot!"));
        // The journal must hold a RebootDevice call; PYXSim_JournalFind gives a negative result
        // when there is none.
        QVERIFY(PYXSim_JournalFind("RebootDevice", 0) >= 0);
        // The long settle covers the restart before cleanup closes the window.
        DevicesFixture::settle(7000);
    }

    // A camera is bound to channel 0: scene mode index 2 is applied, then the encode page's Set
    // button opens the multi-channel dialog, which is shot and closed with OK.
    void cameraPages()
    {
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        CDeviceConfigWidget *screen = openScreen(gate, 0);
        QVERIFY(screen);
        QWidget *camera = press(screen, DevFn::CameraParam);
        QVERIFY(camera);
        camera->findChild<QComboBox *>(QStringLiteral("comboBoxSceneMode"))->setCurrentIndex(2);
        DevicesFixture::buttonByText(camera, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Camera Save Config Success"));
        shoot(window.get(), QStringLiteral("media_camera.png"));
        screen->onReturnMainPanel();

        auto *encode = qobject_cast<CEncodeConfig *>(press(screen, DevFn::EncodeConfig));
        QVERIFY(encode);
        WhenShown preview(QStringLiteral("BoxDialog_CMultiChannelConfig"), [this](QWidget *w) {
            shoot(w, QStringLiteral("media_preview.png"));
            qobject_cast<CMultiChannelConfig *>(w)->on_btnOK_clicked();
        });
        DevicesFixture::buttonByText(encode->mediaPage(), QStringLiteral("Set"))->click();
        QVERIFY(preview.done());
        shoot(window.get(), QStringLiteral("media_encode_camera.png"));
    }

    void timedSnapshots()
    {
        // This device is added with a third argument besides address and name, and its screen is
        // bound to channel 3.
        const long yard = DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"),
                                                       QStringLiteral("Yard NVR"), QStringLiteral("sim1234"));
        CDeviceConfigWidget *screen = openScreen(yard, 3);
        QVERIFY(screen);
        QWidget *timed = press(screen, DevFn::SnapSchedule);
        QVERIFY(timed);
        // The Uploading button is pressed before any time is added.
        DevicesFixture::buttonByText(timed, QStringLiteral("Uploading"))->click();
        // Each time goes through the one time edit and is added with Add, so three times are in
        // the list by the Apply: 8:00, 12:30 and 18:45.
        for (const QTime &t : {QTime(8, 0), QTime(12, 30), QTime(18, 45)}) {
            timed->findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->setTime(t);
            DevicesFixture::buttonByText(timed, QStringLiteral("Add"))->click();
        }
        DevicesFixture::buttonByText(timed, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral(" Save Config Success"));
        shoot(window.get(), QStringLiteral("media_timed.png"));
    }
};

// runTestOnXvfb runs the test class and returns its exit code as the program's.
int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestMediaXvfb>(argc, argv);
}

#include "tst_mediaxvfb.moc"
