// The system, PTZ, UART and channel mode pages: what they show of a record, and that a
// save sends back every byte the operator did not change.
#include "tests/devconfig/devconfigfixture.h"
#include "devconfig/framework/devfunction.h"

#include "core/clanguage.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/cchannelmodeconfig.h"
#include "devconfig/system/cdigitalchannelstatusconfig.h"
#include "devconfig/system/cdstsettingdlg.h"
#include "devconfig/system/csystemversion.h"
#include "devconfig/system/cptzconfig.h"
#include "devconfig/system/csystemconfig.h"
#include "devconfig/system/cuartconfig.h"

#include <pyxclient/PYXRecords.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>

namespace {

// A record of noise: every byte a page does not own must come back as it was.
template <typename Record>
Record noise(quint32 seed)
{
    // Bytes come from a generator seeded with seed, so the same seed always yields the same
    // record; ptzAddressStaysInRange relies on this when it rebuilds ptzRecord(1) for comparison.
    Record r;
    QRandomGenerator random(seed);
    auto *bytes = reinterpret_cast<quint8 *>(&r);
    for (size_t i = 0; i < sizeof(r); ++i)
        bytes[i] = static_cast<quint8>(random.bounded(256));
    return r;
}

template <size_t N>
void name(char (&slot)[N], const char *text)
{
    // The slot is cleared first and at most N - 1 characters are copied, so the last byte always
    // stays 0 and longer text is cut short.
    std::memset(slot, 0, N);
    std::strncpy(slot, text, N - 1);
}

// Seed 39 noise with every field the system page shows set to a known value.
PYX_SystemConfigInfo systemRecord()
{
    auto r = noise<PYX_SystemConfigInfo>(39);
    r.timeZoneFlag = 1;
    r.timeZoneHide = 0;
    // Shown as [UTC+05:45] in systemRowsSurviveASave: 345 is 5 h 45 min with the sign reversed.
    r.timeZone = -345;
    r.languageCount = 3;
    name(r.languages[0], "English");
    name(r.languages[1], "Latin");
    name(r.languages[2], "Dutch");
    r.language = 31;
    r.videoStandardCount = 2;
    name(r.videoStandards[0], "PAL");
    name(r.videoStandards[1], "NTSC");
    r.videoStandard = 0;
    r.year = 2026;
    r.month = 3;
    r.day = 15;
    r.hour = 10;
    r.minute = 20;
    r.second = 30;
    r.dateFormat = 1;
    r.dateSeparator = 2;
    r.timeFormat = 1;
    r.diskFullAction = 1;
    r.standbyMinutes = 30;
    r.dstEnabled = 1;
    return r;
}

// Only the PTZ and RS-485 entries of the given channel are set; every other channel entry stays
// noise.
PYX_PTZConfigInfo ptzRecord(int channel)
{
    auto r = noise<PYX_PTZConfigInfo>(44);
    r.ptzProtocolCount = 3;
    r.rs485ProtocolCount = 2;
    name(r.ptzProtocols[0], "NONE");
    name(r.ptzProtocols[1], "PELCOD");
    name(r.ptzProtocols[2], "PELCOP");
    name(r.rs485Protocols[0], "NONE");
    name(r.rs485Protocols[1], "MODBUS");
    // Both ports get the same serial settings; the protocol name depends on which of the two the
    // pointer is.
    for (PYX_PTZSerialInfo *port : {&r.ptz[channel], &r.rs485[channel]}) {
        name(port->protocol, port == &r.ptz[channel] ? "PELCOP" : "MODBUS");
        port->address = 12;
        port->dataBits = 8;
        port->stopBits = 2;
        port->parity = 2;
        port->baudRate = 19200;
    }
    return r;
}

PYX_UartConfigInfo uartRecord()
{
    auto r = noise<PYX_UartConfigInfo>(67);
    r.functionCount = 2;
    name(r.functions[0], "None");
    name(r.functions[1], "GPS");
    // The chosen function matches the second list entry.
    name(r.function, "GPS");
    r.dataBits = 7;
    r.stopBits = 1;
    r.parity = 0;
    r.baudRate = 115200;
    return r;
}

PYX_ChannelModeInfo modeRecord()
{
    // Only the mode count and current mode are set; the mode tables stay noise.
    auto r = noise<PYX_ChannelModeInfo>(71);
    r.modeCount = 3;
    r.currentMode = 1;
    return r;
}

} // namespace

