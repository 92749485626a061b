// The digital channel page of a recorder with its remote channel dialog and Net Set
// dialog: what a channel shows, what a save sends, the list edits, the searches through
// the recorder and an address change of a found camera.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/cdigitalchannelconfig.h"
#include "devconfig/system/cremotechanneldlg.h"
#include "devconfig/system/cremotenetsetdlg.h"
#include "widgets/cmyipaddredit.h"

#include <pyxclient/PYXRecords.h>
#include <pyxclient/PYXSim.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

using Record = PYX_DigitalChannelConfig;

// Zero-fills the whole slot and copies at most N - 1 characters, so the last byte stays 0 and the
// text is always terminated; a 200-character text in a 64-byte slot keeps 63.
template <size_t N>
void put(char (&slot)[N], const char *text)
{
    std::memset(slot, 0, N);
    std::strncpy(slot, text, N - 1);
}

// Reads up to the first zero byte, or the whole slot if it holds none, so a full slot is never
// read past.
template <size_t N>
QByteArray text(const char (&slot)[N])
{
    return QByteArray(slot, static_cast<int>(strnlen(slot, N)));
}

// A remote configuration with user admin and port 34567; every field not set here is zero.
PYX_DigitalNetConfig netConfig(const char *name, const char *address, int type = 0)
{
    PYX_DigitalNetConfig c{};
    put(c.name, name);
    put(c.address, address);
    put(c.user, "admin");
    c.port = 34567;
    c.deviceType = type;
    return c;
}

// A recorder's record: n channels from channel number first, channel k with `configs[k]`
// remote configurations named "k.s".
std::unique_ptr<Record> recorder(int n, int first = 0, int configs = 3)
{
    // Every byte of the record starts at zero before the fields below are set.
    auto r = std::make_unique<Record>();
    std::memset(r.get(), 0, sizeof(Record));
    r->channelCount = n;
    r->firstChannel = first;
    r->headerFlags[3] = 1;
    // Decode values 10 to 70; choosing index 5 of the decode box saves decodeValues[5], that is
    // 60.
    const uint32_t decode[7] = {10, 20, 30, 40, 50, 60, 70};
    std::memcpy(r->decodeValues, decode, sizeof(decode));
    // All 64 channel slots are enabled with a 30-second tour, but only channels below n get
    // configurations.
    for (int k = 0; k < 64; ++k) {
        PYX_DigitalChannelInfo &ch = r->channels[k];
        ch.enabled = 1;
        ch.tourSeconds = 30;
        for (int s = 0; s < configs && k < n; ++s) {
            const QByteArray name = QByteArray::number(k) + '.' + QByteArray::number(s);
            const QByteArray address = "192.0.2." + QByteArray::number(100 + s);
            ch.configs[s] = netConfig(name.constData(), address.constData());
        }
        // currentConfig counts from 1: 1 picks the first configuration and 0 picks none, which is
        // what a channel without configurations gets.
        ch.currentConfig = k < n && configs > 0 ? 1 : 0;
        r->channelDecode[k] = 30;
    }
    return r;
}

// The record's raw bytes, for whole-record comparison with what a save sent.
QByteArray bytes(const Record &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof(r));
}

} // namespace

// Tests of the digital channel page and its two dialogs, driven by the simulated library. Pages
// are opened through a fresh screen bound to Yard NVR, with a record put into the simulator first;
// saves are read back from the journal.
class TestDigitalChannel : public QObject, public DevConfigFixture
{
    Q_OBJECT

    CDeviceConfigWidget *m_screen = nullptr;
    // Login id of Yard NVR from the latest openPage; setUpDialog passes it to the dialog.
    long m_nvr = 0;

    // Digital Channel of Yard NVR with the record given as the recorder's own.
    CDigitalChannelConfig *openPage(const Record *record = nullptr, int channel = -1)
    {
        // A fresh screen each time, so no page state carries over between tests.
        m_screen = freshScreen({QStringLiteral("Yard NVR")});
        m_nvr = deviceId("Yard NVR");
        // The record is put into the simulator before binding, so the page reads it when opened;
        // if the simulator refuses it, null is returned and each test's QVERIFY(page) fails.
        if (record
            && PYXSim_PutDeviceConfig("Yard NVR", -1, ConfigDigitalChannel, record, sizeof(Record)) != 1)
            return nullptr;
        // A channel of -1 binds the whole device, as the first data row shows by opening on All.
        bind(m_screen, m_nvr, channel);
        return qobject_cast<CDigitalChannelConfig *>(open(m_screen, 38));
    }

    // The record of the latest SetDeviceConfig of an id, as the library received it.
    static QByteArray lastSent(int configId)
    {
        // Walks every SetDeviceConfig entry and keeps the last one whose line carries the id, for
        // example ", 38, ptr" for id 38; returns an empty array when none does.
        QByteArray found;
        const QByteArray needle = ", " + QByteArray::number(configId) + ", ptr";
        char line[512];
        for (int i = PYXSim_JournalFind("SetDeviceConfig", 0); i >= 0;
             i = PYXSim_JournalFind("SetDeviceConfig", i + 1)) {
            PYXSim_JournalGet(i, line, sizeof(line));
            if (!QByteArray(line).contains(needle))
                continue;
            // The first call, with no buffer, gives the record's size; the second copies the
            // record into the sized array.
            found = QByteArray(PYXSim_JournalRecord(i, nullptr, 0), '\0');
            PYXSim_JournalRecord(i, found.data(), static_cast<int>(found.size()));
        }
        return found;
    }

