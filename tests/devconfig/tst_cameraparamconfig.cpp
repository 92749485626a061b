// The camera image page: the exposure window and shutter list, the day and night row,
// the options offered by the record, and what a save sends for the bound channel.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/ccameraparamconfig.h"
#include "tests/scopedlanguage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>

namespace {

// Function number passed to openWith to open the camera image page; every page opened in this file
// uses it.
constexpr int kCameraParamFunction = 20;

// Channel 0 of noise with sane values; shutter times unsorted.
std::unique_ptr<PYX_CameraParamAll> cameraRecord()
{
    // The record starts as fixture noise, and only the fields set below get known values, so an
    // unchanged save shows whether the page copies back bytes it never touched.
    auto r = MediaFixture::noise<PYX_CameraParamAll>(45);
    // All capability bytes are cleared so that only bytes 2, 5 and 6 offer options; dayNightRow
    // counts six day and night items from bytes 5 and 6.
    std::memset(r->capabilities, 0, sizeof(r->capabilities));
    r->capabilities[2] = 1;
    r->capabilities[5] = 1;
    r->capabilities[6] = 1;
    r->shutterCount = 4;
    // The four times are unsorted, and 0x90000000 has its top bit set, so it comes first only
    // under an unsigned comparison, which both shutterItems and sortedShutters rely on.
    const quint32 times[] = {1000, 40000, 0x90000000u, 20000};
    std::copy(std::begin(times), std::end(times), r->shutterTimes);
    PYX_CameraImageParam &p = r->image[0];
    // Channel 0's image parameters are zeroed first, so no noise is left in them beside the values
    // below.
    p = PYX_CameraImageParam{};
    p.scene = 1;
    p.dayNightMode = 1;
    p.aeReference = 50;
    p.exposureMode = 0;
    p.exposureLower = 100;
    p.exposureUpper = 40000;
    p.agcUpper = 60;
    p.agc = 1;
    p.slowShutter = 3;  // shows "Low"
    p.dncThreshold = 5; // below the slider's range
    p.aeSensitivity = 5;
    p.dayNoiseLevel = 2;
    p.nightNoiseLevel = 9; // no such level
    // Wide dynamic starts off with level 30, clear fog starts off with level 70, and the day and
    // night level is 4; editsReachTheirFields changes each of these and reads back what the save
    // carries.
    r->video[0].wideDynamic = 0;
    r->video[0].wideDynamicLevel = 30;
    r->video[0].videoProfile = 2;
    r->video[0].paramMode = 1;
    r->video[0].dayNightLevel = 4;
    r->clearFog[0].on = 0;
    r->clearFog[0].level = 70;
    // Smart alert starts off; dayNightRow expects it to be saved as 1 only when item 3 is chosen.
    r->smartAlert[0] = 0;
    return r;
}

// The record as a save sends it untouched: the shutter list longest first.
QByteArray sortedShutters(PYX_CameraParamAll r)
{
    // The record is taken by value, so the caller's copy keeps its order; sorted descending, the
    // list becomes 0x90000000, 40000, 20000, 1000.
    std::sort(r.shutterTimes, r.shutterTimes + r.shutterCount, std::greater<quint32>());
    return MediaFixture::bytes(r);
}

} // namespace

// Camera image page tests; screen, binding, page opening and send capture helpers come from
// MediaFixture or its bases.
class TestCameraParamConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void unchangedSaveKeepsAllButTheShutterOrder();
    void shutterItems();
    void exposureWindow_data();
    void exposureWindow();
    void exposureInTheLanguage_data();
    void exposureInTheLanguage();
    void editsReachTheirFields();
    void dayNightRow_data();
    void dayNightRow();
    void shutterCountStaysInItsRoom();
    void wholeDeviceSendsNothing();

private:
    // Builds a fresh screen with one device, binds the given channel (-1 for the whole device) and
    // opens the page with r as the ConfigCameraParam reply; the cast yields null if another widget
    // opened.
    CCameraParamConfig *openCamera(const PYX_CameraParamAll &r, int channel = 0)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
        bind(screen, deviceId("Gate IPC"), channel);
        return qobject_cast<CCameraParamConfig *>(
            openWith(screen, kCameraParamFunction, ConfigCameraParam, bytes(r)));
    }
};