// Each test builds a fresh screen for Lobby DVR and answers the page's read with a record scripted
// in the simulator.
class TestSystemPages : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void applyWithoutChangesSendsTheRecordRead_data();
    void applyWithoutChangesSendsTheRecordRead();
    void systemRowsSurviveASave();
    void systemListsOutsideTheirValues();
    void systemClockInItsFormats_data();
    void systemClockInItsFormats();
    void dstDialogModes_data();
    void dstDialogModes();
    void dstSettingFollowsTheFlag();
    void ptzAddressStaysInRange();
    void hugeCountsStayInTheirSlots();
    void refusedSaveKeepsTheOperatorOnThePage();
    void channelModeTable();
    void channelStatusTable();
    void moduleVersionText_data();
    void moduleVersionText();

private:
    // Opens a function's page with the next read of its id answered by the record.
    template <typename Record>
    CConfigPageBase *openWith(CDeviceConfigWidget *screen, int function, int configId, const Record &record)
    {
        // Scripted before open, so the read the page makes while opening gets the record.
        PYXSim_ScriptReply("GetDeviceConfig", configId, 1, &record, sizeof(record), 1);
        return qobject_cast<CConfigPageBase *>(open(screen, function));
    }

    // The record the page sends with its save.
    static QByteArray saved(CConfigPageBase *page, const std::function<void()> &press)
    {
        // Listens to saveConfig only while press runs and copies the bytes the signal carries. If
        // no save is emitted, the result is empty.
        QByteArray sent;
        auto c = QObject::connect(page, &CConfigPageBase::saveConfig, page,
                                  [&sent](int, char *record, int size) { sent = QByteArray(record, size); });
        press();
        // Disconnected so that a later save cannot write into this function's finished local.
        QObject::disconnect(c);
        return sent;
    }
};

void TestSystemPages::applyWithoutChangesSendsTheRecordRead_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("configId");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("record");
    // Each record is passed as its raw bytes, so one test body covers all four record types.
    auto bytes = [](const auto &r) { return QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)); };
    // Channel -1 binds the whole device; only the PTZ row binds channel 1.
    QTest::newRow("system") << 31 << int(ConfigSystem) << -1 << bytes(systemRecord());
    QTest::newRow("PTZ") << 19 << int(ConfigPtz) << 1 << bytes(ptzRecord(1));
    QTest::newRow("UART") << 21 << int(ConfigUart) << -1 << bytes(uartRecord());
    QTest::newRow("channel mode") << 39 << int(ConfigChannelMode) << -1 << bytes(modeRecord());
}

void TestSystemPages::applyWithoutChangesSendsTheRecordRead()
{
    QFETCH(int, function);
    QFETCH(int, configId);
    QFETCH(int, channel);
    QFETCH(QByteArray, record);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), channel);
    PYXSim_ScriptReply("GetDeviceConfig", configId, 1, record.constData(), static_cast<int>(record.size()),
                       1);
    auto *page = qobject_cast<CConfigPageBase *>(open(screen, function));
    QVERIFY(page);
    // The comparison below is meaningful only when the read succeeded.
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    const QByteArray sent = saved(page, [page] { page->onOK(); });
    QCOMPARE(sent.size(), record.size());
    // Checked byte by byte so that a failure names the first offset that changed.
    for (int i = 0; i < record.size(); ++i) {
        if (sent.at(i) != record.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
    // OK leaves the page and brings the screen back to its panel.
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
    BoxAnswerer no(1); // a changed UART function or channel mode asks to restart
    // Lets queued work finish while the answerer replies to any restart question.
    settle(1000);
}

void TestSystemPages::systemRowsSurviveASave()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    auto *page = openWith(screen, 31, ConfigSystem, systemRecord());
    auto *zone = page->findChild<QComboBox *>(QStringLiteral("comboBoxTimeZone"));
    auto *language = page->findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
    QCOMPARE(zone->currentText(), QStringLiteral("[UTC+05:45]"));
    QCOMPARE(language->count(), 2); // "Latin" is not a language the table knows
    QCOMPARE(language->currentText(), QStringLiteral("Dutch"));
    // Zones west and east of UTC, with and without minutes, come back after a save.
    for (const char *text : {"[UTC-03:30]", "[UTC+03:30]", "[UTC-12:00]", "[UTC+13:00]"}) {
        zone->setCurrentText(QLatin1String(text));
        language->setCurrentText(QStringLiteral("English"));
        page->onApply();
        settle(1000);
        QCOMPARE(toastText(), QStringLiteral("System Save Config Success"));
        screen->onReturnMainPanel();
        open(screen, DevFn::SystemConfig);
        QCOMPARE(zone->currentText(), QLatin1String(text));
        QCOMPARE(language->currentText(), QStringLiteral("English"));
        // Set back to Dutch so that English is again a change on the next pass.
        language->setCurrentText(QStringLiteral("Dutch"));
    }
}