    static const Record *asRecord(const QByteArray &b)
    {
        // Null unless the size matches the record exactly, so a missing or short record fails
        // QVERIFY(r) instead of being read.
        return b.size() == int(sizeof(Record)) ? reinterpret_cast<const Record *>(b.constData()) : nullptr;
    }

    // The model of the page's configuration list, one row per remote configuration of the shown
    // channel.
    static QStandardItemModel *rows(CDigitalChannelConfig *page)
    {
        return qobject_cast<QStandardItemModel *>(
            page->findChild<QTableView *>(QStringLiteral("tableViewNetConfigList"))->model());
    }

    // The texts of one column, top to bottom.
    static QStringList column(QStandardItemModel *m, int c)
    {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->item(r, c)->text();
        return out;
    }

    template <typename W>
    static W *child(QWidget *parent, const char *name)
    {
        return parent->findChild<W *>(QLatin1String(name));
    }

    // Emits clicked as a user click would; the selection model is not touched.
    static void clickRow(CDigitalChannelConfig *page, int row)
    {
        auto *table = child<QTableView>(page, "tableViewNetConfigList");
        const QModelIndex index = table->model()->index(row, 0);
        emit table->clicked(index);
    }

    // The journal is cleared first, so lastSent sees only this save's calls.
    void save(CDigitalChannelConfig *page)
    {
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click();
        settle(500);
    }

    // The remote channel dialog of the page, set up for a new configuration and filled
    // by the recorder's reply.
    CRemoteChannelDlg *setUpDialog(CDigitalChannelConfig *page, const PYX_DigitalNetConfig *config = nullptr,
                                   int index = 0)
    {
        // Sets up the dialog with a null config for a new entry; the index sets the default name,
        // index 2 giving chConfig3.
        CRemoteChannelDlg *dialog = page->remoteChannelDialog();
        dialog->setNetConfig(config, index, 0, m_nvr, 0);
        settle(200);
        return dialog;
    }

private slots:
    // The library and configuration screen are set up once for all tests.
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    // Tests of the page itself: the channel list, what a save sends, and the list edits.
    void channelListAndFirstChannelShown_data();
    void channelListAndFirstChannelShown();
    void saveUnderAllCopiesChannelZero();
    void recorderWithoutDigitalChannelsSendsTheRecordRead();
    void tourTimeStaysWithinItsRange();
    void singleLinkChoice();
    void deleteKeepsTheChoiceAndTheNumbering_data();
    void deleteKeepsTheChoiceAndTheNumbering();
    void zoneTimeLock();
    void addAndEditThroughTheDialog();
    void aThirtyThirdConfigurationIsRefused();

    // Tests of the remote channel dialog as set up from the page.
    void dialogListsFollowTheRecorder_data();
    void dialogListsFollowTheRecorder();
    void dialogSetUpLeavesThePageRecordAlone();
    void dialogOkNeedsAnAddress();
    void countedSearchAndRowClick();
    void failedSearchReachesTheDialog();
    void olderSearchListsByAddressKey();
    void netSetMovesAFoundCamera();

    // Tests of the Net Set dialog, built on its own without the page.
    void netSetRecord_data();
    void netSetRecord();
    void netSetAuto_data();
    void netSetAuto();
    void netSetPasswordIsMaskedAndCleared();
};

void TestDigitalChannel::channelListAndFirstChannelShown_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<int>("rowsShown");
    // Channels are listed from first + 1: first 4 gives "5", "6" and "7", then All at index 3,
    // which a whole-device binding selects.
    QTest::newRow("whole device: All") << 3 << 4 << -1 << QStringList{"5", "6", "7", "All"} << 3 << true << 3;
    // Bound to channel 5, the list shows 5 - 4 = 1, that is "6", and is disabled.
    QTest::newRow("one channel bound") << 3 << 4 << 5 << QStringList{"5", "6", "7", "All"} << 1 << false << 3;
    // Channel 9 lies outside 4 to 6, so nothing is selected and no rows are shown.
    QTest::newRow("bound channel outside the list")
        << 3 << 4 << 9 << QStringList{"5", "6", "7", "All"} << -1 << false << 0;
    // One channel gets no All item.
    QTest::newRow("one digital channel, whole device") << 1 << 0 << -1 << QStringList{"1"} << 0 << true << 3;
    // With no channels only All is listed, and there are no rows.
    QTest::newRow("no digital channels") << 0 << 0 << -1 << QStringList{"All"} << 0 << true << 0;
    // 500 is clamped to 64 channels, so the list holds 64 + 1 = 65 items with All, at index 64,
    // current.
    QTest::newRow("count beyond 64 is clamped") << 500 << 0 << -1 << QStringList{} << 64 << true << 3;
}

void TestDigitalChannel::channelListAndFirstChannelShown()
{
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, bound);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(bool, listEnabled);
    QFETCH(int, rowsShown);
    auto record = recorder(count, first);
    CDigitalChannelConfig *page = openPage(record.get(), bound);
    QVERIFY(page);
    auto *list = child<QComboBox>(page, "comboBoxChannel");
    // An empty items list stands for the clamped case, where only the count of 65 is checked.
    if (!items.isEmpty()) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        QCOMPARE(shown, items);
    } else {
        QCOMPARE(list->count(), 65);
    }
    QCOMPARE(list->currentIndex(), current);
    QCOMPARE(list->isEnabled(), listEnabled);
    QCOMPARE(rows(page)->rowCount(), rowsShown);
}

