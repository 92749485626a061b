/*
 * Tests the lighting controller's pages and rules against the simulated library that PlateFixture
 * drives. initTestCase loads the library, the skin and the function pages once, and init resets
 * the simulation and adds a fresh light controller before each test, so m_ctrl is never shared
 * between tests. Requests are queued until PlateFixture::deliver or deliverUntil pumps the
 * replies, so each test creates its QSignalSpy before the request it waits on. The simulation's
 * call journal, cleared with PYXSim_JournalClear, lets tests count exactly which reads and writes
 * a widget made.
 */
#include "tests/mainwindow/platefixture.h"

#include "app/pageregistry.h"
#include "lighting/cballastchannelsetwidget.h"
#include "lighting/cballastconfigwidget.h"
#include "lighting/cballastsetwidget.h"
#include "lighting/clightcontroldialog.h"
#include "lighting/lightingrules.h"
#include "tests/scopedlanguage.h"

#include "core/skin.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstring>

namespace {

// Builds a sensor record with illumination 300, one temperature, every other reading kMissing, the
// RS485 flag cleared and only ballast 0's mode variable. sensorReadings relies on these fixed
// values for its " NC", "300 " and "485Abnormal" expectations.
PYX_EBMSensorInfo sensors(int t1, int mode0)
{
    PYX_EBMSensorInfo s{};
    s.illumination1 = 300;
    s.illumination2 = LightingRules::kMissing;
    s.temperature1 = t1;
    s.temperature2 = LightingRules::kMissing;
    s.humidity = LightingRules::kMissing;
    s.rs485Ok = 0;
    s.ballastMode[0] = mode0;
    s.ballastMode[1] = s.ballastMode[2] = s.ballastMode[3] = 1;
    s.year = 26;
    s.month = 3;
    s.day = 5;
    s.hour = 10;
    return s;
}

} // namespace

// The lighting controller's pages against the simulated Light Controller.
class TestLighting : public QObject
{
    Q_OBJECT

    PlateFixture f;
    // Id of the simulated controller; init sets a new one before every test and checks that it is
    // positive.
    long m_ctrl = 0;