void TestSystemPages::systemListsOutsideTheirValues()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    auto record = systemRecord();
    // No zone row matches -825 (13 h 45 min), so the combo box has to fall back to one of its
    // rows.
    record.timeZone = -825;   // no row
    record.dateFormat = 7;    // outside its list
    record.videoStandard = 5; // outside the two names
    record.timeZoneHide = 1;  // the row hidden
    auto *page = openWith(screen, 31, ConfigSystem, record);
    auto *zone = page->findChild<QComboBox *>(QStringLiteral("comboBoxTimeZone"));
    QVERIFY(zone->isHidden());
    QVERIFY(page->findChild<QLabel *>(QStringLiteral("labelTimeZone"))->isHidden());
    // -1 means no entry is selected, because 7 is beyond the list.
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBoxDateFormat"))->currentIndex(), -1);
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    const auto *s = reinterpret_cast<const PYX_SystemConfigInfo *>(sent.constData());
    // The hidden row's current value is written; lists without a choice keep what was read.
    QCOMPARE(s->timeZone, CSystemConfig::timeZoneValue(zone->currentData().toInt()));
    QCOMPARE(s->dateFormat, 7);
    QCOMPARE(s->videoStandard, 5);
    BoxAnswerer no(1); // the changed standard asks to restart
    settle(1000);
}

void TestSystemPages::systemClockInItsFormats_data()
{
    // For example {1, 2, 1} picks month first with '/' and a 12-hour clock; the other rows vary
    // each part.
    QTest::addColumn<QList<int>>("formats"); // date format, separator, time format
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("YYMMDD - 24H") << QList<int>{0, 1, 0} << "2026-12-14"
                                  << "16:04:05";
    QTest::newRow("MMDDYY / 12H") << QList<int>{1, 2, 1} << "12/14/2026"
                                  << "04:04:05 PM";
    QTest::newRow("DDMMYY . 24H") << QList<int>{2, 0, 0} << "14.12.2026"
                                  << "16:04:05";
    // Lists without a choice keep the language's part.
    QTest::newRow("outside the lists") << QList<int>{7, 7, 7} << "12/14/2026"
                                       << "16:04:05";
}

