// The linkage controls, once as a table over the pages that carry them: delay limits
// and their messages, item texts after Enable and PTZ edits, flag bytes, and a served
// record of noise that comes back identical outside the fields edited.
#include "tests/devconfig/alarmfixture.h"

#include "devconfig/framework/calarmlinkpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstddef>

namespace {

// One row of the table: the function to open, the detection tab (used only for the video-detection
// function), the id whose read is answered, and the byte offset of the linkage block inside that
// record, so tests can read and patch the block in raw bytes.
struct Member
{
    int function;
    int tab;
    int configId;
    int blockOffset;
};

// Header counts: channels 2 + 2, three alarm outputs, every row offered.
void detectHeader(PYX_DetectHeader &h)
{
    // The first six header bytes become 1 before the counts are written; the counts then replace
    // noise, so the page lists 2 + 2 = 4 record and PTZ channels, which the item-count checks
    // expect.
    std::memset(&h, 1, 6);
    h.channelCountA = 2;
    h.channelCountB = 2;
    h.alarmOutCount = 3;
}

// Builds a noise record with a fixed seed per id, so every run serves the same bytes; the default
// case serves ConfigAlarmInput, the only other id in the table.
QByteArray servedRecord(int configId)
{
    switch (configId) {
    case ConfigMotionDetect: {
        auto r = AlarmFixture::noise<PYX_MotionDetectConfig>(47);
        detectHeader(r.header);
        r.humanoidDetect = 0; // the recorder has no humanoid detection: the box saves 0
        AlarmFixture::usable(r.alarmLink);
        return AlarmFixture::bytes(r);
    }
    case ConfigBlindDetect: {
        auto r = AlarmFixture::noise<PYX_BlindDetectConfig>(48);
        detectHeader(r.header);
        AlarmFixture::usable(r.alarmLink);
        return AlarmFixture::bytes(r);
    }
    case ConfigVideoLoss: {
        auto r = AlarmFixture::noise<PYX_VideoLossConfig>(49);
        detectHeader(r.header);
        AlarmFixture::usable(r.alarmLink);
        return AlarmFixture::bytes(r);
    }
    default: {
        auto r = AlarmFixture::noise<PYX_AlarmInInfo>(50);
        // The first twelve bytes become 1, then the four counts below are set, giving the same
        // four channels and three outputs as the detection header.
        std::memset(&r, 1, 12);
        r.localAlarmInCount = 4;
        r.analogChannelCount = 2;
        r.digitalChannelCount = 2;
        r.alarmOutCount = 3;
        AlarmFixture::usable(r.localAlarmIn.link);
        return AlarmFixture::bytes(r);
    }
    }
}

// Rows are in the order of the names in members(); the alarm-input offset adds the entry's
// position in the info to the link's position in the entry.
const Member kMembers[] = {
    {AlarmFixture::FunctionVideoDetect, 0, ConfigMotionDetect,
     int(offsetof(PYX_MotionDetectConfig, alarmLink))},
    {AlarmFixture::FunctionVideoDetect, 1, ConfigBlindDetect,
     int(offsetof(PYX_BlindDetectConfig, alarmLink))},
    {AlarmFixture::FunctionVideoDetect, 2, ConfigVideoLoss, int(offsetof(PYX_VideoLossConfig, alarmLink))},
    {AlarmFixture::FunctionAlarmInput, 0, ConfigAlarmInput,
     int(offsetof(PYX_AlarmInInfo, localAlarmIn) + offsetof(PYX_AlarmInEntry, link))},
};

} // namespace

// Lets QTest::addColumn<Member> and QFETCH carry the struct as test data.
Q_DECLARE_METATYPE(Member)

class TestAlarmLinkEditor : public QObject, public AlarmFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    // The three tests share one data table, so each runs once per page that carries the linkage
    // controls.
    void editsComeBackOnlyWhereMade_data() { members(); }
    void editsComeBackOnlyWhereMade();
    void delayLimits_data() { members(); }
    void delayLimits();
    void hiddenAlarmOutDelayStillChecked_data() { members(); }
    void hiddenAlarmOutDelayStillChecked();

private:
    // Row names pair up with kMembers by index, and the bound of 4 matches the array's size.
    static void members()
    {
        QTest::addColumn<Member>("member");
        const char *names[] = {"motion", "camera masking", "video loss", "alarm input"};
        for (int i = 0; i < 4; ++i)
            QTest::newRow(names[i]) << kMembers[i];
    }

    // Each call starts from a fresh screen with one bound device; detection pages open by tab
    // index, others by function; a page of another class comes back null, caught by QVERIFY(page).
    CAlarmLinkPage *openMember(const Member &m, const QByteArray &record)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bindReady(screen, deviceId("Lobby DVR"), 0);
        CConfigPageBase *page = m.function == FunctionVideoDetect
                                    ? openDetect(screen, m.tab, m.configId, record)
                                    : openPage(screen, m.function, m.configId, record);
        return qobject_cast<CAlarmLinkPage *>(page);
    }
};