void TestCameraParamConfig::unchangedSaveKeepsAllButTheShutterOrder()
{
    // Slow shutter 3 shows as "Low", night level 9 matches no item so the box has index -1, and a
    // save without edits must send one record equal to the input except for the shutter order
    // (firstDifference -1 means no byte differs).
    auto r = cameraRecord();
    CCameraParamConfig *page = openCamera(*r);
    QVERIFY(page);
    QCOMPARE(child<QComboBox>(page, "comboBoxSlowShutter")->currentText(), QStringLiteral("Low"));
    QCOMPARE(child<QComboBox>(page, "comboBoxNightNTLevel")->currentIndex(), -1);
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    QCOMPARE(firstDifference(sent.first(), sortedShutters(*r)), -1);
}

void TestCameraParamConfig::shutterItems()
{
    // The text is the fraction of a second: 1000000 / 40000 = 25 gives "1/25", behind the
    // HandOper1 prefix.
    QCOMPARE(CCameraParamConfig::shutterText(40000), QStringLiteral("HandOper1/25"));
    QCOMPARE(CCameraParamConfig::shutterText(0), QStringLiteral("HandOper1/?")); // no division by 0
    auto r = cameraRecord();
    CCameraParamConfig *page = openCamera(*r);
    auto *exposure = child<QComboBox>(page, "comboBoxExposureMode");
    QStringList items;
    // Item 0 is Auto, then one item per shutter time, longest first: 1000000 / 2415919104
    // truncates to 0, 40000 gives 25, 20000 gives 50 and 1000 gives 1000.
    for (int i = 0; i < exposure->count(); ++i)
        items << exposure->itemText(i);
    // Compared unsigned: 0x90000000 µs is the longest.
    QCOMPARE(items, (QStringList{"Auto", "HandOper1/0", "HandOper1/25", "HandOper1/50", "HandOper1/1000"}));
    // Picking item 2 (1/25) selects a fixed shutter, which hides the lower exposure edit; the save
    // then carries exposureMode 2 while exposureLower keeps the 100 that was read.
    exposure->setCurrentIndex(2);
    QVERIFY(child<QLineEdit>(page, "lineEditExposureModeTimeLower")->isHidden());
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    // The single send is read back as the record so that its fields can be checked.
    const auto *back = reinterpret_cast<const PYX_CameraParamAll *>(sent.first().constData());
    QCOMPARE(back->image[0].exposureMode, 2);
    QCOMPARE(back->image[0].exposureLower, 100); // kept as read
}

void TestCameraParamConfig::exposureWindow_data()
{
    // Times are typed in milliseconds and stored in microseconds, so 12.345 becomes 12345 and 50.5
    // becomes 50500; 0.1 and 80 are accepted, while 0.099, 80.001 and a lower bound of 0 are
    // refused.
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QList<int>>("stored"); // empty: refused
    QTest::newRow("0.1 to 80") << "0.1"
                               << "80" << QList<int>{100, 80000};
    QTest::newRow("0.099") << "0.099"
                           << "40" << QList<int>{};
    QTest::newRow("80.001") << "1"
                            << "80.001" << QList<int>{};
    QTest::newRow("both 0") << "0"
                            << "80.0" << QList<int>{};
    QTest::newRow("12.345") << "12.345"
                            << "50.5" << QList<int>{12345, 50500};
}

void TestCameraParamConfig::exposureWindow()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QList<int>, stored);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    bind(screen, deviceId("Gate IPC"), 0);
    auto *page = qobject_cast<CCameraParamConfig *>(
        openWith(screen, kCameraParamFunction, ConfigCameraParam, bytes(*cameraRecord())));
    // Upper is typed first so the lower bound is checked against the new upper; a lower above the
    // upper would be copied into it, as editsReachTheirFields shows.
    child<QLineEdit>(page, "lineEditExposureModeTimeUpper")->setText(upper);
    child<QLineEdit>(page, "lineEditExposureModeTimeLower")->setText(lower);
    // The toast is cleared so that a refusal's message can only come from this save.
    MainWindowFixture::toast()->clear();
    const QList<QByteArray> sent = sends(page, [page] { page->onOK(); });
    // A refused window sends nothing, shows the range message and leaves the page current on the
    // screen's stack instead of closing it.
    if (stored.isEmpty()) {
        QVERIFY(sent.isEmpty());
        QCOMPARE(toastText(),
                 QStringLiteral("The exposure time must be more than 0.1 ms and less than 80 ms"));
        QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(page));
        return;
    }
    QCOMPARE(sent.size(), 1);
    const auto &image = reinterpret_cast<const PYX_CameraParamAll *>(sent.first().constData())->image[0];
    QCOMPARE((QList<int>{image.exposureLower, image.exposureUpper}), stored);
}