// The device's clock shows in the date format, separator and time format the page shows,
// and follows a change of them.
void TestSystemPages::systemClockInItsFormats()
{
    QFETCH(QList<int>, formats);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // applyLocale changes the default locale; the scope guard puts the old one back even when a
    // QCOMPARE returns early.
    const QLocale before;
    CLanguage::applyLocale();
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    auto record = systemRecord();
    record.year = 2026;
    record.month = 12;
    record.day = 14;
    record.hour = 16;
    record.minute = 4;
    record.second = 5;
    record.dateFormat = formats[0];
    record.dateSeparator = formats[1];
    record.timeFormat = formats[2];
    auto *page = openWith(screen, 31, ConfigSystem, record);
    auto *dateEdit = page->findChild<QDateEdit *>(QStringLiteral("dateEditDate"));
    auto *timeEdit = page->findChild<QTimeEdit *>(QStringLiteral("timeEditTime"));
    QCOMPARE(dateEdit->text(), date);
    QCOMPARE(timeEdit->text(), time);
    auto *clock = page->findChild<QComboBox *>(QStringLiteral("comboBoxTimeFormat"));
    // Switches between 12- and 24-hour display and expects the time text to follow at once.
    clock->setCurrentIndex(clock->currentIndex() == 1 ? 0 : 1);
    QCOMPARE(timeEdit->text(),
             clock->currentIndex() == 1 ? QStringLiteral("04:04:05 PM") : QStringLiteral("16:04:05"));
    auto *order = page->findChild<QComboBox *>(QStringLiteral("comboBoxDateFormat"));
    auto *separator = page->findChild<QComboBox *>(QStringLiteral("comboBoxDateSeparator"));
    // Order 0 with separator 1 gives year first with '-'.
    order->setCurrentIndex(0);
    separator->setCurrentIndex(1);
    QCOMPARE(dateEdit->text(), QStringLiteral("2026-12-14"));
    // The values themselves are those read.
    QCOMPARE(dateEdit->date(), QDate(2026, 12, 14));
    QCOMPARE(timeEdit->time(), QTime(16, 4, 5));
}

void TestSystemPages::dstDialogModes_data()
{
    QTest::addColumn<QList<int>>("begin"); // year, month, week, day, hour, minute
    QTest::addColumn<QList<int>>("end");
    QTest::addColumn<bool>("byWeek");
    QTest::addColumn<QStringList>("shown"); // month, week, weekday of the begin row
    QTest::addColumn<QList<int>>("storedBegin");
    QTest::addColumn<QList<int>>("storedEnd");
    // Rules that fall back to defaults take the current year, so those expected rows are built
    // from it instead of the stored year.
    const int year = QDate::currentDate().year();
    // All-zero rules open in date mode and are saved as the defaults: begin month 5 day 1, end
    // month 10 day 1.
    QTest::newRow("zero rules open by date")
        << QList<int>{2026, 0, 0, 0, 0, 0} << QList<int>{2026, 0, 0, 0, 0, 0} << false << QStringList{}
        << QList<int>{year, 5, 0, 1, 0, 0} << QList<int>{year, 10, 0, 1, 0, 0};
    // Week 5 with weekday 0 is shown as Last Sunday, and both rules come back unchanged.
    QTest::newRow("last Sundays by week")
        << QList<int>{2026, 3, 5, 0, 2, 0} << QList<int>{2026, 10, 5, 0, 3, 0} << true
        << QStringList{QStringLiteral("March"), QStringLiteral("Last"), QStringLiteral("Sunday")}
        << QList<int>{2026, 3, 5, 0, 2, 0} << QList<int>{2026, 10, 5, 0, 3, 0};
    // Week 7 and weekday 9 lie outside their lists: the begin row shows an empty week and
    // Saturday, and is saved as week 0 day 6. The valid end is kept.
    QTest::newRow("weekday 9 and week 7")
        << QList<int>{2026, 4, 7, 9, 1, 30} << QList<int>{2026, 9, 1, 1, 4, 0} << true
        << QStringList{QStringLiteral("April"), QString(), QStringLiteral("Saturday")}
        << QList<int>{2026, 4, 0, 6, 1, 30} << QList<int>{2026, 9, 1, 1, 4, 0};
    // Day 31 of month 2 does not exist, so only the begin rule falls back to the default.
    QTest::newRow("31 February by date")
        << QList<int>{2026, 2, 0, 31, 0, 0} << QList<int>{2026, 11, 0, 2, 5, 0} << false << QStringList{}
        << QList<int>{year, 5, 0, 1, 0, 0} << QList<int>{2026, 11, 0, 2, 5, 0};
}

