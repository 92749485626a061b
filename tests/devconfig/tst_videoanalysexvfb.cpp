// The video analysis page in ZUL's main window on a real X server: the page on Gate IPC,
// each rule dialog over the channel's fresh snapshot (the dome's masks over its watch
// preset's), and a save; pictures are saved next to the test.
#include "tests/devconfig/alarmfixture.h"
#include "devconfig/framework/devfunction.h"

#include "devconfig/framework/calarmperiod.h"
#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "devconfig/intelligent/cregulationdomecamera.h"
#include "devconfig/intelligent/cregulationgoods.h"
#include "devconfig/intelligent/cregulationpainting.h"
#include "devconfig/intelligent/crulegoodsmylabel.h"
#include "devconfig/intelligent/cregulationpaintmylabel.h"
#include "devconfig/intelligent/cvideoanalyseconfig.h"
#include "tests/devconfig/xvfbmainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// Lets the library deliver the snapshot a rule dialog asked for.
bool xvfbPictureArrives(CRuleShapeLabel *surface)
{
    // Polls up to 25 rounds of 200 ms of event processing, so about five seconds in all, and stops
    // as soon as the surface reports a picture path; the path is read once more afterwards so a
    // path set in the last round still counts.
    for (int i = 0; i < 25 && surface->picturePath().isEmpty(); ++i)
        DevicesFixture::settle(200);
    return !surface->picturePath().isEmpty();
}

} // namespace

// Each test function gets a fresh main window: init() opens it after the fixture's state reset and
// cleanup() destroys it, while the library is set up only once for the whole run.
class TestVideoAnalyseXvfb : public QObject
{
    Q_OBJECT

    AlarmFixture f;
    XvfbMainWindow window;

    static void save(QWidget *w, const QString &name)
    {
        // Pictures go into the directory of the test executable and replace any file of that name;
        // the result of save() is not checked, so a picture that cannot be written fails nothing.
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        w->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
    }

    // Chooses an algorithm and opens its rule dialog; `action` runs once it shows.
    static void openRule(CVideoAnalyseConfig *page, int algorithm, const QString &dialogName,
                         const std::function<void(QWidget *)> &action)
    {
        auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBoxArithmetic"));
        // The algorithm is picked by the item data it carries, not by its position; if no item
        // carries that value, findData() gives -1 and the list is left with no current item.
        list->setCurrentIndex(list->findData(algorithm));
        bool shown = false;
        // The watcher must exist before the click so it can catch the dialog the click opens;
        // shown is checked after the click returns, failing the test when no dialog of that object
        // name appeared.
        WhenShown run(dialogName, [&](QWidget *dialog) {
            shown = true;
            action(dialog);
        });
        page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->click();
        QVERIFY(shown);
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // Pages are registered without the skin style, so the pictures show the plain widget
        // style.
        XvfbMainWindow::registerPages(false);
    }

    void init()
    {
        f.resetState();
        // A window that never becomes exposed fails init(), and the test function is then not run.
        QVERIFY(window.open());
    }

    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void analysisPageAndRuleDialogs()
    {
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        // Null when the main window cannot be made active, since the request to configure a device
        // only reaches the active window.
        CDeviceConfigWidget *screen = window.openScreen(gate);
        QVERIFY(screen);
        AlarmFixture::bindReady(screen, gate, 0);
        auto *page =
            qobject_cast<CVideoAnalyseConfig *>(DevConfigFixture::open(screen, DevFn::IntelligentAnalyse));
        QVERIFY(page);
        QVERIFY(page->isEnabled());
        save(window.get(), QStringLiteral("analyse_page.png"));

        // The values 0, 1, 2 and 4 are item data in the algorithm list; the rule dialogs that draw
        // over video wait for their snapshot before taking each picture.
        openRule(page, 0, QStringLiteral("BoxDialog_RregulationPainting"), [](QWidget *dialog) {
            auto *surface = dialog->findChild<CRegulationPaintMyLabel *>(QStringLiteral("labelVideo"));
            QVERIFY(xvfbPictureArrives(surface));
            QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
            save(dialog, QStringLiteral("analyse_perimeter_line.png"));
            // Switching to area mode and choosing the six-sided shape changes the drawing surface,
            // which the second picture records.
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonalertArea"))->click();
            dialog->findChild<QToolButton *>(QStringLiteral("toolButton_7"))->click(); // six sides
            save(dialog, QStringLiteral("analyse_perimeter_area.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        openRule(page, 1, QStringLiteral("BoxDialog_RegulationGoods"), [](QWidget *dialog) {
            auto *surface = dialog->findChild<CRuleGoodsMyLabel *>(QStringLiteral("LabelVideoGoods"));
            QVERIFY(xvfbPictureArrives(surface));
            QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
            save(dialog, QStringLiteral("analyse_objectcare.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        openRule(page, 2, QStringLiteral("BoxDialog_RegulationSettingDiagnosis"), [](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
            save(dialog, QStringLiteral("analyse_diagnosis.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        bool period = false;
        // The period dialog has its own button rather than an algorithm, so it gets its own
        // watcher and flag instead of openRule().
        WhenShown confirm(QStringLiteral("BoxDialog_PeriodSettingDlg"), [&](QWidget *dialog) {
            period = true;
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        page->findChild<QToolButton *>(QStringLiteral("toolButtonPeriodSetting"))->click();
        QVERIFY(period);
        // Last: the dome rule turns the linkage rows off.
        const QString maskName = page->domeDialog()->maskDialog()->objectName();
        openRule(page, 4, page->domeDialog()->objectName(), [&maskName](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
            save(dialog, QStringLiteral("analyse_dome_cruise.png"));
            dialog->findChild<QComboBox *>(QStringLiteral("comboBoxType"))->setCurrentIndex(0);
            save(dialog, QStringLiteral("analyse_dome_preset.png"));
            bool pictured = false;
            WhenShown masks(maskName, [&](QWidget *w) {
                auto *pic = w->findChild<QLabel *>(QStringLiteral("labelPic"));
                // The same 25 rounds of 200 ms, here waiting for a pixmap on the mask dialog's
                // picture label; pictured carries the outcome out of the watcher.
                for (int i = 0; i < 25 && pic->pixmap().isNull(); ++i)
                    DevicesFixture::settle(200);
                pictured = !pic->pixmap().isNull();
                QVERIFY(QTest::qWaitForWindowExposed(w, ZUL_TRY_TIMEOUT));
                save(w, QStringLiteral("analyse_dome_masks.png"));
                w->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
            });
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            // done() confirms that the mask dialog appeared and its action ran before pictured is
            // trusted.
            QVERIFY(masks.done());
            QVERIFY(pictured);
            dialog->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
        });

        // Apply saves every rule set above; after half a second the toast must end with the
        // success text, and on failure the toast actually seen is printed.
        DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(500);
        QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
                 qPrintable(DevicesFixture::toastText()));
        save(window.get(), QStringLiteral("analyse_page_saved.png"));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestVideoAnalyseXvfb>(argc, argv);
}

#include "tst_videoanalysexvfb.moc"