void TestDigitalChannel::saveUnderAllCopiesChannelZero()
{
    auto record = recorder(4);
    record->headerFlags[1] = 1; // time modes in use
    record->timeMode[0] = 2;
    record->channels[2].mode = 1;
    CDigitalChannelConfig *page = openPage(record.get());
    QVERIFY(page);
    // Mode 1 and decode index 5 are set under All before saving.
    child<QComboBox>(page, "comboBoxMode")->setCurrentIndex(1);
    child<QComboBox>(page, "comboBoxDecode")->setCurrentIndex(5);
    save(page);
    QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
             qPrintable(DevicesFixture::toastText()));
    const QByteArray sent = lastSent(ConfigDigitalChannel);
    const Record *r = asRecord(sent);
    QVERIFY(r);
    // Under All, channels 0 to 3 are sent as copies of channel 0, each with decode 60 and time
    // mode 2 from timeMode[0].
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(std::memcmp(&r->channels[k], &r->channels[0], sizeof(PYX_DigitalChannelInfo)), 0);
        QCOMPARE(r->channelDecode[k], 60u);
        QCOMPARE(r->timeMode[k], 2);
    }
    // Channel 0 takes mode 1 from the box, and channel 3 carries channel 0's configuration names
    // such as "0.1".
    QCOMPARE(r->channels[0].mode, 1);
    QCOMPARE(text(r->channels[3].configs[1].name), QByteArray("0.1"));
    // Channels past the count stay as read.
    QCOMPARE(std::memcmp(&r->channels[4], &record->channels[4], sizeof(PYX_DigitalChannelInfo)), 0);
}

// With no digital channels the save sends the record read, byte for byte.
void TestDigitalChannel::recorderWithoutDigitalChannelsSendsTheRecordRead()
{
    auto record = recorder(0);
    CDigitalChannelConfig *page = openPage(record.get());
    QVERIFY(page);
    save(page);
    QCOMPARE(lastSent(ConfigDigitalChannel), bytes(*record));
}

// The tour time box takes 10 to 600 seconds: 700 drops to 600 at once, 5 and "abc" stand until
// editing ends and then become 10, and 45 is kept.
void TestDigitalChannel::tourTimeStaysWithinItsRange()
{
    auto record = recorder(2);
    record->channels[0].mode = 1;
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    // The tour time box is shown because channel 0 is in mode 1.
    auto *tour = child<QLineEdit>(page, "lineEditTourTime");
    QVERIFY(!tour->isHidden());
    QCOMPARE(tour->text(), QStringLiteral("30"));
    const struct
    {
        const char *typed;
        const char *atOnce;
        const char *afterEditing;
    } cases[] = {{"700", "600", "600"}, {"5", "5", "10"}, {"abc", "abc", "10"}, {"45", "45", "45"}};
    for (const auto &c : cases) {
        tour->setText(QString::fromLatin1(c.typed));
        QCOMPARE(tour->text(), QString::fromLatin1(c.atOnce));
        emit tour->editingFinished();
        QCOMPARE(tour->text(), QString::fromLatin1(c.afterEditing));
    }
    // The checked rows tour, with the time saved.
    rows(page)->item(2, 0)->setCheckState(Qt::Checked);
    // The saved channel carries 45 seconds and only the checked row in its tour: row 2 has inTour
    // 1, while row 0, the current choice, has 0.
    save(page);
    const Record *r = asRecord(lastSent(ConfigDigitalChannel));
    QVERIFY(r);
    QCOMPARE(r->channels[0].tourSeconds, 45);
    QCOMPARE(int(r->channels[0].configs[2].inTour), 1);
    QCOMPARE(int(r->channels[0].configs[0].inTour), 0);
}

// In single-link mode checking a row and clicking it makes that row the choice; row 2 is stored as
// currentConfig 3, since the count starts at 1.
void TestDigitalChannel::singleLinkChoice()
{
    auto record = recorder(2);
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    QStandardItemModel *m = rows(page);
    QCOMPARE(m->item(0, 0)->checkState(), Qt::Checked);
    // Checking row 2 makes it the one in use and unchecks the others.
    m->item(2, 0)->setCheckState(Qt::Checked);
    clickRow(page, 2);
    QCOMPARE(m->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(reinterpret_cast<Record *>(page->record())->channels[0].currentConfig, 3);
    // Unchecking it leaves none.
    m->item(2, 0)->setCheckState(Qt::Unchecked);
    clickRow(page, 2);
    // Unchecking the chosen row leaves currentConfig 0, no choice.
    QCOMPARE(reinterpret_cast<Record *>(page->record())->channels[0].currentConfig, 0);
}

// current is counted from 1, deleted is a row from 0. Deleting row 0 moves choice 3 to 2; deleting
// the chosen row 1, choice 2, leaves 0; deleting row 3 below choice 1 leaves it at 1.
void TestDigitalChannel::deleteKeepsTheChoiceAndTheNumbering_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::newRow("above the choice") << 3 << 0 << 2 << QStringList{"0.1", "0.2", "0.3"};
    QTest::newRow("the choice itself") << 2 << 1 << 0 << QStringList{"0.0", "0.2", "0.3"};
    QTest::newRow("below the choice") << 1 << 3 << 1 << QStringList{"0.0", "0.1", "0.2"};
}