void TestSystemPages::dstDialogModes()
{
    QFETCH(QList<int>, begin);
    QFETCH(QList<int>, end);
    QFETCH(bool, byWeek);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, storedBegin);
    QFETCH(QList<int>, storedEnd);
    // The fields are filled in the order year, month, week, day, hour, minute, the same order
    // values reads back.
    auto rule = [](const QList<int> &v) { return PYX_DSTRuleInfo{v[0], v[1], v[2], v[3], v[4], v[5]}; };
    const PYX_DSTRuleInfo b = rule(begin);
    const PYX_DSTRuleInfo e = rule(end);
    CDSTSettingDlg dialog;
    dialog.setDSTRules(&b, &e);
    QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonWeek"))->isChecked(), byWeek);
    if (byWeek) {
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBoxMonthBegin"))->currentText(),
                 shown[0]);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBoxIndexBegin"))->currentText(),
                 shown[1]);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBoxWeekBegin"))->currentText(), shown[2]);
    }
    // The stored rules are read only after onSaveConfig has run.
    dialog.onSaveConfig();
    PYX_DSTRuleInfo outBegin{};
    PYX_DSTRuleInfo outEnd{};
    dialog.getDSTRules(&outBegin, &outEnd);
    auto values = [](const PYX_DSTRuleInfo &r) {
        return QList<int>{r.year, r.month, r.week, r.day, r.hour, r.minute};
    };
    QCOMPARE(values(outBegin), storedBegin);
    QCOMPARE(values(outEnd), storedEnd);
}

void TestSystemPages::dstSettingFollowsTheFlag()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // A failed read with DST on leaves Setting usable, everything else disabled.
    auto *page = openWith(screen, 31, ConfigSystem, systemRecord());
    auto *setting = buttonByText(page, QStringLiteral("Setting"));
    auto *dst = page->findChild<QCheckBox *>(QStringLiteral("checkBoxDST"));
    // The record has DST on, so Setting starts enabled and follows the DST box when it is
    // unticked.
    QVERIFY(setting->isEnabled());
    dst->setChecked(false);
    QVERIFY(!setting->isEnabled());
    screen->onReturnMainPanel();
    // The next system read fails with -3.
    PYXSim_ScriptReply("GetDeviceConfig", ConfigSystem, -3, nullptr, 0, 1);
    open(screen, DevFn::SystemConfig);
    QVERIFY(setting->isEnabled());
    QVERIFY(!dst->isEnabled());
    // Cancel in the dialog still leaves the device's year in both rules.
    WhenShown cancel(QStringLiteral("BoxDialog_CDSTSettingDlg"),
                     [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    qobject_cast<CSystemConfig *>(page)->onBtnDstSetting();
    QVERIFY(cancel.done());
    // record() is read as the page's current PYX_SystemConfigInfo.
    const auto *r = reinterpret_cast<const PYX_SystemConfigInfo *>(page->record());
    QCOMPARE(r->dstBegin.year, r->year);
    QCOMPARE(r->dstEnd.year, r->year);
}

void TestSystemPages::ptzAddressStaysInRange()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), 1);
    auto *page = openWith(screen, 19, ConfigPtz, ptzRecord(1));
    auto *address = page->findChild<QLineEdit *>(QStringLiteral("lineEditAddress"));
    // Typed text is clamped: 300 becomes 255 and -3 becomes 1, while 0 and 42 stay as typed.
    const QList<QPair<QString, QString>> cases = {{QStringLiteral("300"), QStringLiteral("255")},
                                                  {QStringLiteral("-3"), QStringLiteral("1")},
                                                  {QStringLiteral("0"), QStringLiteral("0")},
                                                  {QStringLiteral("42"), QStringLiteral("42")}};
    for (const auto &c : cases) {
        address->setText(c.first);
        QCOMPARE(address->text(), c.second);
    }
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBoxProtocol"))->currentText(),
             QStringLiteral("PELCOP"));
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBoxProtocol485"))->currentText(),
             QStringLiteral("MODBUS"));
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    const auto *p = reinterpret_cast<const PYX_PTZConfigInfo *>(sent.constData());
    // Only the bound channel 1 takes the edited address.
    QCOMPARE(p->ptz[1].address, 42);
    // Other channels' entries go back as read.
    const PYX_PTZConfigInfo read = ptzRecord(1);
    // The 62 entries from 2 through 63 are compared in one block.
    QCOMPARE(std::memcmp(&p->ptz[2], &read.ptz[2], sizeof(PYX_PTZSerialInfo) * 62), 0);
}

