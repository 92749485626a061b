// The recording and snapshot schedule pages: the week-section grid (days shown, stored,
// copied and checked), the pages' own fields and checks, and what a save sends.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/crecordconfig.h"
#include "devconfig/media/csnapconfig.h"
#include "devconfig/media/cweeksectiongrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

// These are the function numbers passed to open and openWith to reach the recording page and the
// snapshot page.
constexpr int kRecordFunction = 29;
constexpr int kSnapFunction = 30;

// A recording record of noise with sane fields: every day the same sections.
std::unique_ptr<PYX_RecordConfig> recordRecord()
{
    // The seeded noise stays in every field not set here, so a byte comparison catches any field
    // the page rewrites.
    auto r = MediaFixture::noise<PYX_RecordConfig>(37);
    r->showAlarm = 1;
    r->showSD = 1;
    r->showUSB = 1;
    r->preRecord = 10;
    r->redundancy = 1;
    r->recordLength = 45;
    r->recordMode = 2;
    r->usbRecord = 0;
    r->sdRecord = 1;
    for (int d = 0; d < 7; ++d) {
        for (int s = 0; s < 6; ++s) {
            PYX_TimeSectionInfo &t = r->sections[d][s];
            // Field order is enable, begin hour, begin minute, the seconds field, end hour, end
            // minute, and a trailing field. Section s runs from 2s:00 to (2s+1):30; for example,
            // section 1 runs from 2:00 to 3:30, which row 2 shows.
            t = {1, 2 * s, 0, 7, 2 * s + 1, 30, 9};
            r->sectionTypes[d][s] = 0;
        }
        // Section 0 of every day is replaced by 8:00 to 24:00. Its type bits 1 and 4 are the ones
        // the General and Detect boxes show, and bit 2 (Alarm) stays clear.
        r->sections[d][0] = {1, 8, 0, 0, 24, 0, 0};
        r->sectionTypes[d][0] = 1 | 4;
    }
    return r;
}

} // namespace

class TestRecordConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void identicalDaysShowAllDays_data();
    void identicalDaysShowAllDays();
    void endOfDayGoesBackAsItCame();
    void daySwitchesStoreTheLeftDay();
    void allDaysCopiesIntoEveryDay();
    void checksRefuseAndSendNothing_data();
    void checksRefuseAndSendNothing();
    void unknownModeChecksNoButton();
    void offeredBoxesFollowEveryReply();
    void preSnapCountStaysInRange_data();
    void preSnapCountStaysInRange();
    void refusedRecordLengthToast();

private:
    // openWith serves the bytes as the ConfigRecord reply. The result is null when the page opened
    // is not a CRecordConfig.
    CRecordConfig *openRecord(CDeviceConfigWidget *screen, const PYX_RecordConfig &r)
    {
        return qobject_cast<CRecordConfig *>(openWith(screen, kRecordFunction, ConfigRecord, bytes(r)));
    }
    // A new screen is made on each call, bound to channel 0 of the single device.
    CDeviceConfigWidget *lobby()
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), 0);
        return screen;
    }
    // Rows are numbered 1 to 6 and show sections 0 to 5. The object name is built from the kind,
    // for example "timeEditBeginTime1".
    static QTimeEdit *edit(QWidget *page, const char *kind, int row)
    {
        return page->findChild<QTimeEdit *>(
            QStringLiteral("timeEdit%1Time%2").arg(QLatin1String(kind)).arg(row));
    }
};

void TestRecordConfig::identicalDaysShowAllDays_data()
{
    // A field index counts 32-bit integers into section 0 of day 3.
    QTest::addColumn<int>("field"); // int index inside Wednesday's first section, or -1
    QTest::addColumn<int>("maskBits");
    QTest::addColumn<bool>("allDays");
    QTest::newRow("seven equal days") << -1 << 0 << true;
    QTest::newRow("an enable field differs") << 0 << 0 << false;
    QTest::newRow("a seconds field differs") << 3 << 0 << false;
    // Bit 8 matches no checkbox, yet it still makes day 3 differ, so the whole type value counts
    // toward "all days equal".
    QTest::newRow("an unused mask bit differs") << -1 << 8 << false;
}