void TestDigitalChannel::deleteKeepsTheChoiceAndTheNumbering()
{
    QFETCH(int, current);
    QFETCH(int, deleted);
    QFETCH(int, currentAfter);
    QFETCH(QStringList, namesAfter);
    // Four configurations, "0.0" to "0.3".
    auto record = recorder(2, 0, 4);
    record->channels[0].currentConfig = current;
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    // Nothing is deleted before a row is clicked.
    DevicesFixture::buttonByText(page, QStringLiteral("Delete"))->click();
    // Delete without a clicked row removes nothing.
    QCOMPARE(rows(page)->rowCount(), 4);
    clickRow(page, deleted);
    DevicesFixture::buttonByText(page, QStringLiteral("Delete"))->click();
    QCOMPARE(column(rows(page), 1), namesAfter);
    // The number column is renumbered 1 to 3 after the deletion.
    QCOMPARE(column(rows(page), 0), (QStringList{"1", "2", "3"}));
    const Record *r = reinterpret_cast<Record *>(page->record());
    QCOMPARE(r->channels[0].currentConfig, currentAfter);
    // The freed last slot is cleared, so its address reads empty.
    QCOMPARE(text(r->channels[0].configs[3].address), QByteArray());
    for (int s = 0; s < 3; ++s)
        QCOMPARE(QString::fromLatin1(text(r->channels[0].configs[s].name)), namesAfter.at(s));
    // A second press without a new click does nothing.
    DevicesFixture::buttonByText(page, QStringLiteral("Delete"))->click();
    // The click is used up by one deletion; a second press without a new click still shows 3 rows.
    QCOMPARE(rows(page)->rowCount(), 3);
}

// A current configuration of device type 3 with the time list in use shows Zone Time and locks the
// list; turning the channel off and on leaves it locked, while Add stays enabled.
void TestDigitalChannel::zoneTimeLock()
{
    auto record = recorder(2);
    record->headerFlags[2] = 1; // the time list instead of the sync box
    record->channels[0].configs[0].deviceType = 3;
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    auto *time = child<QComboBox>(page, "comboBoxTime");
    QCOMPARE(time->currentText(), QStringLiteral("Zone Time"));
    QVERIFY(!time->isEnabled());
    auto *enable = child<QCheckBox>(page, "checkBoxEnable");
    enable->setChecked(false);
    enable->setChecked(true);
    QVERIFY(!time->isEnabled());
    QVERIFY(DevicesFixture::buttonByText(page, QStringLiteral("Add"))->isEnabled());
}

// Add, cancel and edit through the remote channel dialog, with the page's list and record checked
// after each.
void TestDigitalChannel::addAndEditThroughTheDialog()
{
    auto record = recorder(2);
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    // Accepted with an address: a row and an entry.
    WhenShown add(QStringLiteral("BoxDialog_CRemoteChannelDlg"), [](QWidget *dialog) {
        DevicesFixture::settle(200);
        child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.31"));
        child<QComboBox>(dialog, "comboBoxDevType")->setCurrentIndex(1);
        DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
    });
    DevicesFixture::buttonByText(page, QStringLiteral("Add"))->click();
    QVERIFY(add.done());
    QStandardItemModel *m = rows(page);
    // Three rows plus the new one; it gets the default name chConfig4, type index 1 shown as
    // "DVR", and the typed address.
    QCOMPARE(m->rowCount(), 4);
    QCOMPARE(m->item(3, 1)->text(), QStringLiteral("chConfig4"));
    QCOMPARE(m->item(3, 2)->text(), QStringLiteral("DVR"));
    QCOMPARE(m->item(3, 3)->text(), QStringLiteral("192.0.2.31"));
    // The stored entry keeps the dialog's defaults: port 34567, user admin and remote channel 0.
    const PYX_DigitalNetConfig &added = reinterpret_cast<Record *>(page->record())->channels[0].configs[3];
    QCOMPARE(text(added.address), QByteArray("192.0.2.31"));
    QCOMPARE(added.port, 34567);
    QCOMPARE(added.remoteChannel, 0);
    QCOMPARE(text(added.user), QByteArray("admin"));

    // Cancelled: nothing changes.
    WhenShown cancel(QStringLiteral("BoxDialog_CRemoteChannelDlg"), [](QWidget *dialog) {
        DevicesFixture::settle(200);
        child<QLineEdit>(dialog, "lineEditCfgName")->setText(QStringLiteral("changed"));
        DevicesFixture::buttonByText(dialog, QStringLiteral("Cancel"))->click();
    });
    auto *table = child<QTableView>(page, "tableViewNetConfigList");
    // A double click opens the dialog for editing row 1.
    emit table->doubleClicked(table->model()->index(1, 0));
    QVERIFY(cancel.done());
    // After Cancel the row keeps its name "0.1".
    QCOMPARE(m->item(1, 1)->text(), QStringLiteral("0.1"));

    // Edited: the row and the entry take the new texts.
    WhenShown edit(QStringLiteral("BoxDialog_CRemoteChannelDlg"), [](QWidget *dialog) {
        DevicesFixture::settle(200);
        QCOMPARE(child<QLineEdit>(dialog, "lineEditCfgName")->text(), QStringLiteral("0.1"));
        child<QLineEdit>(dialog, "lineEditCfgName")->setText(QStringLiteral("Gate"));
        child<QLineEdit>(dialog, "lineEditRemoteChannel")->setText(QStringLiteral("2"));
        DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
    });
    emit table->doubleClicked(table->model()->index(1, 0));
    QVERIFY(edit.done());
    QCOMPARE(m->item(1, 1)->text(), QStringLiteral("Gate"));
    QCOMPARE(m->item(1, 4)->text(), QStringLiteral("2"));
    // The remote channel is shown from 1 and stored from 0: typing "2" stores 1.
    QCOMPARE(reinterpret_cast<Record *>(page->record())->channels[0].configs[1].remoteChannel, 1);
}