void TestSystemPages::hugeCountsStayInTheirSlots()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    // Channel 200 is past the table, and ptzRecord(63) sets the last entry, so the test can see
    // where the page's choice is written.
    bind(screen, deviceId("Lobby DVR"), 200); // beyond the 64 channel entries
    auto ptz = ptzRecord(63);
    // A count of 2^30 still shows only the table's 100 names, and the negative RS-485 count shows
    // none.
    ptz.ptzProtocolCount = 1 << 30;
    ptz.rs485ProtocolCount = -5;
    std::memset(ptz.ptzProtocols, 'A', sizeof(ptz.ptzProtocols)); // slots without a terminator
    std::memset(ptz.ptzProtocols[99], 'B', sizeof(ptz.ptzProtocols[99]));
    auto *page = openWith(screen, 19, ConfigPtz, ptz);
    auto *protocols = page->findChild<QComboBox *>(QStringLiteral("comboBoxProtocol"));
    QCOMPARE(protocols->count(), 100);
    // Item 99 reads exactly 32 'B's, so a name without a terminator is cut at its slot's width
    // rather than running into the next slot.
    QCOMPARE(protocols->itemText(99), QString(32, QLatin1Char('B')));
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("comboBoxProtocol485"))->count(), 0);
    // A chosen name that fills its slot goes back whole, without spilling into the address.
    protocols->setCurrentIndex(99);
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    const auto *p = reinterpret_cast<const PYX_PTZConfigInfo *>(sent.constData());
    // The chosen name lands in entry 63, the last one, for the bound channel 200.
    QCOMPARE(QByteArray(p->ptz[63].protocol, 32), QByteArray(32, 'B'));
    QCOMPARE(p->ptz[63].address, 12);

    auto system = systemRecord();
    // A huge language count and a negative video-standard count, against the same caps.
    system.languageCount = 100000;
    system.videoStandardCount = -1;
    screen->onReturnMainPanel();
    auto *sys = openWith(screen, 31, ConfigSystem, system);
    QCOMPARE(sys->findChild<QComboBox *>(QStringLiteral("comboBoxVideoStandard"))->count(), 0);
    QVERIFY(sys->findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"))->count() <= 32);
}

void TestSystemPages::refusedSaveKeepsTheOperatorOnThePage()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // The UART read fails with -4, so the page holds no good record.
    PYXSim_ScriptReply("GetDeviceConfig", ConfigUart, -4, nullptr, 0, 1);
    auto *page = qobject_cast<CConfigPageBase *>(open(screen, DevFn::UartConfig));
    // The journal is cleared so that only calls made by onOK are searched; -1 below means no
    // SetDeviceConfig was made.
    PYXSim_JournalClear();
    page->onOK();
    settle();
    // Nothing sent after a failed read; the page stays with the reason shown.
    QCOMPARE(PYXSim_JournalFind("SetDeviceConfig", 0), -1);
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(page));
    QVERIFY(page->saveRefused());
    QVERIFY(toastText().contains(QStringLiteral("Nothing was saved")));
    // Cancel still works.
    auto *cancel = buttonByText(page, QStringLiteral("Cancel"));
    QVERIFY(cancel);
    QVERIFY(cancel->isEnabled());
    cancel->click();
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
}