void TestCameraParamConfig::exposureInTheLanguage_data()
{
    // The read values 100 and 40000 µs show with three decimals in the language's decimal point,
    // while the typed upper 50.5 keeps the form it was typed in; the foreign string uses the other
    // decimal point.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown"); // the window read, then the window typed
    QTest::addColumn<QString>("foreign");   // a time with the other decimal point
    QTest::newRow("English") << "English" << QStringList{"0.100", "40.000", "12.345", "50.5"} << "12,345";
    QTest::newRow("German") << "German" << QStringList{"0,100", "40,000", "12,345", "50,5"} << "12.345";
    QTest::newRow("SimpChinese") << "SimpChinese" << QStringList{"0.100", "40.000", "12.345", "50.5"}
                                 << "12,345";
}

// The exposure window reads and takes milliseconds with the language's decimal point.
void TestCameraParamConfig::exposureInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QFETCH(QString, foreign);
    // The language is set for the rest of this row; QVERIFY stops the row if it could not be set,
    // since the checks below would then test the default language.
    const ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    CCameraParamConfig *page = openCamera(*cameraRecord());
    auto *lower = child<QLineEdit>(page, "lineEditExposureModeTimeLower");
    auto *upper = child<QLineEdit>(page, "lineEditExposureModeTimeUpper");
    QCOMPARE((QStringList{lower->text(), upper->text()}), shown.mid(0, 2));
    // QValidator::validate takes the text and the cursor position by non-const reference, so both
    // are held in locals.
    int at = 0;
    QString typed = shown.at(2);
    QCOMPARE(lower->validator()->validate(typed, at), QValidator::Acceptable);
    QCOMPARE(lower->validator()->validate(foreign, at), QValidator::Invalid);
    // Upper first, then a lower bound below it, so the copy of a larger lower into the upper does
    // not fire.
    upper->setText(shown.at(3));
    lower->setText(shown.at(2));
    QCOMPARE(upper->text(), shown.at(3)); // the lower bound is below it
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    const auto &image = reinterpret_cast<const PYX_CameraParamAll *>(sent.first().constData())->image[0];
    // Whatever the decimal point, the save stores the same microsecond values: 12345 and 50500.
    QCOMPARE((QList<int>{image.exposureLower, image.exposureUpper}), (QList<int>{12345, 50500}));
}

void TestCameraParamConfig::editsReachTheirFields()
{
    auto r = cameraRecord();
    CCameraParamConfig *page = openCamera(*r);
    // A lower bound above the upper one is copied into it.
    child<QLineEdit>(page, "lineEditExposureModeTimeLower")->setText(QStringLiteral("50"));
    // 50 is above the read upper bound of 40, so the upper edit becomes 50 and the save carries
    // 50000.
    QCOMPARE(child<QLineEdit>(page, "lineEditExposureModeTimeUpper")->text(), QStringLiteral("50"));
    // Item 2 is saved as value 4, so the slow shutter items do not store their index.
    child<QComboBox>(page, "comboBoxSlowShutter")->setCurrentIndex(2);
    child<QComboBox>(page, "comboBoxWideDynamic")->setCurrentIndex(1);
    // Choosing item 1 enables the level edit; clearing it makes the save carry level 0.
    QVERIFY(child<QLineEdit>(page, "lineEditWideDynamicUpper")->isEnabled());
    child<QLineEdit>(page, "lineEditWideDynamicUpper")->setText(QString());
    child<QComboBox>(page, "comboBoxClearFog")->setCurrentIndex(1);
    // The soft photo slider writes video[0].dayNightLevel, which goes from 4 to 5.
    child<QSlider>(page, "SoftPhotoAdjustSlider")->setValue(5);
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    const auto *back = reinterpret_cast<const PYX_CameraParamAll *>(sent.first().constData());
    QCOMPARE(back->image[0].slowShutter, 4);
    QCOMPARE(back->image[0].exposureUpper, 50000);
    QCOMPARE(back->video[0].wideDynamic, 1);
    QCOMPARE(back->video[0].wideDynamicLevel, 0);
    QCOMPARE(int(back->clearFog[0].on), 1);
    QCOMPARE(back->video[0].dayNightLevel, 5);
    QCOMPARE(back->image[0].dncThreshold, 5); // untouched, though outside its slider
    // Only channel 0 changed.
    const QByteArray expected = sortedShutters(*r);
    // image[1] through image[63] must match the expected bytes, so the edits reach only the bound
    // channel's entry.
    QCOMPARE(sent.first().mid(offsetof(PYX_CameraParamAll, image) + sizeof(PYX_CameraImageParam),
                              sizeof(PYX_CameraImageParam) * 63),
             expected.mid(offsetof(PYX_CameraParamAll, image) + sizeof(PYX_CameraImageParam),
                          sizeof(PYX_CameraImageParam) * 63));
}