// A channel with 32 configurations refuses a 33rd: a toast, no dialog and no GetDeviceConfig call.
void TestDigitalChannel::aThirtyThirdConfigurationIsRefused()
{
    auto record = recorder(2, 0, 32);
    CDigitalChannelConfig *page = openPage(record.get(), 0);
    QVERIFY(page);
    QCOMPARE(rows(page)->rowCount(), 32);
    PYXSim_JournalClear();
    DevicesFixture::buttonByText(page, QStringLiteral("Add"))->click();
    QCOMPARE(DevicesFixture::toastText(),
             QStringLiteral("A channel holds at most 32 remote configurations."));
    QVERIFY(!page->remoteChannelDialog()->isVisible());
    QCOMPARE(PYXSim_JournalFind("GetDeviceConfig", 0), -1);
}

void TestDigitalChannel::dialogListsFollowTheRecorder_data()
{
    QTest::addColumn<QByteArray>("ident");
    QTest::addColumn<QByteArray>("flags"); // bytes 64 to 69
    QTest::addColumn<QStringList>("protocols");
    QTest::addColumn<bool>("protocolEnabled");
    QTest::addColumn<QStringList>("searchProtocols");
    QTest::addColumn<bool>("netConfigShown");
    QTest::addColumn<bool>("streamShown");
    // With five flags set and the sixth clear, every protocol is offered and NetConfig and the
    // stream box are shown.
    QTest::newRow("everything offered")
        << QByteArray("NVR-X") << QByteArray("\1\1\1\1\1\0", 6) << QStringList{"NETIP", "ONVIF", "MAC", "NAT"}
        << true << QStringList{"NETIP", "ONVIF", "MAC", "All"} << true << true;
    // With only the sixth flag set, the protocol list shrinks to NETIP and ONVIF and is disabled,
    // and NetConfig and the stream box are hidden.
    QTest::newRow("lists disabled") << QByteArray("NVR-X") << QByteArray("\0\0\0\0\0\1", 6)
                                    << QStringList{"NETIP", "ONVIF"} << false
                                    << QStringList{"NETIP", "ONVIF", "All"} << false << false;
    // This ident gives a single disabled TCP entry, while the search protocols and buttons follow
    // the flags.
    QTest::newRow("TCP-only model") << QByteArray("DVR-R09-16") << QByteArray("\1\1\1\1\1\0", 6)
                                    << QStringList{"TCP"} << false
                                    << QStringList{"NETIP", "ONVIF", "MAC", "All"} << true << true;
}

void TestDigitalChannel::dialogListsFollowTheRecorder()
{
    QFETCH(QByteArray, ident);
    QFETCH(QByteArray, flags);
    QFETCH(QStringList, protocols);
    QFETCH(bool, protocolEnabled);
    QFETCH(QStringList, searchProtocols);
    QFETCH(bool, netConfigShown);
    QFETCH(bool, streamShown);
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    // The six flag bytes are copied starting at protocolsEnabled, so they fill it and the fields
    // that follow it in the record.
    PYX_DigRemoteChannelConfig caps{};
    put(caps.ident, ident.constData());
    std::memcpy(&caps.protocolsEnabled, flags.constData(), 6);
    // Scripted before setUpDialog, whose set-up asks for these capabilities.
    PYXSim_ScriptReply("GetDeviceConfig", ConfigRemoteChannel, 1, &caps, sizeof(caps), 1);
    // Index 2 gives the default name chConfig3.
    CRemoteChannelDlg *dialog = setUpDialog(page, nullptr, 2);
    auto items = [](QComboBox *box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    auto *protocol = child<QComboBox>(dialog, "comboBoxProtocol");
    QCOMPARE(items(protocol), protocols);
    QCOMPARE(protocol->isEnabled(), protocolEnabled);
    QCOMPARE(items(child<QComboBox>(dialog, "comboBoxProtocol1")), searchProtocols);
    QCOMPARE(!DevicesFixture::buttonByText(dialog, QStringLiteral("NetConfig"))->isHidden(), netConfigShown);
    QCOMPARE(!child<QComboBox>(dialog, "comboBoxStream")->isHidden(), streamShown);
    // A new configuration's defaults.
    QCOMPARE(child<QLineEdit>(dialog, "lineEditCfgName")->text(), QStringLiteral("chConfig3"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditUserName")->text(), QStringLiteral("admin"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditPortNum")->text(), QStringLiteral("34567"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditRemoteChannel")->text(), QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditPassword")->echoMode(), QLineEdit::Password);
    child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.31"));
    // In every row the accepted entry stores protocol 0, the index of the first item listed.
    dialog->onbtnOK();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->netConfig().protocol, 0);
}