void TestSystemPages::channelModeTable()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // Zero-initialised, so only the counts set below are nonzero.
    PYX_ChannelModeInfo modes{};
    modes.playbackInfo = 1;
    modes.modeCount = 2;
    modes.modes[0].counts[35] = 4; // AHDH local
    modes.modes[0].counts[6] = 4;
    modes.modes[0].counts[38] = 4;
    modes.modes[1].counts[44] = 2; // AHDNH local
    modes.modes[1].counts[3] = 2;  // 1080P network
    modes.modes[1].counts[6] = 8;
    modes.modes[1].counts[38] = 2;
    modes.currentMode = 0;
    auto *page = qobject_cast<CChannelModeConfig *>(openWith(screen, 39, ConfigChannelMode, modes));
    QStandardItemModel *model = page->model();
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titles, (QStringList{QStringLiteral(" "), QStringLiteral("AHDH"), QStringLiteral("AHDNH"),
                                  QStringLiteral(" "), QStringLiteral("1080P")}));
    // Mode 0 has no count in the AHDNH column, so its cell shows ".".
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("."));
    QVERIFY(!model->item(0, 3)->isCheckable()); // the second blank column has no check box
    // currentMode 0 ticks row 0.
    QCOMPARE(model->item(0, 0)->checkState(), Qt::Checked);
    auto *playbackDefault = page->findChild<QLabel *>(QStringLiteral("labelPlaybackDefault"));
    QVERIFY(playbackDefault->isHidden()); // equal maximum and default
    // Clicking any cell of row 1 selects mode 1 and unticks row 0. The playback number then shows
    // 8, the value mode 1 sets at index 6.
    page->onClickedDevicesTable(model->index(1, 4));
    QCOMPARE(model->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(model->item(1, 0)->checkState(), Qt::Checked);
    QVERIFY(!playbackDefault->isHidden());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelPlsybackNum"))->text(), QStringLiteral("8"));
    const QByteArray sent = saved(page, [page] { page->onOK(); });
    // The save sends the newly chosen mode.
    QCOMPARE(reinterpret_cast<const PYX_ChannelModeInfo *>(sent.constData())->currentMode, 1);
}

void TestSystemPages::channelStatusTable()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    PYX_DecoderStatusBlock status{};
    struct Row
    {
        const char *name, *max, *current, *state;
    };
    // "0x0" and "Unknown" appear in both resolution columns, and the states differ in case.
    const Row rows[] = {{"D01", "1080P", "0x0", "Connected"},
                        {"D02", "0x0", "Unknown", "connected"},
                        {"D03", "Unknown", "704x576", "Rebooting"}};
    for (int i = 0; i < 3; ++i) {
        name(status.channels[i].name, rows[i].name);
        name(status.channels[i].maxResolution, rows[i].max);
        name(status.channels[i].curResolution, rows[i].current);
        name(status.channels[i].state, rows[i].state);
    }
    // Slot 3 is left empty, so this named slot 4 lies after it.
    name(status.channels[4].name, "after the end");
    auto *page =
        qobject_cast<CDigitalChannelStatusConfig *>(openWith(screen, 40, ConfigChannelStatus, status));
    QStandardItemModel *model = page->model();
    // Only the first three slots become rows; the named slot after the empty one is not shown.
    QCOMPARE(model->rowCount(), 3);
    // Both "0x0" and "Unknown" show as "UnKnown", while state text keeps its case.
    const QStringList expected[] = {{"D01", "1080P", "UnKnown", "Connected"},
                                    {"D02", "UnKnown", "UnKnown", "connected"},
                                    {"D03", "UnKnown", "704x576", "Rebooting"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(model->item(r, c)->text(), expected[r][c]);
    }
    // A failed read empties the table.
    screen->onReturnMainPanel();
    // A failed read (-3) on reopening leaves the same model with no rows.
    PYXSim_ScriptReply("GetDeviceConfig", ConfigChannelStatus, -3, nullptr, 0, 1);
    open(screen, DevFn::ChannelStatus);
    QCOMPARE(model->rowCount(), 0);
}

void TestSystemPages::moduleVersionText_data()
{
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("text");
    QTest::newRow("seven digits") << 0x1020304 << QStringLiteral("V1.2.3.4");
    QTest::newRow("eight digits") << 0x10203040 << QStringLiteral("V10.20.30.40");
    // Byte 0x0a has a non-decimal digit, so that part shows 0.
    QTest::newRow("a part that is not decimal") << 0x102030a << QStringLiteral("V1.2.3.0");
    // Missing high bytes show as 0: 0x304 gives V0.0.3.4.
    QTest::newRow("few digits") << 0x304 << QStringLiteral("V0.0.3.4");
}

void TestSystemPages::moduleVersionText()
{
    QFETCH(int, packed);
    QFETCH(QString, text);
    QCOMPARE(CSystemVersion::moduleVersionText(packed), text);
}

QTEST_MAIN(TestSystemPages)
#include "tst_systempages.moc"