    // The device page bound to the controller, its first read answered.
    void bind(CBallastSetWidget &page)
    {
        // The spy exists before deviceChanged sends its read, so a reply cannot arrive unseen;
        // deliverUntil pumps replies until the spy has caught one.
        QSignalSpy read(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        page.deviceChanged(m_ctrl, -1);
        QVERIFY(PlateFixture::deliverUntil(read));
        QCOMPARE(page.boundDevice(), m_ctrl);
    }

    // The controller's configuration record as the library holds it.
    PYX_EBM_CfgAll stored()
    {
        // Zero-filled and asked for with ballast -1, the whole controller. deliverUntil's result
        // is not checked, so if no reply arrives the zeroed record is returned.
        PYX_EBM_CfgAll record{};
        QSignalSpy read(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        CGlobalLogic::Instance()->getDeviceConfig(m_ctrl, -1, LightingRules::kConfigId, &record,
                                                  int(sizeof record), -1);
        PlateFixture::deliverUntil(read);
        return record;
    }

    // Counts the GetDeviceConfig journal entries whose text contains ", 308, ", the reads the
    // tests below count.
    static int configReads()
    {
        return int(
            PlateFixture::calls(QStringLiteral("GetDeviceConfig")).filter(QStringLiteral(", 308, ")).size());
    }

private slots:
    // The library must be up before the skin and the page registry are used, and every test's
    // controller depends on it.
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
        registerFunctionPages(); // the live view's device tree for the configuration page
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    // Each test starts from a reset simulation with one new controller, so journal counts and
    // stored records never carry over from the previous test.
    void init()
    {
        f.resetState();
        m_ctrl = PlateFixture::addLightController();
        QVERIFY(m_ctrl > 0);
    }

    // stampClock adds the 90 s offset to 10:07:00, giving 10:08:30, stored as minute 8 with the
    // two-digit year 26. clockOffset compares a controller at 10:00 with a PC at 09:59:30 and
    // returns +30 s; an all-zero controller clock gives 0. fromFahrenheit(0) yields -17. For the
    // Fahrenheit rule, ballast modes starting 17 switch it on, while modes starting 16 do not,
    // even with 255 later in the array.
    void clockAndTemperatureRules()
    {
        const QDateTime pc(QDate(2026, 3, 5), QTime(10, 7, 0));
        PYX_EBM_CfgAll record{};
        LightingRules::stampClock(record, 90, pc);
        QCOMPARE(QList<int>({record.year, record.month, record.day, record.hour, record.minute}),
                 QList<int>({26, 3, 5, 10, 8}));
        QCOMPARE(LightingRules::clockOffset(26, 3, 5, 10, 0, QDateTime(QDate(2026, 3, 5), QTime(9, 59, 30))),
                 30);
        QCOMPARE(LightingRules::clockOffset(0, 0, 0, 0, 0, pc), 0); // no valid clock
        const struct
        {
            int celsius;
            int fahrenheit;
        } temperatures[] = {{20, 68}, {-1, 30}, {-20, -3}, {55, 131}, {25, 77}};
        for (const auto &t : temperatures)
            QCOMPARE(LightingRules::toFahrenheit(t.celsius), t.fahrenheit);
        QCOMPARE(LightingRules::fromFahrenheit(131), 55);
        QCOMPARE(LightingRules::fromFahrenheit(0), -17);
        PYX_EBMSensorInfo s{};
        const int on[4] = {17, 1, 2, 4};
        std::memcpy(s.ballastMode, on, sizeof on);
        QVERIFY(LightingRules::fahrenheitRule(s));
        const int off[4] = {16, 255, 0, 1};
        std::memcpy(s.ballastMode, off, sizeof off);
        QVERIFY(!LightingRules::fahrenheitRule(s));
    }

    void bindShowsTheController()
    {
        CBallastSetWidget page;
        PYXSim_JournalClear();
        // The first deviceChanged asks for the whole controller (ballastIndex -1) with refresh
        // set. bind then calls deviceChanged again, so two reads are counted.
        page.deviceChanged(m_ctrl, -1);
        // The read for the whole controller.
        QCOMPARE(page.configRecord().ballastIndex, -1);
        QCOMPARE(int(page.configRecord().refresh), 1);
        bind(page);
        QCOMPARE(configReads(), 2);
        // "V1.0" is what an unbound page shows (see deviceSwitchDropsTheLateReply), so any other
        // text means the controller's reply was applied. Channel pages are indexed from 0, but
        // their titles count from 1.
        QVERIFY(formChild<QLabel>(&page, "label_Version")->text() != QLatin1String("V1.0"));
        QCOMPARE(formChild<QLabel>(page.channelPage(2), "label_title")->text(), QStringLiteral("Ballast3"));
        // A refresh of channel 3 asks for ballast 2.
        page.refreshChannel(2);
        QCOMPARE(page.configRecord().ballastIndex, 2);
        QCOMPARE(int(page.configRecord().refresh), 1);
    }

    // A preset writes the whole record with the clock, then refreshes that ballast only.
    void writeThenRefreshOneBallast()
    {
        CBallastSetWidget page;
        bind(page);
        // QSignalSpy cannot be copied, so the spies are kept on the heap and freed with qDeleteAll
        // once they have been read.
        QList<QSignalSpy *> shown;
        for (int k = 0; k < 4; ++k)
            shown << new QSignalSpy(page.channelPage(k),
                                    &CBallastChannelSetWidget::ballastStatusThreadControl);
        QSignalSpy saved(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved);
        PYXSim_JournalClear();
        // Preset B on channel 1 starts one SetDeviceConfig for the whole record; the follow-up
        // refresh is only delivered by the extra deliver call below.
        formChild<QToolButton>(page.channelPage(1), "btnB")->click();
        QVERIFY(PlateFixture::deliverUntil(saved));
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Save Success !"));
        QCOMPARE(PlateFixture::calls(QStringLiteral("SetDeviceConfig")).size(), 1);
        PlateFixture::deliver();
        QCOMPARE(configReads(), 1);
        QCOMPARE(page.configRecord().ballastIndex, 1);
        // Only channel 1 shows a new status, at least once after the write and once after its
        // refresh, while the other channels stay silent.
        QVERIFY(shown[1]->count() >= 2);
        for (int k : {0, 2, 3})
            QCOMPARE(shown[k]->count(), 0);
        qDeleteAll(shown);
        const PYX_EBM_CfgAll record = stored();
        // A preset stores its level times 100 as the power, so a level B of 75 is written as 7500.
        QCOMPARE(record.cfg[1].power, record.cfg[1].levelB * 100);
        // The clock written is the PC time shifted by the page's clock offset, stored as a
        // two-digit year.
        const QDateTime now = QDateTime::currentDateTime().addSecs(page.clockOffset());
        QCOMPARE(record.year, now.date().year() % 100);
    }

    // The temperature control's switch minute asks for the ballast once.
    void switchMinuteRefreshesOnce()
    {
        CBallastSetWidget page;
        bind(page);
        CBallastChannelSetWidget *channel = page.channelPage(0);
        PYX_EBM_Cfg cfg = channel->ballast();
        cfg.controlMode = 6; // time and temperature control
        channel->updateDevInfo(cfg);
        // A controller clock a few seconds into its switch-on minute.
        const int offset = 5 - QDateTime::currentDateTime().time().second();
        const QDateTime controller = QDateTime::currentDateTime().addSecs(offset);
        cfg.onHour = int8_t(controller.time().hour());
        cfg.onMinute = int8_t(controller.time().minute());
        channel->updateDevInfo(cfg);
        channel->setClockOffset(offset);
        PYXSim_JournalClear();
        // Four blink ticks stay inside the switch minute, yet they must trigger only one ballast
        // read.
        for (int tick = 0; tick < 4; ++tick)
            channel->blinkStatus();
        QCOMPARE(configReads(), 1);
    }

    void deviceSwitchDropsTheLateReply()
    {
        const long cam = PlateFixture::addPlateCam();
        CBallastSetWidget page;
        QSignalSpy replies(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        page.deviceChanged(m_ctrl, -1);
        // Two replies are expected; the controller's late answer must not overwrite the camera's
        // state. The camera's "V1.0", its "1Control bus" title and an empty ballast name show that
        // the late reply was dropped.
        page.deviceChanged(cam, -1); // before the controller answers
        QVERIFY(PlateFixture::deliverUntil(replies, 2));
        QCOMPARE(page.boundDevice(), cam);
        QCOMPARE(formChild<QLabel>(&page, "label_Version")->text(), QStringLiteral("V1.0"));
        QCOMPARE(formChild<QLabel>(page.channelPage(0), "label_title")->text(),
                 QStringLiteral("1Control bus"));
        QCOMPARE(page.configRecord().cfg[0].name[0], '\0');
    }

    // Saving the dialog of a ballast that is off keeps it off.
    void dialogSaveKeepsOffBallastOff()
    {
        // The ballast is stored as off, with power 0, before the page binds, so the page reads it
        // as OFF.
        PYX_EBM_CfgAll record = stored();
        record.cfg[0].power = 0;
        record.cfg[0].levelD = 20;
        record.cfg[0].controlMode = 2;
        QSignalSpy put(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved);
        CGlobalLogic::Instance()->setDeviceConfig(m_ctrl, -1, LightingRules::kConfigId, &record,
                                                  int(sizeof record));
        QVERIFY(PlateFixture::deliverUntil(put));

        CBallastSetWidget page;
        bind(page);
        CBallastChannelSetWidget *channel = page.channelPage(0);
        QCOMPARE(formChild<QLabel>(channel, "label_status")->text(), QStringLiteral("OFF"));
        bool saved = false;
        // The handler is registered before the click that opens the dialog; it renames the ballast
        // and presses BtnSet, and the flag confirms that it ran.
        onDialog(QStringLiteral("cLightControlDialog"), [&saved](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_CName"))->setText(QStringLiteral("Hall"));
            dialog->findChild<QToolButton *>(QStringLiteral("BtnSet"))->click();
            saved = true;
        });
        QSignalSpy written(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigSaved);
        formChild<QToolButton>(channel, "btnSet")->click();
        QVERIFY(PlateFixture::deliverUntil(written));
        QVERIFY(saved);
        const PYX_EBM_CfgAll after = stored();
        // Saving the dialog keeps the stored power at 0, both in the library and in the channel's
        // copy.
        QCOMPARE(after.cfg[0].power, 0);
        QCOMPARE(LightingRules::ballastName(after.cfg[0]), QStringLiteral("Hall"));
        QCOMPARE(channel->ballast().power, 0);
    }

    void dialogLoadAndSave()
    {
        CLightControlDialog dialog(0);
        PYX_EBM_Cfg cfg{};
        // A mode of 22 selects Fahrenheit, so combo index 1 is chosen and 55 °C is shown as 131. A
        // device clock one hour ahead loads an offset of about 3600 s, allowing one second for a
        // tick between the two readings.
        cfg.controlMode = 22; // time, temperature, Fahrenheit
        cfg.protectTemperature = 55;
        cfg.levelA = 90;
        dialog.setDeviceTime(QDateTime::currentDateTime().addSecs(3600));
        dialog.initLightSet(cfg);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox_temp"))->currentIndex(), 1);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_temp"))->text().trimmed(),
                 QStringLiteral("131"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_temp"))->text(), QStringLiteral("F"));
        const int loaded = dialog.clockOffset();
        QVERIFY(qAbs(loaded - 3600) <= 1);
        // A name longer than the field is cut after its last whole GBK character.
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_CName"))->setText(QString(20, QChar(0x4EAC)));
        dialog.setBtnClicked();
        QCOMPARE(dialog.cfg().controlMode, 22);
        QCOMPARE(dialog.cfg().protectTemperature, 55);
        QCOMPARE(dialog.clockOffset(), loaded); // the clock was not edited
        QCOMPARE(LightingRules::ballastName(dialog.cfg()), QString(15, QChar(0x4EAC)));
        QCOMPARE(dialog.cfg().name[31], '\0');
    }

    void sensorReadings_data()
    {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("mode0");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("unit");
        QTest::newRow("Fahrenheit by a ballast's mode") << 20 << 17 << "68 "
                                                        << "F";
        QTest::newRow("Fahrenheit below zero") << -1 << 21 << "30 "
                                               << "F";
        QTest::newRow("Celsius") << 20 << 1 << "20 "
                                 << "C";
        // A reading of -1000 is shown as " NC", and the unit label is hidden.
        QTest::newRow("missing") << -1000 << 17 << " NC"
                                 << "";
    }
    void sensorReadings()
    {
        QFETCH(int, temperature);
        QFETCH(int, mode0);
        QFETCH(QString, shown);
        QFETCH(QString, unit);
        CBallastSetWidget page;
        bind(page);
        const PYX_EBMSensorInfo s = sensors(temperature, mode0);
        // The scripted sensor reply is queued before polling starts, so the first sensor read
        // receives this record.
        PYXSim_ScriptReply("GetDeviceConfig", LightingRules::kSensorId, 1, &s, int(sizeof s), 1);
        QSignalSpy read(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        page.updateBallastStatusThread(true);
        // Replies are pumped until one deviceConfigUpdated carries the sensor id as its third
        // argument; earlier replies for other ids are skipped.
        QVERIFY(QTest::qWaitFor([&read] {
            PlateFixture::deliver(100);
            for (const QList<QVariant> &args : read)
                if (args.at(2).toInt() == LightingRules::kSensorId)
                    return true;
            return false;
        }));
        // Polling is stopped and the remaining replies are delivered before the labels are
        // compared.
        page.updateBallastStatusThread(false);
        PlateFixture::deliver();
        QCOMPARE(formChild<QLabel>(&page, "label_temp1")->text(), shown);
        QCOMPARE(formChild<QLabel>(&page, "label_temp_1")->isVisibleTo(&page), !unit.isEmpty());
        if (!unit.isEmpty())
            QCOMPARE(formChild<QLabel>(&page, "label_temp_1")->text(), unit);
        QCOMPARE(formChild<QLabel>(&page, "label_humidity")->text(), QStringLiteral(" NC"));
        QCOMPARE(formChild<QLabel>(&page, "label_ill1")->text(), QStringLiteral("300 "));
        QCOMPARE(formChild<QLabel>(&page, "label_485Status")->text(), QStringLiteral("485Abnormal"));
        // The page reports Fahrenheit exactly when ballast 0's mode is above 16, as with 17 and 21
        // in the rows.
        QCOMPARE(page.fahrenheit(), mode0 > 16);
    }

    void channelPageStates()
    {
        // A channel page without data shows its index in the title, counts as abnormal and keeps
        // its preset buttons disabled.
        CBallastChannelSetWidget channel(nullptr, 3);
        QCOMPARE(formChild<QLabel>(&channel, "label_title")->text(), QStringLiteral("3Control bus"));
        QVERIFY(channel.isAbnormal());
        QVERIFY(!formChild<QToolButton>(&channel, "btnA")->isEnabled());
        PYX_EBM_Cfg cfg{};
        cfg.levelA = 100;
        cfg.levelB = 75;
        cfg.levelC = 50;
        cfg.levelD = 20;
        cfg.power = 5050;
        cfg.controlMode = 6;
        cfg.protectTemperature = 25;
        cfg.runStatus = 225;
        channel.updateDevInfo(cfg);
        // Power 5050 is shown as "50 %" and checks btnC, whose level is 50. Blinking is expected
        // with the stored settings, and power is never changed by showing.
        QCOMPARE(formChild<QLabel>(&channel, "label_status")->text(), QStringLiteral("50 %"));
        QVERIFY(formChild<QToolButton>(&channel, "btnC")->isChecked());
        QCOMPARE(formChild<QLabel>(&channel, "label_runstatus")->text(), QStringLiteral("TimeC+ TempC"));
        QCOMPARE(formChild<QLabel>(&channel, "label_3")->text(), QStringLiteral("C"));
        QCOMPARE(channel.ballast().power, 5050); // showing never changes the power
        QVERIFY(channel.isBlinking());
        // Power 7000 matches none of the levels 100, 75, 50 or 20, so no preset stays checked.
        // Mode 21 switches to Fahrenheit, showing 25 °C as 77.
        cfg.power = 7000;
        cfg.controlMode = 21;
        channel.updateDevInfo(cfg);
        QCOMPARE(formChild<QLabel>(&channel, "label_tempcontrol")->text(), QStringLiteral("77 "));
        QCOMPARE(formChild<QLabel>(&channel, "label_3")->text(), QStringLiteral("F"));
        for (const char *preset : {"btnA", "btnB", "btnC", "btnD", "btnOpen"})
            QVERIFY(!formChild<QToolButton>(&channel, preset)->isChecked());
    }

    void configurationPage()
    {
        CBallastConfigWidget page;
        QSignalSpy stop(&page, &CBallastConfigWidget::updateBallastThreadStatus);
        page.show();
        // Showing the page emits true before any device is bound.
        QVERIFY(!stop.isEmpty() && stop.last().at(0).toBool()); // a show starts polling, device 0 included
        stop.clear();
        // Device 0 is refused with a toast and no read.
        page.onBindDeviceChannel(0, -1);
        QCOMPARE(PlateFixture::toastText(), QStringLiteral("Device Disconnected"));
        PYXSim_JournalClear();
        // Binding the same controller and channel twice still reads twice; the spy then must hold
        // only true values.
        page.onBindDeviceChannel(m_ctrl, 0);
        page.onBindDeviceChannel(m_ctrl, 0);
        PlateFixture::deliver();
        QCOMPARE(configReads(), 2);
        for (const QList<QVariant> &args : stop)
            QVERIFY(args.at(0).toBool()); // vendor 8: no stop request
        page.hide();
        // Hiding the page ends with a false, stopping the polling.
        QVERIFY(!stop.last().at(0).toBool());
    }

    void readableInEveryLanguage_data() { languageRows(); }

    // The configuration page bound to the controller, as the components host shows it: every
    // caption whole ("Shutdown ti", "temp contro" were cut) and every text standing against
    // its background, in each language.
    void readableInEveryLanguage()
    {
        QFETCH(QString, language);
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        CBallastConfigWidget page;
        page.resize(1100, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
        QSignalSpy read(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        page.onBindDeviceChannel(m_ctrl, -1);
        QVERIFY(PlateFixture::deliverUntil(read));
        const QString name = QStringLiteral("lighting_%1.png").arg(language);
        // screenFaults collects problems under the given image name, and the dialog's faults are
        // added so that one check covers both windows.
        QStringList faults = screenFaults(&page, name);
        // The ballast settings dialog its Set button opens.
        CLightControlDialog dialog(0, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
        faults << screenFaults(&dialog, QStringLiteral("light_control_%1.png").arg(language));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

// QTEST_MAIN supplies main, which runs the private slots in order; the moc include is needed
// because TestLighting is a Q_OBJECT declared in this .cpp file.
QTEST_MAIN(TestLighting)
#include "tst_lighting.moc"