// The dialog gets a pointer to a configuration but leaves it unchanged: nat.port stays 1234 while
// the dialog's own entry has 34567.
void TestDigitalChannel::dialogSetUpLeavesThePageRecordAlone()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    PYX_DigitalNetConfig nat = netConfig("nat", "SN-0001");
    nat.protocol = 3;
    nat.port = 1234;
    PYX_DigRemoteChannelConfig caps{};
    caps.protocolsEnabled = 1;
    caps.natProtocol = 1;
    PYXSim_ScriptReply("GetDeviceConfig", ConfigRemoteChannel, 1, &caps, sizeof(caps), 1);
    CRemoteChannelDlg *dialog = setUpDialog(page, &nat);
    QCOMPARE(nat.port, 1234);
    QCOMPARE(dialog->netConfig().port, 34567);
    // Protocol 3 shows NAT, which hides Search and labels the address field SeriesID.
    QCOMPARE(child<QComboBox>(dialog, "comboBoxProtocol")->currentText(), QStringLiteral("NAT"));
    QVERIFY(DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->isHidden());
    QCOMPARE(child<QLabel>(dialog, "labelIPAddress")->text(), QStringLiteral("SeriesID"));
}

void TestDigitalChannel::dialogOkNeedsAnAddress()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    CRemoteChannelDlg *dialog = setUpDialog(page);
    // An empty text, three parts and an octet above 255 are each refused with the same toast.
    const char *refused[] = {"", "192.0.2", "300.1.1.1"};
    for (const char *address : refused) {
        child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->setText(QString::fromLatin1(address));
        // The result is reset before each try, so an earlier acceptance cannot pass for this one.
        dialog->setResult(0);
        dialog->onbtnOK();
        QCOMPARE(dialog->result(), 0);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Enter the device's IPv4 address."));
    }
    // Long texts stay within their slots, terminated.
    child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.31"));
    child<QLineEdit>(dialog, "lineEditCfgName")->setText(QString(200, QLatin1Char('n')));
    child<QLineEdit>(dialog, "lineEditPassword")->setText(QString(200, QLatin1Char('p')));
    dialog->onbtnOK();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Texts of 200 characters are cut to 63 and stored terminated.
    QCOMPARE(text(dialog->netConfig().name).size(), 63);
    QCOMPARE(text(dialog->netConfig().password).size(), 63);
}

// A search sends GetDeviceConfig with the arguments matched below, fills the device table, and a
// click on a found row copies its address and protocol into the dialog.
void TestDigitalChannel::countedSearchAndRowClick()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    CRemoteChannelDlg *dialog = setUpDialog(page);
    PYXSim_JournalClear();
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    QVERIFY(PYXSim_JournalFind("GetDeviceConfig", 0) >= 0);
    char line[256];
    PYXSim_JournalGet(PYXSim_JournalFind("GetDeviceConfig", 0), line, sizeof(line));
    QVERIFY2(QByteArray(line).contains(", -1, 65, ptr, 143364, 129)"), line);
    auto *table = child<QTableView>(dialog, "tableViewDevice");
    QVERIFY(table->isEnabled());
    auto *m = qobject_cast<QStandardItemModel *>(table->model());
    QVERIFY(m->rowCount() >= 2);
    int gate = -1;
    // Keeps the last row named Gate IPC.
    for (int r = 0; r < m->rowCount(); ++r)
        gate = m->item(r, 1)->text() == QStringLiteral("Gate IPC") ? r : gate;
    QVERIFY(gate >= 0);
    QCOMPARE(m->item(gate, 3)->text(), QStringLiteral("192.0.2.31"));
    emit table->clicked(m->index(gate, 0));
    QCOMPARE(child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.31"));
    QCOMPARE(child<QComboBox>(dialog, "comboBoxProtocol")->currentText(), QStringLiteral("NETIP"));
    QVERIFY(DevicesFixture::buttonByText(dialog, QStringLiteral("NetConfig"))->isEnabled());
}

// A search whose reply is scripted to fail with -3 reaches the dialog.
void TestDigitalChannel::failedSearchReachesTheDialog()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    CRemoteChannelDlg *dialog = setUpDialog(page);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigRemoteSearch, -3, nullptr, 0, 1);
    QSignalSpy state(dialog, &CRemoteChannelDlg::searchStateChanged);
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    // Two state changes, start and end, the second reporting false; the table is enabled again and
    // the failure toast is shown.
    QCOMPARE(state.size(), 2);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    QVERIFY(child<QTableView>(dialog, "tableViewDevice")->isEnabled());
    QVERIFY(DevicesFixture::toastText().startsWith(QStringLiteral("Search Device failed!")));
    // The next search runs.
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    // The second search lists devices, so the scripted failure covered only the first call.
    QVERIFY(
        qobject_cast<QStandardItemModel *>(child<QTableView>(dialog, "tableViewDevice")->model())->rowCount()
        >= 2);
}