void TestRecordConfig::identicalDaysShowAllDays()
{
    QFETCH(int, field);
    QFETCH(int, maskBits);
    QFETCH(bool, allDays);
    auto r = recordRecord();
    if (field >= 0)
        reinterpret_cast<int32_t *>(&r->sections[3][0])[field] += 1;
    r->sectionTypes[3][0] |= maskBits;
    CRecordConfig *page = openRecord(lobby(), *r);
    auto *week = child<QComboBox>(page, "comboBoxWeek");
    // The selector holds seven days plus "All days" at index 7. Any difference between days falls
    // back to today's index.
    QCOMPARE(week->count(), 8);
    QCOMPARE(week->currentIndex(), allDays ? 7 : CWeekSectionGrid::today());
    // The rows show today's sections either way.
    QCOMPARE(edit(page, "Begin", 1)->time(), QTime(8, 0));
    QCOMPARE(edit(page, "End", 2)->time(), QTime(3, 30));
    QVERIFY(child<QCheckBox>(page, "checkBoxGeneral1")->isChecked());
    QVERIFY(child<QCheckBox>(page, "checkBoxDetect1")->isChecked());
    QVERIFY(!child<QCheckBox>(page, "checkBoxAlarm1")->isChecked());
    // The record holds six sections per day, but rows 5 and 6 are hidden.
    QVERIFY(child<QLabel>(page, "labelTimeSection5")->isHidden());
    QVERIFY(edit(page, "Begin", 6)->isHidden());
}

void TestRecordConfig::endOfDayGoesBackAsItCame()
{
    // 24:00 shows as 23:59. Unedited, it goes back as 24:00 and a real 23:59 as 23:59,
    // with one day shown and with "All days".
    auto equalDays = recordRecord();
    auto oneOdd = recordRecord();
    // Day 2 gets a real 23:59 end in section 1, so the days differ. Selecting index 2 below shows
    // that day.
    oneOdd->sections[2][1] = {1, 20, 0, 0, 23, 59, 0};
    for (const PYX_RecordConfig *r : {equalDays.get(), oneOdd.get()}) {
        CRecordConfig *page = openRecord(lobby(), *r);
        auto *week = child<QComboBox>(page, "comboBoxWeek");
        // A stored 24:00 shows as 23:59 in row 1.
        QCOMPARE(edit(page, "End", 1)->time(), QTime(23, 59));
        if (r == oneOdd.get())
            week->setCurrentIndex(2);
        const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
        QCOMPARE(sent.size(), 1);
        // -1 means no byte differs: the save is identical to what was served.
        QCOMPARE(firstDifference(sent.first(), bytes(*r)), -1);
    }
    // Edited to 23:59 under "All days", a section ends the day on every day.
    CRecordConfig *page = openRecord(lobby(), *equalDays);
    // Row 2 is section 1, originally ending at 3:30. Set to 23:59 under "All days", it is saved as
    // 24:00 on every day, and the trailing field keeps its served value.
    edit(page, "End", 2)->setTime(QTime(23, 59));
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    const auto *back = reinterpret_cast<const PYX_RecordConfig *>(sent.first().constData());
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(back->sections[d][1].endHour, 24);
        QCOMPARE(back->sections[d][1].endMinute, 0);
        QCOMPARE(back->sections[d][1].endReserved, equalDays->sections[d][1].endReserved);
    }
}

void TestRecordConfig::daySwitchesStoreTheLeftDay()
{
    auto r = recordRecord();
    // Clearing one enable field makes the days differ, so the page opens on today and not on "All
    // days".
    r->sections[6][5].enable = 0; // the days differ: today is shown
    CRecordConfig *page = openRecord(lobby(), *r);
    auto *week = child<QComboBox>(page, "comboBoxWeek");
    week->setCurrentIndex(1);
    edit(page, "Begin", 2)->setTime(QTime(2, 15));
    child<QCheckBox>(page, "checkBoxAlarm2")->setChecked(true);
    week->setCurrentIndex(2);
    edit(page, "Begin", 2)->setTime(QTime(2, 45));
    // Coming back to day 1 must restore both the time and the checkbox entered there. Each switch
    // therefore stores the day being left before the next day is shown.
    week->setCurrentIndex(1);
    QCOMPARE(edit(page, "Begin", 2)->time(), QTime(2, 15));
    QVERIFY(child<QCheckBox>(page, "checkBoxAlarm2")->isChecked());
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    const auto *back = reinterpret_cast<const PYX_RecordConfig *>(sent.first().constData());
    QCOMPARE(back->sections[1][1].beginMinute, 15);
    QCOMPARE(back->sections[2][1].beginMinute, 45);
    // Alarm adds bit 2 to day 1's row 2 type. Day 2's type stays as served.
    QCOMPARE(back->sectionTypes[1][1], r->sectionTypes[1][1] | 2);
    QCOMPARE(back->sectionTypes[2][1], r->sectionTypes[2][1]);
}