void TestCameraParamConfig::dayNightRow_data()
{
    // stored is the mode read, chosen the item data picked before saving, adjustRow whether the
    // soft photo slider shows (the DNC threshold slider then hides), saved the mode sent and
    // smartAlert the flag sent.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen"); // item data chosen before the save, or -1
    QTest::addColumn<bool>("adjustRow");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("smartAlert");
    QTest::newRow("full colour") << 1 << -1 << false << 1 << 0;
    QTest::newRow("smart alert chosen") << 1 << 3 << true << 3 << 1;
    // Mode 6 is not among the offered items, yet it is shown with the adjust row and saved back as
    // read.
    QTest::newRow("plate detect not offered") << 6 << -1 << true << 6 << 0;
    QTest::newRow("black and white chosen") << 6 << 2 << false << 2 << 0;
}

void TestCameraParamConfig::dayNightRow()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(bool, adjustRow);
    QFETCH(int, saved);
    QFETCH(int, smartAlert);
    auto r = cameraRecord();
    r->image[0].dayNightMode = stored;
    CCameraParamConfig *page = openCamera(*r);
    auto *mode = child<QComboBox>(page, "comboBoxDayNightMode");
    // The item count is six whatever mode was stored.
    QCOMPARE(mode->count(), 6); // capability bytes 5 and 6, no plate detection
    if (chosen >= 0)
        mode->setCurrentIndex(mode->findData(chosen));
    // The two sliders show alternately: when one is visible the other is hidden.
    QCOMPARE(!child<QSlider>(page, "SoftPhotoAdjustSlider")->isHidden(), adjustRow);
    QCOMPARE(child<QSlider>(page, "horizontalSliderDNCThreshold")->isHidden(), adjustRow);
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    const auto *back = reinterpret_cast<const PYX_CameraParamAll *>(sent.first().constData());
    QCOMPARE(back->image[0].dayNightMode, saved);
    QCOMPARE(int(back->smartAlert[0]), smartAlert);
}

void TestCameraParamConfig::shutterCountStaysInItsRoom()
{
    auto r = cameraRecord();
    // The count is far beyond the shutter array; all times are equal so sorting cannot change the
    // bytes, which lets the save be compared with the raw record instead of with sortedShutters.
    r->shutterCount = 100000;
    for (quint32 &t : r->shutterTimes)
        t = 1000;
    CCameraParamConfig *page = openCamera(*r);
    // The box offers Auto plus at most the array's capacity, not 100000 items.
    QCOMPARE(child<QComboBox>(page, "comboBoxExposureMode")->count(), 1 + PYX_MaxShutterTimes);
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    // The oversized count itself is sent back as read.
    QCOMPARE(firstDifference(sent.first(), bytes(*r)), -1);
}

void TestCameraParamConfig::wholeDeviceSendsNothing()
{
    // Channel -1 binds the whole device: the page disables its controls and an apply sends no
    // record.
    CCameraParamConfig *page = openCamera(*cameraRecord(), -1);
    QVERIFY(!child<QComboBox>(page, "comboBoxSceneMode")->isEnabled());
    QVERIFY(sends(page, [page] { page->onApply(); }).isEmpty());
}

QTEST_MAIN(TestCameraParamConfig)
#include "tst_cameraparamconfig.moc"