void TestDigitalChannel::olderSearchListsByAddressKey()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    PYX_DigRemoteChannelConfig caps{};
    caps.protocolsEnabled = 1;
    caps.countedLayout = 0;
    PYXSim_ScriptReply("GetDeviceConfig", ConfigRemoteChannel, 1, &caps, sizeof(caps), 1);
    CRemoteChannelDlg *dialog = setUpDialog(page);
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    auto *m = qobject_cast<QStandardItemModel *>(child<QTableView>(dialog, "tableViewDevice")->model());
    // The empty records give one row of 0.0.0.0; the others follow by their last octet.
    QStringList addresses = column(m, 3);
    QVERIFY(addresses.size() >= 3);
    QCOMPARE(addresses.first(), QStringLiteral("0.0.0.0"));
    QCOMPARE(addresses.count(QStringLiteral("0.0.0.0")), 1);
    QVERIFY(addresses.contains(QStringLiteral("192.0.2.31")));
    for (int i = 2; i < addresses.size(); ++i)
        QVERIFY(addresses.at(i - 1).section(QLatin1Char('.'), 3).toInt()
                < addresses.at(i).section(QLatin1Char('.'), 3).toInt());
}

// Net Set on a found camera, first with a wrong password and then with an empty one.
void TestDigitalChannel::netSetMovesAFoundCamera()
{
    CDigitalChannelConfig *page = openPage();
    QVERIFY(page);
    CRemoteChannelDlg *dialog = setUpDialog(page);
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    auto *table = child<QTableView>(dialog, "tableViewDevice");
    auto *m = qobject_cast<QStandardItemModel *>(table->model());
    int gate = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        gate = m->item(r, 1)->text() == QStringLiteral("Gate IPC") ? r : gate;
    QVERIFY(gate >= 0);
    emit table->clicked(m->index(gate, 0));

    // Each run checks that the dialog opens with the found row's address and mask, types the new
    // address, user and password, and returns whether the dialog was handled.
    auto netSet = [&](const QString &password) {
        WhenShown set(QStringLiteral("BoxDialog_CRemoteNetSetDlg"), [password](QWidget *d) {
            QCOMPARE(child<QLineEdit>(d, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.31"));
            QCOMPARE(child<QLineEdit>(d, "lineEditNetMask")->text(), QStringLiteral("255.255.255.0"));
            child<QLineEdit>(d, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.77"));
            child<QLineEdit>(d, "lineEditUserName")->setText(QStringLiteral("admin"));
            child<QLineEdit>(d, "lineEditPassword")->setText(password);
            DevicesFixture::buttonByText(d, QStringLiteral("OK"))->click();
        });
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(dialog, QStringLiteral("NetConfig"))->click();
        settle(500);
        return set.done();
    };
    // A wrong password: the failure toast, nothing moved.
    QVERIFY(netSet(QStringLiteral("wrong")));
    QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Modify Device IP failed!"));
    QCOMPARE(m->item(gate, 3)->text(), QStringLiteral("192.0.2.31"));
    // The failed run still sent a record of the full size, with the typed password and the found
    // device's name.
    const QByteArray sent = lastSent(ConfigRemoteAddress);
    QCOMPARE(sent.size(), int(sizeof(PYX_DigModifyDeviceIP)));
    const auto *record = reinterpret_cast<const PYX_DigModifyDeviceIP *>(sent.constData());
    QCOMPARE(text(record->password), QByteArray("wrong"));
    QCOMPARE(text(record->net.name), QByteArray("Gate IPC"));
    // The dialog keeps no password once the record went.
    QCOMPARE(text(dialog->netSetDialog()->record().password), QByteArray());

    // The right one moves the camera.
    emit table->clicked(m->index(gate, 0));
    QVERIFY(netSet(QString()));
    QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Modify Device IP Success!"));
    QCOMPARE(m->item(gate, 3)->text(), QStringLiteral("192.0.2.77"));
    QCOMPARE(child<CMyIpAddrEdit>(dialog, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.77"));
    DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
    settle(200);
    QVERIFY(column(m, 3).contains(QStringLiteral("192.0.2.77")));
    QVERIFY(!column(m, 3).contains(QStringLiteral("192.0.2.31")));
}

void TestDigitalChannel::netSetRecord_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("deviceName");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("addressBytes");
    QTest::addColumn<QByteArray>("userField");
    QTest::addColumn<QByteArray>("passwordField");
    QTest::newRow("found device, plain password") << true << QByteArray("Gate IPC") << "192.0.2.77"
                                                  << "admin"
                                                  << "secret" << true << QByteArray("\xc0\x00\x02\x4d", 4)
                                                  << QByteArray("admin") << QByteArray("secret");
    // For this device name the password is sent in Base64, "secret" becoming "c2VjcmV0".
    QTest::newRow("Base64 vendor") << true << QByteArray("Hikvision") << "10.0.0.9"
                                   << "admin"
                                   << "secret" << true << QByteArray("\x0a\x00\x00\x09", 4)
                                   << QByteArray("admin") << QByteArray("c2VjcmV0");
    // The same name in lower case is not matched, so the password goes out plain.
    QTest::newRow("vendor name in other letters") << true << QByteArray("hikvision") << "10.0.0.9"
                                                  << "admin"
                                                  << "secret" << true << QByteArray("\x0a\x00\x00\x09", 4)
                                                  << QByteArray("admin") << QByteArray("secret");
    // 24 characters, which would grow to 32 in Base64, are refused.
    QTest::newRow("Base64 overflow refused")
        << true << QByteArray("Dahua") << "10.0.0.9"
        << "admin" << QString(24, QLatin1Char('x')) << false << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("octet above 255 refused") << false << QByteArray() << "192.168.1.300"
                                             << "admin"
                                             << "" << false << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("two parts refused") << false << QByteArray() << "10.1"
                                       << "admin"
                                       << "" << false << QByteArray() << QByteArray() << QByteArray();
    // A 40-character user name is stored as its first 32 characters.
    QTest::newRow("long user name fills the field")
        << false << QByteArray() << "192.0.2.5" << QString(40, QLatin1Char('u')) << "" << true
        << QByteArray("\xc0\x00\x02\x05", 4) << QByteArray(32, 'u') << QByteArray();
}

void TestDigitalChannel::netSetRecord()
{
    QFETCH(bool, found);
    QFETCH(QByteArray, deviceName);
    QFETCH(QString, address);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, addressBytes);
    QFETCH(QByteArray, userField);
    QFETCH(QByteArray, passwordField);
    // The dialog is built and driven on its own, without the page.
    CRemoteNetSetDlg dialog;
    PYX_DigRemoteDeviceNet device{};
    put(device.name, deviceName.constData());
    // Distinct words 1 to 8 let the test tell the found device's words from the dialog's defaults.
    const int32_t words[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(device.words, words, sizeof(words));
    if (found)
        dialog.setFoundDevice(device);
    // A found device goes with kind 1, a typed address with kind 3; both carry channel 5.
    dialog.setKindWord(found ? 1 : 3);
    dialog.setChannel(5);
    dialog.show();
    child<QLineEdit>(&dialog, "lineEditIPAddress")->setText(address);
    child<QLineEdit>(&dialog, "lineEditNetMask")->setText(QStringLiteral("255.255.255.0"));
    child<QLineEdit>(&dialog, "lineEditDefaultGateWay")->setText(QStringLiteral("192.0.2.1"));
    child<QLineEdit>(&dialog, "lineEditUserName")->setText(user);
    child<QLineEdit>(&dialog, "lineEditPassword")->setText(password);
    dialog.onbtnOK();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    const PYX_DigModifyDeviceIP &r = dialog.record();
    // A refused entry keeps the dialog open and leaves the record all zeros.
    if (!accepted) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)), QByteArray(sizeof(r), '\0'));
        return;
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&r.net.ipv4), 4), addressBytes);
    QCOMPARE(QByteArray(r.user, static_cast<int>(strnlen(r.user, sizeof(r.user)))), userField);
    QCOMPARE(text(r.password), passwordField);
    // Every accepted record has password encoding 1, the plain ones included.
    QCOMPARE(r.passwordEncoding, 1);
    QCOMPARE(r.channel, 5);
    QCOMPARE(r.kind, found ? 1 : 3);
    // Without a found device the dialog fills these default words.
    const int32_t defaults[8] = {80, 34567, 8443, 34562, 10, 0, 0, 0};
    QCOMPARE(std::memcmp(r.net.words, found ? words : defaults, sizeof(words)), 0);
}