void TestRecordConfig::allDaysCopiesIntoEveryDay()
{
    auto r = recordRecord();
    CRecordConfig *page = openRecord(lobby(), *r);
    auto *week = child<QComboBox>(page, "comboBoxWeek");
    QCOMPARE(week->currentIndex(), 7);
    edit(page, "Begin", 3)->setTime(QTime(4, 5));
    // Leaving "All days" for day 5 copies the edited row into all seven days before the switch.
    week->setCurrentIndex(5);
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    const auto *back = reinterpret_cast<const PYX_RecordConfig *>(sent.first().constData());
    for (int d = 0; d < 7; ++d)
        QCOMPARE(back->sections[d][2].beginMinute, 5);
}

void TestRecordConfig::checksRefuseAndSendNothing_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("length");
    // The mode is an index into the buttons array used in the test below.
    QTest::addColumn<int>("mode"); // the clicked mode button: 2 auto, 1 manual, 0 close
    QTest::addColumn<QString>("toast");
    const QString order = QStringLiteral("begin time bigger than or equal to the end time");
    QTest::newRow("record length empty")
        << kRecordFunction << QString() << 2 << QStringLiteral("record length can't empty");
    QTest::newRow("record length 0") << kRecordFunction << QStringLiteral("0") << 2
                                     << QStringLiteral("record length can't equal zero");
    // Row 6 is hidden, but its General box is checked with 10:00 to 9:00. In Auto this is refused
    // with the order toast; in Manual the same data is sent.
    QTest::newRow("hidden row 6 reversed, auto") << kRecordFunction << QStringLiteral("120") << 2 << order;
    QTest::newRow("hidden row 6 reversed, manual")
        << kRecordFunction << QStringLiteral("120") << 1 << QString();
    QTest::newRow("snapshots, hidden row 6 reversed, auto") << kSnapFunction << QString() << 2 << order;
    // Snapshots in Closed mode skip the time check and send.
    QTest::newRow("snapshots, closed") << kSnapFunction << QString() << 0 << QString();
}

void TestRecordConfig::checksRefuseAndSendNothing()
{
    QFETCH(int, function);
    QFETCH(QString, length);
    QFETCH(int, mode);
    QFETCH(QString, toast);
    CDeviceConfigWidget *screen = lobby();
    CConfigPageBase *page;
    // Only the recording page is opened through openRecord. The snapshot page has no record length
    // field and is opened with its own record, already in Auto mode.
    if (function == kRecordFunction) {
        page = openRecord(screen, *recordRecord());
    } else {
        auto snap = noise<PYX_SnapConfig>(38);
        snap->preSnapCount = 2;
        snap->snapMode = 2;
        page = openWith(screen, function, ConfigSnap, bytes(*snap));
    }
    QVERIFY(page);
    if (function == kRecordFunction)
        child<QLineEdit>(page, "lineEditRecordLen")->setText(length);
    // Row 6 cannot be seen, yet it is checked.
    child<QCheckBox>(page, "checkBoxGeneral6")->setChecked(true);
    edit(page, "Begin", 6)->setTime(QTime(10, 0));
    edit(page, "End", 6)->setTime(QTime(9, 0));
    const char *const buttons[] = {"radioButtonClosed", "radioButtonManual", "radioButtonAuto"};
    child<QRadioButton>(page, buttons[mode])->click();
    // The toast is cleared, so toastText reports only what onOK produced.
    MainWindowFixture::toast()->clear();
    const QList<QByteArray> sent = sends(page, [page] { page->onOK(); });
    // An accepted OK sends once and returns to the main panel. A refusal shows the toast, sends
    // nothing and keeps the page on top.
    if (toast.isEmpty()) {
        QCOMPARE(sent.size(), 1);
        QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
    } else {
        QCOMPARE(toastText(), toast);
        QVERIFY(sent.isEmpty());
        QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(page));
    }
}

void TestRecordConfig::unknownModeChecksNoButton()
{
    auto r = recordRecord();
    // Mode 3 matches none of the three buttons.
    r->recordMode = 3;
    CRecordConfig *page = openRecord(lobby(), *r);
    for (const char *name : {"radioButtonAuto", "radioButtonManual", "radioButtonClosed"})
        QVERIFY(!child<QRadioButton>(page, name)->isChecked());
    QVERIFY(edit(page, "Begin", 1)->isEnabled());
    // No time check outside "Auto", and the mode goes back as it came.
    edit(page, "Begin", 1)->setTime(QTime(23, 0));
    edit(page, "End", 1)->setTime(QTime(1, 0));
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    QCOMPARE(reinterpret_cast<const PYX_RecordConfig *>(sent.first().constData())->recordMode, 3);
    // A click writes the mode at once and disables the grid with its selector.
    child<QRadioButton>(page, "radioButtonManual")->click();
    QVERIFY(!child<QComboBox>(page, "comboBoxWeek")->isEnabled());
    QVERIFY(!edit(page, "End", 1)->isEnabled());
    QCOMPARE(reinterpret_cast<const PYX_RecordConfig *>(page->record())->recordMode, 1);
}