void TestAlarmLinkEditor::editsComeBackOnlyWhereMade()
{
    QFETCH(Member, member);
    const QByteArray served = servedRecord(member.configId);
    CAlarmLinkPage *page = openMember(member, served);
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    // The page's copy equals the served bytes before any edit, so the final comparison isolates
    // the edits.
    QCOMPARE(QByteArray(page->record(), page->recordSize()), served);
    const auto *block = reinterpret_cast<const PYX_AlarmLinkInfo *>(served.constData() + member.blockOffset);
    // Precondition: the third channel is off in the served noise, so enabling it is a real change.
    QCOMPARE(int(block->recordChannels[2]), 0);

    // Enable on the third record channel: only its text and mark change.
    auto *records = page->findChild<QComboBox *>(QStringLiteral("comboBoxRecordChannel"));
    auto *recordOn = page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnableRecord"));
    QCOMPARE(records->count(), 4);
    records->setCurrentIndex(2);
    QCOMPARE(recordOn->isChecked(), block->recordChannels[2] != 0);
    const QString other = records->itemText(3);
    // Unchecking first makes the check below a transition whatever state the box was in.
    recordOn->setChecked(false);
    recordOn->setChecked(true);
    QCOMPARE(records->itemText(2), QStringLiteral("Channel3 Enable"));
    // Only the selected item's text is rewritten; the neighbour keeps its text.
    QCOMPARE(records->itemText(3), other);

    // Channel 2 gets "Preset" 7; "None" afterwards keeps the number in the item.
    auto *ptz = page->findChild<QComboBox *>(QStringLiteral("comboBoxPTZActivitionChannel"));
    auto *action = page->findChild<QComboBox *>(QStringLiteral("comboBoxPTZActionOpr"));
    auto *number = page->findChild<QLineEdit *>(QStringLiteral("lineEditPTZActivitionParam"));
    QCOMPARE(ptz->count(), 4);
    // Item 1 is Channel2; action item 1 shows as "Preset" and reveals the number edit.
    ptz->setCurrentIndex(1);
    action->setCurrentIndex(1);
    QVERIFY(!number->isHidden());
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("7"));
    QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-Preset-7"));
    // Action 0 ("None") hides the edit but keeps 7, which returns when action 2 ("Cruise") is
    // picked.
    action->setCurrentIndex(0);
    QVERIFY(number->isHidden());
    QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-None"));
    action->setCurrentIndex(2);
    QCOMPARE(ptz->itemText(1), QStringLiteral("Channel2-Cruise-7"));

    // Buzzer on.
    page->findChild<QComboBox *>(QStringLiteral("comboBoxBuzzer"))->setCurrentIndex(1);

    // saved() catches the bytes passed with saveConfig while the save runs; an empty result means
    // nothing was sent.
    const QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    QCOMPARE(sent.size(), served.size());
    QByteArray expected = served;
    auto *e = reinterpret_cast<PYX_AlarmLinkInfo *>(expected.data() + member.blockOffset);
    // The record set changed, so it is written whole: 0 or 1 per listed channel, 0 past them.
    for (int i = 0; i < 128; ++i)
        e->recordChannels[i] = i < 4 ? (i == 2 || block->recordChannels[i] != 0 ? 1 : 0) : 0;
    // Expected result: channel flags written whole, then the enable, PTZ slot, PTZ enable and
    // buzzer; every other byte must still be the served noise.
    e->recordEnable = 1;
    // Channel 2's slot ends as {2, 7}: the last action picked (index 2) and the typed 7; the None
    // step in between leaves no trace.
    e->ptzLinks[1] = PYX_PtzLink{2, 7};
    e->ptzEnable = 1;
    e->buzzer = 1;
    // The message gives the first differing byte both absolute and relative to the block.
    const QList<int> wrong = differences(sent, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("first differing byte %1 (block %2)")
                                             .arg(wrong.value(0))
                                             .arg(wrong.value(0) - member.blockOffset)));
}