void TestDigitalChannel::netSetAuto_data()
{
    QTest::addColumn<QByteArray>("recorder");
    QTest::addColumn<QString>("proposed");
    // The proposal follows the recorder's address: .10 gives .11, the last host .254 gives .253,
    // and the broadcast .255 gives .254.
    QTest::newRow("next host") << QByteArray("\xc0\xa8\x01\x0a", 4) << "192.168.1.11";
    QTest::newRow("last host") << QByteArray("\xc0\xa8\x01\xfe", 4) << "192.168.1.253";
    QTest::newRow("broadcast") << QByteArray("\xc0\xa8\x01\xff", 4) << "192.168.1.254";
}

void TestDigitalChannel::netSetAuto()
{
    QFETCH(QByteArray, recorder);
    QFETCH(QString, proposed);
    CRemoteNetSetDlg dialog;
    uint32_t address = 0;
    // The bytes are copied as they are, so the integer holds the address in network order.
    std::memcpy(&address, recorder.constData(), 4);
    const uint32_t mask = 0x00ffffff;    // 255.255.255.0
    const uint32_t gateway = 0x0101a8c0; // 192.168.1.1
    dialog.setRecorder(address, mask, gateway);
    dialog.onBtnAuto();
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditIPAddress")->text(), proposed);
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditNetMask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditDefaultGateWay")->text(), QStringLiteral("192.168.1.1"));
}

// The password box is masked and is cleared after both Cancel and OK, while the user name stays.
void TestDigitalChannel::netSetPasswordIsMaskedAndCleared()
{
    CRemoteNetSetDlg dialog;
    auto *password = child<QLineEdit>(&dialog, "lineEditPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Cancel runs first and OK second, so the record's password comes from the OK run.
    for (int accept : {0, 1}) {
        dialog.setEntryAddress(QStringLiteral("192.0.2.31"));
        dialog.show();
        child<QLineEdit>(&dialog, "lineEditUserName")->setText(QStringLiteral("admin"));
        password->setText(QStringLiteral("secret"));
        if (accept)
            dialog.onbtnOK();
        else
            dialog.onbtnCancel();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(password->text(), QString());
        // The user name stays for the next run.
        QCOMPARE(child<QLineEdit>(&dialog, "lineEditUserName")->text(), QStringLiteral("admin"));
    }
    QCOMPARE(text(dialog.record().password), QByteArray("secret"));
    // The record keeps the password sent until it is wiped.
    dialog.wipeRecordPassword();
    QCOMPARE(text(dialog.record().password), QByteArray());
}

// A plain test main, without its own X server.
QTEST_MAIN(TestDigitalChannel)
#include "tst_digitalchannel.moc"