void TestRecordConfig::offeredBoxesFollowEveryReply()
{
    CDeviceConfigWidget *screen = lobby();
    auto r = recordRecord();
    // Alarm and SD are not offered here, so their label and boxes are hidden while the USB box
    // stays visible.
    r->showAlarm = 0;
    r->showSD = 0;
    CRecordConfig *page = openRecord(screen, *r);
    QVERIFY(child<QLabel>(page, "labelAlarm")->isHidden());
    QVERIFY(child<QCheckBox>(page, "checkBoxAlarm3")->isHidden());
    QVERIFY(child<QCheckBox>(page, "checkBoxEnableSD")->isHidden());
    QVERIFY(!child<QCheckBox>(page, "checkBoxEnableUSB")->isHidden());
    screen->onReturnMainPanel();
    // Reopening with both offers on shows them again, so visibility follows each reply and not the
    // previous one.
    page = openRecord(screen, *recordRecord());
    QVERIFY(!child<QLabel>(page, "labelAlarm")->isHidden());
    QVERIFY(!child<QCheckBox>(page, "checkBoxAlarm3")->isHidden());
    QVERIFY(!child<QCheckBox>(page, "checkBoxEnableSD")->isHidden());
    QVERIFY(child<QCheckBox>(page, "checkBoxAlarm5")->isHidden()); // rows 5 and 6 stay hidden
}

void TestRecordConfig::preSnapCountStaysInRange_data()
{
    QTest::addColumn<int>("stored");
    // A null string means nothing is typed. An empty string empties the field, which isNull tells
    // apart.
    QTest::addColumn<QString>("typed"); // replaces the text after the fill, when not null
    QTest::addColumn<QString>("shown");
    // A count the device sent, left untouched, is shown and goes back as it came.
    QTest::newRow("0 from the device") << 0 << QString() << QStringLiteral("0");
    QTest::newRow("negative from the device") << -4 << QString() << QStringLiteral("-4");
    QTest::newRow("7 from the device") << 7 << QString() << QStringLiteral("7");
    QTest::newRow("2 kept") << 2 << QString() << QStringLiteral("2");
    // Emptying the field or typing 0 turns the value into 1. Counts that came from the device are
    // left as they are, even 0 or negative ones.
    QTest::newRow("field emptied") << 2 << QStringLiteral("") << QStringLiteral("1");
    QTest::newRow("field set to 0") << 2 << QStringLiteral("0") << QStringLiteral("1");
}

void TestRecordConfig::preSnapCountStaysInRange()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto snap = noise<PYX_SnapConfig>(38);
    snap->preSnapCount = stored;
    // With snapMode 1, the snapshot label and its settings button are hidden.
    snap->snapMode = 1;
    CConfigPageBase *page = openWith(lobby(), kSnapFunction, ConfigSnap, bytes(*snap));
    auto *count = child<QLineEdit>(page, "lineEditPreRecord");
    if (!typed.isNull())
        count->setText(typed);
    QCOMPARE(count->text(), shown);
    QVERIFY(child<QWidget>(page, "labelSnap")->isHidden());
    QVERIFY(child<QWidget>(page, "toolButtonSnapSetting")->isHidden());
    const QList<QByteArray> sent = sends(page, [page] { page->onApply(); });
    QCOMPARE(sent.size(), 1);
    const auto *back = reinterpret_cast<const PYX_SnapConfig *>(sent.first().constData());
    // The sent count equals the number shown, and a neighbouring reserved field keeps its served
    // value.
    QCOMPARE(back->preSnapCount, shown.toInt());
    QCOMPARE(back->reserved4, snap->reserved4);
}

void TestRecordConfig::refusedRecordLengthToast()
{
    // The device's -40 for a record length has its own toast; the page stays usable.
    CRecordConfig *page = openRecord(lobby(), *recordRecord());
    // The next SetDeviceConfig reply for ConfigRecord is scripted to return -40. The expected
    // toast is compared exactly, double space included.
    PYXSim_ScriptReply("SetDeviceConfig", ConfigRecord, -40, nullptr, 0, 1);
    page->onApply();
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral("this time  must be greater than 0 seconds"));
    // A second apply on the same page with a success reply shows the success toast, so the refusal
    // left the page able to save again.
    PYXSim_ScriptReply("SetDeviceConfig", ConfigRecord, 1, nullptr, 0, 1);
    page->onApply();
    settle(1000);
    QCOMPARE(toastText(), QStringLiteral("Record Config Save Config Success"));
}

QTEST_MAIN(TestRecordConfig)
#include "tst_recordconfig.moc"
