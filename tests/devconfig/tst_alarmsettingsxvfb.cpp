// The alarm pages in ZUL's main window on a real X server: every page and dialog of the
// alarm functions on the simulated fleet, the area dialogs over a fresh snapshot, with
// pictures saved next to the test.
#include "devconfig/framework/devfunction.h"
#include "core/skin.h"
#include "tests/devconfig/alarmfixture.h"

#include "devconfig/alarm/calarmioconfig.h"
#include "devconfig/framework/calarmperiod.h"
#include "devconfig/alarm/careaselect.h"
#include "devconfig/alarm/cdqareaselect.h"
#include "devconfig/alarm/cvdmotiondetect.h"
#include "tests/devconfig/xvfbmainwindow.h"

#include <utility>
#include <QVBoxLayout>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

// QTest makes one instance, so the fixture and the window live for the whole run. init opens the
// window before each test. cleanup closes it and runs the contrast check after each test.
class TestAlarmSettingsXvfb : public QObject
{
    Q_OBJECT

    AlarmFixture f;
    XvfbMainWindow window;

    // Saves a picture of the widget under the given file name.
    static void save(QWidget *w, const QString &name) { XvfbMainWindow::shoot(w, name); }

    // Opens the period dialog of a page, saves its picture and confirms it.
    static void period(QWidget *page, const QString &name)
    {
        // shown is checked straight after the call, with no settle, so the dialog must appear
        // within the call. invokeMethod fails, and so does the QVERIFY, when the page has no
        // invokable onBtnPeriodSetting.
        bool shown = false;
        WhenShown confirm(QStringLiteral("BoxDialog_PeriodSettingDlg"), [&](QWidget *dialog) {
            shown = true;
            save(dialog, name);
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        QVERIFY(QMetaObject::invokeMethod(page, "onBtnPeriodSetting"));
        QVERIFY(shown);
    }

private slots:
    void initTestCase()
    {
        // The library comes up once for all tests, and the pages are registered once before any
        // window opens.
        f.initLibrary();
        // The pages as the program shows them, in the skin.
        XvfbMainWindow::registerPages();
    }

    void init()
    {
        // Simulator state is reset and the window is reopened before every test, so the tests do
        // not depend on each other's order.
        f.resetState();
        QVERIFY(window.open());
    }

    void cleanup()
    {
        window.close();
        XvfbMainWindow::checkContrast();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void alarmPagesOnTheFleet()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        // The device is bound with channel 0 so the pages read that channel.
        AlarmFixture::bindReady(screen, lobby, 0);

        // Video detection: the three tabs, the motion area over a snapshot, both dialogs.
        auto *container =
            qobject_cast<CVideoDetectConfig *>(DevConfigFixture::open(screen, DevFn::VideoDetect));
        QVERIFY(container);
        QCOMPARE(container->tabs()->count(), 3);
        save(window.get(), QStringLiteral("alarm_motion.png"));
        CVDMotionDetect *motion = container->motionPage();
        period(motion, QStringLiteral("alarm_period.png"));
        bool area = false;
        // The plain area dialog appears only after the snapshot reply arrives, which the settle
        // below waits for.
        WhenShown plain(QStringLiteral("BoxDialog_CAreaSelect"), [&area](QWidget *dialog) {
            area = true;
            save(dialog, QStringLiteral("alarm_area.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        motion->onBtnRegionSetting();
        DevicesFixture::settle(1000);
        QVERIFY(area);
        // With humanoid detection on, the region button opens the rectangle dialog instead of the
        // plain one. Cancel closes it without keeping the area. The option is switched back off
        // before the save.
        motion->onUpdateHumanoidDetectCheckState(true);
        area = false;
        WhenShown variant(QStringLiteral("BoxDialog_CDQAreaSelect"), [&area](QWidget *dialog) {
            area = true;
            save(dialog, QStringLiteral("alarm_area_rectangle.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("Cancel"))->click();
        });
        motion->onBtnRegionSetting();
        DevicesFixture::settle(1000);
        QVERIFY(area);
        motion->onUpdateHumanoidDetectCheckState(false);
        DevicesFixture::buttonByText(container, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(500);
        QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
                 qPrintable(DevicesFixture::toastText()));
        // Tabs 1 and 2 are shot, and so are their period dialogs, saved as alarm_period_1.png and
        // alarm_period_2.png.
        for (int tab : {1, 2}) {
            container->tabs()->setCurrentIndex(tab);
            DevicesFixture::settle(300);
            save(window.get(),
                 tab == 1 ? QStringLiteral("alarm_masking.png") : QStringLiteral("alarm_videoloss.png"));
            period(container->tabs()->currentWidget(), QStringLiteral("alarm_period_%1.png").arg(tab));
        }

        // Alarm input, alarm output and exception handling.
        struct Page
        {
            int function;
            const char *picture;
        };
        for (const Page &p :
             {Page{DevFn::AlarmInput, "alarm_input.png"}, Page{DevFn::AlarmOutput, "alarm_output.png"},
              Page{DevFn::Abnormality, "alarm_exception.png"}}) {
            // Each page is opened from the main panel, shot, applied, and must report success.
            screen->onReturnMainPanel();
            QWidget *page = DevConfigFixture::open(screen, p.function);
            QVERIFY(page);
            QVERIFY(page->isEnabled());
            save(window.get(), QLatin1String(p.picture));
            DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click();
            DevicesFixture::settle(500);
            QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
                     qPrintable(DevicesFixture::toastText()));
        }

        // The alarm input and output tabs, opened by hand.
        // On a dark surface, as the pages lie in the program.
        QDialog host;
        // The host is the parent, so it owns io, and both are destroyed when the function returns.
        auto *io = new CAlarmIOConfig(&host);
        (new QVBoxLayout(&host))->addWidget(io);
        host.resize(1000, 700);
        host.show();
        DevicesFixture::settle(300);
        QCOMPARE(io->tabs()->count(), 2);
        save(&host, QStringLiteral("alarm_io.png"));
    }

    void cameraPages()
    {
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        CDeviceConfigWidget *screen = window.openScreen(gate);
        QVERIFY(screen);
        AlarmFixture::bindReady(screen, gate, 0);
        // The camera's detection tabs open under SmartAlert. There, unlike on the recorder, the
        // humanoid option is visible.
        auto *container =
            qobject_cast<CVideoDetectConfig *>(DevConfigFixture::open(screen, DevFn::SmartAlert));
        QVERIFY(container);
        QVERIFY(!container->motionPage()
                     ->findChild<QCheckBox *>(QStringLiteral("checkBoxHumanoidDetect"))
                     ->isHidden());
        save(window.get(), QStringLiteral("alarm_motion_camera.png"));
        screen->onReturnMainPanel();
        DevConfigFixture::open(screen, DevFn::Abnormality);
        save(window.get(), QStringLiteral("alarm_exception_camera.png"));
    }
};

int main(int argc, char *argv[])
{
    // runTestOnXvfb runs this class's tests.
    return runTestOnXvfb<TestAlarmSettingsXvfb>(argc, argv);
}

#include "tst_alarmsettingsxvfb.moc"