void TestAlarmLinkEditor::delayLimits()
{
    QFETCH(Member, member);
    QByteArray served = servedRecord(member.configId);
    CAlarmLinkPage *page = openMember(member, served);
    QVERIFY(page);
    auto *alarmOut = page->findChild<QLineEdit *>(QStringLiteral("lineEditAlarmOutDelay"));
    auto *record = page->findChild<QLineEdit *>(QStringLiteral("lineEditRecordDelay"));
    const QString moreOut = QStringLiteral("The time of alarmout delay must be more than the 10!");
    const QString lessOut = QStringLiteral("The time of alarmout delay must be less than the 3000!");
    const QString moreRecord = QStringLiteral("The time of record delay must be more than the 10!");
    const QString lessRecord = QStringLiteral("The time of record delay must be less than the 300!");
    // A null message means the save must go out with both values.
    struct Case
    {
        const char *alarmOut;
        const char *record;
        QString message; // empty: sent
    };
    // Limits are 10..3000 for alarm-out delay and 10..300 for record delay, endpoints accepted; an
    // empty edit counts as too small, and with both out of range only the alarm-out message shows,
    // so that check comes first.
    const Case cases[] = {
        {"9", "30", moreOut},    {"3001", "30", lessOut},    {"", "30", moreOut},
        {"60", "9", moreRecord}, {"60", "301", lessRecord},  {"9", "301", moreOut},
        {"10", "10", QString()}, {"3000", "300", QString()},
    };
    for (const Case &c : cases) {
        // Cleared so toastText() shows only this save's message.
        toast()->clear();
        alarmOut->setText(QLatin1String(c.alarmOut));
        record->setText(QLatin1String(c.record));
        // Snapshot taken after the typing, to prove a refused save leaves the page's record
        // untouched.
        const QByteArray before(page->record(), page->recordSize());
        const QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
        const QString context =
            QStringLiteral("%1 / %2").arg(QLatin1String(c.alarmOut), QLatin1String(c.record));
        if (c.message.isEmpty()) {
            QVERIFY2(!sent.isEmpty(), qPrintable(context));
            const auto *b =
                reinterpret_cast<const PYX_AlarmLinkInfo *>(sent.constData() + member.blockOffset);
            // The sent block holds the typed numbers, e.g. "3000" and "300" at the upper bounds.
            QCOMPARE(b->alarmOutDelay, QByteArray(c.alarmOut).toInt());
            QCOMPARE(b->recordDelay, QByteArray(c.record).toInt());
            // Lets events from the sent save run before the next case starts.
            settle(300);
        } else {
            QVERIFY2(sent.isEmpty(), qPrintable(context));
            QCOMPARE(toastText(), c.message);
            // Besides sending nothing, the page reports the save as refused.
            QVERIFY(page->saveRefused());
            // A refused save leaves the record as it was.
            QCOMPARE(QByteArray(page->record(), page->recordSize()), before);
        }
    }
}

// A device without alarm outputs hides the row; the delay its edit holds must still lie in
// 10..3000 (5 is refused, 10 goes out).
void TestAlarmLinkEditor::hiddenAlarmOutDelayStillChecked()
{
    QFETCH(Member, member);
    QByteArray served = servedRecord(member.configId);
    // The alarm-output count: in the detection header, or in the alarm-input record.
    const int countAt =
        member.configId == ConfigAlarmInput ? int(offsetof(PYX_AlarmInInfo, alarmOutCount)) : 16;
    // Zeroing the four-byte alarm-output count makes the device report no outputs, which hides the
    // alarm-out delay row.
    std::memset(served.data() + countAt, 0, 4);
    CAlarmLinkPage *page = openMember(member, served);
    QVERIFY(page);
    auto *alarmOut = page->findChild<QLineEdit *>(QStringLiteral("lineEditAlarmOutDelay"));
    QVERIFY(alarmOut->isHidden());
    page->findChild<QLineEdit *>(QStringLiteral("lineEditRecordDelay"))->setText(QStringLiteral("30"));
    // 5 is below the lower bound of 10, so the save below must be refused although the edit is
    // hidden.
    alarmOut->setText(QStringLiteral("5"));
    toast()->clear();
    QVERIFY(saved(page, [page] { page->onSaveConfig(); }).isEmpty());
    QCOMPARE(toastText(), QStringLiteral("The time of alarmout delay must be more than the 10!"));
    alarmOut->setText(QStringLiteral("10"));
    const QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    QVERIFY(!sent.isEmpty());
    const auto *b = reinterpret_cast<const PYX_AlarmLinkInfo *>(sent.constData() + member.blockOffset);
    // With the value at the bound the save goes out carrying it.
    QCOMPARE(b->alarmOutDelay, 10);
    settle(300);
}

// Builds the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestAlarmLinkEditor)
#include "tst_alarmlinkeditor.moc"
