// Groups and devices in the device trees, the added-device list and the
// batch-upgrade list; counters; check boxes of the check tree.
#include "tst_modelsfixture.h"

#include "bridge/cglobaldata.h"

#include <QWidget>

// Tests of the model manager's trees and lists. Each slot starts with a fresh fixture: the
// simulated fleet is loaded and a new manager is filled from the store. Devices are then added,
// logged in, moved or removed through the bridge, and the test checks what the models show.
class TestModelTree : public QObject
{
    Q_OBJECT

private slots:
    // Runs the fixture's full set-up before every test: skin icons are copied, the fleet is
    // loaded, and the manager is created with its counters reset to zero, so counter checks in
    // each test start at 0.
    void init();
    void cleanup();

    void modelsHeadersAndLookups();
    void groupNodesInEveryTree();
    void deviceNodesAndListRows();
    void cloudCellFollowsVendorAndSerial_data();
    void cloudCellFollowsVendorAndSerial();
    void upgradeListTypeTexts();
    void statusTextsAndOnlineCounter_data();
    void statusTextsAndOnlineCounter();
    void offlineClearsStatusBlockOnce();
    void deviceWithoutStatusBlockShowsNoCounts();
    void removingOnlineDeviceLowersBothCounters();
    void deviceOutsideKnownGroupsHasRowsOnly();
    void movingDeviceBetweenGroups();
    void passwordsAreNeverShown();
    void devicesLoggedInBeforeTheLoadShowConnected();
    void reloadReplacesTreesAndLists();
    void checkTreeChannelRules();
    void checkTreeGroupCascade();
    void checkMarksSurviveNodeDataChanges();
    void rowHelpersAndCounters();
    void lookupsFollowModelChanges();

private:
    ModelFixture f;
};

void TestModelTree::init()
{
    f.setUp();
}

// The manager is removed before the bridge, so no model outlives the library it reads from.
void TestModelTree::cleanup()
{
    f.tearDown();
}

void TestModelTree::modelsHeadersAndLookups()
{
    // Identifiers 0 to 11 are valid; -1 and 12 give no model. The set size of 12 shows that no two
    // identifiers share one model object.
    QVERIFY(!f.manager->getModel(-1));
    QVERIFY(!f.manager->getModel(12));
    QSet<QStandardItemModel *> models;
    for (int id = 0; id < 12; ++id) {
        QVERIFY(f.model(id));
        models.insert(f.model(id));
    }
    QCOMPARE(models.size(), 12);

    auto headers = [&](int id) {
        QStringList labels;
        for (int c = 0; c < f.model(id)->columnCount(); ++c)
            labels << f.model(id)->horizontalHeaderItem(c)->text();
        return labels;
    };
    // The cloud column's header comes from the ini default, so it is compared against that value
    // rather than a fixed text.
    const QString cloud = CMainIni::getDefaultDeviceInfoCloudName();
    QCOMPARE(headers(SearchList), QStringList({"", "Name", cloud, "IP/Port", "Vendor", "Group"}));
    QCOMPARE(headers(DeviceList), QStringList({"", "Name", cloud, "IP/Port", "Version", "Group", "Connect",
                                               "Disk Status", "Record Status", "Connections", "Operation"}));
    QCOMPARE(headers(AlarmList),
             QStringList({"No.", "Processing Status", "Alarm Type", "Time", "Device", "Channel"}));
    QCOMPARE(headers(PlanList), QStringList({"Plan Name", "Plan Description", "Operation"}));
    QCOMPARE(headers(UpgradeList), QStringList({"", "Device Name", "Device Status", "Device Type", "Group",
                                                "Upgrade Progress", "Result"}));
    QCOMPARE(f.model(PlainTree)->columnCount(), 1);

    // A device that is only added, not logged in, already has a node in the plain tree and rows in
    // the device and upgrade lists, but none in the search list. An unknown model id finds
    // nothing.
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(id > 0);
    QVERIFY(f.manager->findDeviceItem(PlainTree, id));
    QVERIFY(f.manager->findDeviceItem(DeviceList, id));
    QVERIFY(f.manager->findDeviceItem(UpgradeList, id));
    QVERIFY(!f.manager->findDeviceItem(SearchList, id));
    QVERIFY(!f.manager->findDeviceItem(12, id));
    // Group lookups work only in trees: the device list has no group 0, while the spare tree holds
    // the default group with id 0.
    QVERIFY(!f.manager->findGroupItem(DeviceList, 0));
    QVERIFY(f.manager->findGroupItem(SpareTree, 0));
    // Not connected: a recorder has no channel nodes in the plain tree.
    QVERIFY(!f.manager->findChannelItem(PlainTree, id, 0, ChannelNodeType));

    // A device node placed at the top level is not a device of any group.
    auto *loose = new QStandardItem(QStringLiteral("loose"));
    loose->setData(DeviceNodeType, NodeTypeRole);
    loose->setData(9999, IdRole);
    f.model(PlainTree)->appendRow(loose);
    // The lookup searches under group nodes, so id 9999 is not found here even though a
    // device-type node with that id exists in the model.
    QVERIFY(!f.manager->findDeviceItem(PlainTree, 9999));
}

void TestModelTree::groupNodesInEveryTree()
{
    const long group = f.addGroup("Floor 2");
    QVERIFY(group > 0);
    // The loop assumes the tree identifiers from PlainTree to SpareTree are contiguous. Each tree
    // has the default group in row 0 and the new group after it, which makes 2 rows.
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItemModel *m = f.model(tree);
        QCOMPARE(m->rowCount(), 2);
        QStandardItem *def = m->item(0);
        QCOMPARE(def->text(), QStringLiteral("Default Group"));
        QCOMPARE(def->toolTip(), QStringLiteral("Default Group"));
        QCOMPARE(def->data(NameRole).toString(), QStringLiteral("Default Group"));
        QCOMPARE(def->data(IdRole).toInt(), 0);
        QCOMPARE(def->data(NodeTypeRole).toInt(), int(GroupNodeType));
        VERIFY_ICON(def, "/icons/Group.png");
        QStandardItem *floor = f.manager->findGroupItem(tree, group);
        QVERIFY(floor);
        QCOMPARE(floor->text(), QStringLiteral("Floor 2"));
        // Only the check tree gives group nodes a check box. No tree lets the user edit them.
        QCOMPARE(floor->isCheckable(), tree == CheckTree);
        QVERIFY(!floor->isEditable());
    }

    const long device = f.addDevice("192.0.2.12", "Dome", group);
    QVERIFY(device > 0);
    QVERIFY(f.manager->findDeviceItem(PlainTree, device));
    // Removing a group takes its devices with it: their nodes leave every tree and their row
    // leaves the device list.
    QVERIFY(f.bridge->removeGroup(group) > 0);
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QVERIFY(!f.manager->findGroupItem(tree, group));
        QVERIFY(!f.manager->findDeviceItem(tree, device));
    }
    QVERIFY(!f.manager->findDeviceItem(DeviceList, device));
}

void TestModelTree::deviceNodesAndListRows()
{
    // The spy counts emissions of updateAllDevicesNum. One add gives exactly one emission and
    // raises the added counter from 0 to 1.
    QSignalSpy counts(f.manager, &CModelManager::updateAllDevicesNum);
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(id > 0);
    QCOMPARE(CModelManager::addedDeviceCount, 1);
    QCOMPARE(counts.count(), 1);
    // The global data keeps one state record per device. A new device starts with vendor 0 and not
    // talking.
    const DeviceState *state = CGlobalData::Instance()->getDeviceState(id);
    QVERIFY(state);
    QCOMPARE(state->vendor, 0);
    QVERIFY(!state->talking);

    // The three general trees get the node right away. The decoder and source trees do not hold it
    // before login; the type test below shows the device arriving there after login.
    for (int tree : {PlainTree, CheckTree, SpareTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, id);
        QVERIFY(node);
        QCOMPARE(node->text(), QStringLiteral("Hybrid"));
        QCOMPARE(node->toolTip(), QStringLiteral("Hybrid"));
        QCOMPARE(node->data(NameRole).toString(), QStringLiteral("Hybrid"));
        QCOMPARE(node->data(ConnectedRole).toInt(), 0);
        QCOMPARE(node->data(GroupIdRole).toInt(), 0);
        // TreeIdRole records which tree a node belongs to, so the same device has a different
        // value in each tree.
        QCOMPARE(node->data(TreeIdRole).toInt(), tree);
        QCOMPARE(node->isCheckable(), tree == CheckTree);
        QVERIFY(!node->isEditable());
    }
    QVERIFY(!f.manager->findDeviceItem(DecoderTree, id));
    QVERIFY(!f.manager->findDeviceItem(SourceTree, id));

    // Column 0 of a list row carries the data roles: status 0, extra -1, not playing, plus
    // address, port and user. Columns 7 and 10 have no item until status information arrives.
    QStandardItemModel *list = f.model(DeviceList);
    QStandardItem *row0 = f.manager->findDeviceItem(DeviceList, id);
    const int row = row0->row();
    QVERIFY(row0->isCheckable());
    QCOMPARE(row0->data(StatusRole).toInt(), 0);
    QCOMPARE(row0->data(ExtraRole).toInt(), -1);
    QCOMPARE(row0->data(PlayingRole).toInt(), 0);
    QCOMPARE(row0->data(AddressRole).toString(), QStringLiteral("192.0.2.11"));
    QCOMPARE(row0->data(PortRole).toInt(), 34567);
    QCOMPARE(row0->data(UserNameRole).toString(), QStringLiteral("admin"));
    QCOMPARE(list->item(row, 1)->text(), QStringLiteral("Hybrid"));
    QVERIFY(list->item(row, 1)->isEditable());
    QCOMPARE(list->item(row, 3)->text(), QStringLiteral("192.0.2.11:34567"));
    QCOMPARE(list->item(row, 5)->text(), QStringLiteral("Default Group"));
    QCOMPARE(list->item(row, 6)->text(), QStringLiteral("Not Connected"));
    QCOMPARE(list->item(row, 6)->textAlignment(), Qt::AlignCenter);
    QVERIFY(!list->item(row, 7));
    QVERIFY(!list->item(row, 10));

    QStandardItem *upgrade = f.manager->findDeviceItem(UpgradeList, id);
    QVERIFY(upgrade);
    QCOMPARE(f.model(UpgradeList)->item(upgrade->row(), 1)->text(), QStringLiteral("Hybrid"));
    QCOMPARE(f.model(UpgradeList)->item(upgrade->row(), 2)->text(), QStringLiteral("Not Connected"));

    // Logged in: the record now carries serial, MAC, channel counts and firmware.
    QVERIFY(f.waitForStatus(id, 1));
    // QTRY is needed because the firmware text comes from status information answered after login,
    // not with the status change itself.
    QTRY_COMPARE(list->item(row, 4)->text(), QStringLiteral("V4.4.0.HYB"));
    QCOMPARE(list->item(row, 4)->toolTip(), QStringLiteral("V4.4.0.HYB"));
    QCOMPARE(list->item(row, 2)->text(), QStringLiteral("5A1D0000000000A1"));
    // After login, NameRole of the list row becomes serial, underscore and MAC, taken from the
    // library's record.
    QCOMPARE(row0->data(NameRole).toString(), QStringLiteral("5A1D0000000000A1_02:5A:55:00:00:A1"));
    bool numeric = false;
    // The Connections column holds a number once the status block has been read.
    list->item(row, 9)->text().toInt(&numeric);
    QVERIFY(numeric);
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->data(TreeDeviceTypeRole).toInt(), 0);

    // At the next start the record's channel counts give the check tree its channels at once.
    f.restartModels();
    QStandardItem *check = f.manager->findDeviceItem(CheckTree, id);
    QVERIFY(check);
    // The DVR has 4 analog and 4 digital channels, so it gets 8 children named Channel1 to
    // Channel8. The fifth child (index 4) has IdRole 4, so channel ids are zero-based, and
    // ConnectedRole holds the owning device's id.
    QCOMPARE(ModelFixture::childTexts(check), ModelFixture::channelWords(8));
    QStandardItem *ch5 = check->child(4);
    QCOMPARE(ch5->toolTip(), QStringLiteral("Channel5"));
    QCOMPARE(ch5->data(NodeTypeRole).toInt(), int(ChannelNodeType));
    QCOMPARE(ch5->data(IdRole).toInt(), 4);
    QCOMPARE(ch5->data(ConnectedRole).toLongLong(), qlonglong(id));
    QCOMPARE(ch5->data(AvailableRole).toInt(), 1);
    // Channel nodes of the check tree carry tree id 1 and have no play state yet.
    QCOMPARE(ch5->data(TreeIdRole).toInt(), 1);
    QVERIFY(!ch5->data(PlayStateRole).isValid());
    QVERIFY(ch5->isCheckable());
    VERIFY_ICON(ch5, "/icons/Channel_Disconnected.png");
    VERIFY_ICON(check, "/icons/DVR_Disconnected.png");
    // After the restart, channels built from the record appear only in the check tree; the plain
    // and spare trees stay without children while the device is not connected.
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->rowCount(), 0);
    QCOMPARE(f.manager->findDeviceItem(SpareTree, id)->rowCount(), 0);
}

// Each row gives the vendor, the cloud cell text just after the add, and the text after an info
// update. Only the Onvif vendor (1) shows "Not Available" from the start; the others begin empty.
void TestModelTree::cloudCellFollowsVendorAndSerial_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("updated");
    // Never logged in: the serial stays empty.
    QTest::newRow("own protocol") << 0 << QString() << QStringLiteral("Not Available");
    QTest::newRow("vendor 8") << 8 << QString() << QStringLiteral("Not Available");
    QTest::newRow("onvif") << 1 << QStringLiteral("Not Available") << QStringLiteral("Not Available");
}

void TestModelTree::cloudCellFollowsVendorAndSerial()
{
    QFETCH(int, vendor);
    QFETCH(QString, made);
    QFETCH(QString, updated);
    const long id = f.addDevice("192.0.2.99", "Nowhere", 0, vendor);
    QVERIFY(id > 0);
    const int row = f.manager->findDeviceItem(DeviceList, id)->row();
    QCOMPARE(f.model(DeviceList)->item(row, 2)->text(), made);

    Delivery updates(f.bridge, &CGlobalLogic::updateDeviceInfo);
    // Event type 1, sub 1 is what the bridge delivers as updateDeviceInfo. The wait ensures the
    // slot has run in the GUI thread before the cells are read.
    PYXSim_InjectEvent(1, 1, id, 0, 0, nullptr, 0, 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QVERIFY(updates.wait());
    QCOMPARE(f.model(DeviceList)->item(row, 2)->text(), updated);
    // After the info update, the upgrade row of a device that was never logged in carries status
    // 1.
    QCOMPARE(f.manager->findDeviceItem(UpgradeList, id)->data(StatusRole).toInt(), 1);
}

void TestModelTree::upgradeListTypeTexts()
{
    // The kinds as the lists and trees show them, a lighting controller among them: it is a
    // device of type 2 with one analog channel, so the type column reads "IPC" and it is a
    // source of the decoder page's camera tree; a decoder reads "DVR" in the type column.
    QVERIFY(PYXSim_LoadFleet(R"({"version": 1, "devices": [
      {"name": "Hybrid DVR", "kind": "DVR", "ipv4": "192.0.2.11", "serial": "5A1D0000000000A1",
       "analog": 4, "digital": 4},
      {"name": "Dome IPC", "kind": "IPC", "ipv4": "192.0.2.12", "serial": "5A1D0000000000A2"},
      {"name": "Wall Decoder", "kind": "decoder", "ipv4": "192.0.2.13", "serial": "5A1D0000000000A3",
       "analog": 0, "digital": 16},
      {"name": "Light Controller", "kind": "lighting", "ipv4": "192.0.2.16", "serial": "5A1D0000000000A6",
       "vendor": 8, "analog": 1, "digital": 0}
    ]})") > 0);
    // One entry per device: its address, the name given when adding it, the expected upgrade-list
    // type text, and whether it should appear in the decoder tree and in the source tree.
    const struct
    {
        const char *address;
        const char *name;
        const char *typeText;
        bool decoderTree;
        bool sourceTree;
    } kinds[] = {{"192.0.2.11", "Hybrid", "DVR", false, true},
                 {"192.0.2.12", "Dome", "IPC", false, true},
                 {"192.0.2.13", "Wall", "DVR", true, false},
                 {"192.0.2.16", "Light", "IPC", false, true}};
    // Devices are added and logged in one after another. The type text and tree membership follow
    // later answers, so they are polled with QTRY.
    for (const auto &kind : kinds) {
        const long id = f.addDevice(kind.address, kind.name);
        QVERIFY(f.waitForStatus(id, 1));
        QStandardItem *row0 = f.manager->findDeviceItem(UpgradeList, id);
        QVERIFY(row0);
        QTRY_COMPARE(f.model(UpgradeList)->item(row0->row(), 3)->text(), QString::fromLatin1(kind.typeText));
        QCOMPARE(f.model(UpgradeList)->item(row0->row(), 2)->text(), QStringLiteral("Connected"));
        QTRY_COMPARE(f.manager->findDeviceItem(DecoderTree, id) != nullptr, kind.decoderTree);
        QTRY_COMPARE(f.manager->findDeviceItem(SourceTree, id) != nullptr, kind.sourceTree);
    }
}

// The status code injected is the status the list row is expected to show: -3 and -7 both take the
// device out of the online count.
void TestModelTree::statusTextsAndOnlineCounter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::newRow("offline -3") << -3 << -3;
    QTest::newRow("invalid password -7") << -7 << -7;
}

void TestModelTree::statusTextsAndOnlineCounter()
{
    QFETCH(int, code);
    QFETCH(int, status);
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    // Login takes the row to status 1 and raises the online counter from 0 to 1. The row's tooltip
    // shows the same text as the Connect column.
    QVERIFY(f.waitForStatus(id, 1));
    QCOMPARE(CModelManager::onlineDeviceCount, 1);
    QStandardItem *row0 = f.manager->findDeviceItem(DeviceList, id);
    const int row = row0->row();
    QCOMPARE(f.model(DeviceList)->item(row, 6)->text(), QStringLiteral("Connected"));
    QCOMPARE(row0->toolTip(), QStringLiteral("Connected"));

    // The same status again does not count twice.
    PYXSim_InjectEvent(1, 3, id, 0, 1, nullptr, 0, 0, 0);
    // The first repeat is awaited by status, which already reads 1. The second repeat waits for
    // the updateDeviceStatus delivery itself, so the counter is read only after the repeat has
    // been handled; it stays at 1.
    QVERIFY(f.waitForStatus(id, 1, 0));
    Delivery statuses(f.bridge, &CGlobalLogic::updateDeviceStatus);
    PYXSim_InjectEvent(1, 3, id, 0, 1, nullptr, 0, 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QVERIFY(statuses.wait());
    QCOMPARE(CModelManager::onlineDeviceCount, 1);

    // Event 1/3 with a third number sets the row status to that number. Leaving status 1 drops the
    // online counter from 1 to 0. All three places show the text from CGlobalLogic::errorText.
    PYXSim_InjectEvent(1, 3, id, 0, code, nullptr, 0, 0, 0);
    QVERIFY(f.waitForStatus(id, status, 0));
    const QString text = CGlobalLogic::errorText(code);
    QCOMPARE(f.model(DeviceList)->item(row, 6)->text(), text);
    // A status cut by its column reads in full in the cell's tooltip.
    QCOMPARE(f.model(DeviceList)->item(row, 6)->toolTip(), text);
    QCOMPARE(row0->toolTip(), text);
    QCOMPARE(CModelManager::onlineDeviceCount, 0);
    QStandardItem *upgrade = f.manager->findDeviceItem(UpgradeList, id);
    QCOMPARE(f.model(UpgradeList)->item(upgrade->row(), 2)->text(), text);

    // Lower again: no further change of the counter.
    PYXSim_InjectEvent(1, 4, id, 0, 0, nullptr, 0, 0, 0);
    QVERIFY(f.waitForStatus(id, 0, 0));
    // Event 1/4 sets status 0, with the text "Offline" in both cell and tooltip. The counter stays
    // 0 because the device was already counted out.
    QCOMPARE(f.model(DeviceList)->item(row, 6)->text(), QStringLiteral("Offline"));
    QCOMPARE(f.model(DeviceList)->item(row, 6)->toolTip(), QStringLiteral("Offline"));
    QCOMPARE(CModelManager::onlineDeviceCount, 0);
}

void TestModelTree::offlineClearsStatusBlockOnce()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.waitForStatus(id, 1));
    const int row = f.manager->findDeviceItem(DeviceList, id)->row();
    // Waits until the firmware text shows, so the status block is known to be filled before the
    // offline event clears it.
    QTRY_COMPARE(f.model(DeviceList)->item(row, 4)->text(), QStringLiteral("V4.4.0.HYB"));

    QSignalSpy oem(f.manager, &CModelManager::updateOemDeviceStatusInfo);
    PYXSim_InjectEvent(1, 4, id, 0, 0, nullptr, 0, 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    // QTRY waits for the first emission; the plain QCOMPARE then checks that no second emission
    // followed.
    QTRY_COMPARE(oem.count(), 1);
    QCOMPARE(oem.count(), 1);
    // Going offline empties the firmware cell, sets the connections cell to "0" and clears the
    // firmware string in the library's block for this device.
    QCOMPARE(f.model(DeviceList)->item(row, 4)->text(), QString());
    QCOMPARE(f.model(DeviceList)->item(row, 9)->text(), QStringLiteral("0"));
    PYX_DeviceStatusBlock block;
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(id, &block, sizeof(block), 0), 1);
    QCOMPARE(block.firmware[0], '\0');

    // A second offline report finds nothing left to clear.
    Delivery statuses(f.bridge, &CGlobalLogic::updateDeviceStatus);
    PYXSim_InjectEvent(1, 4, id, 0, 0, nullptr, 0, 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QVERIFY(statuses.wait());
    QCOMPARE(oem.count(), 1);
}

void TestModelTree::deviceWithoutStatusBlockShowsNoCounts()
{
    // The offline recorder never logs in, so the library holds no block for it.
    const long id = f.addDevice("192.0.2.15", "Dark");
    QVERIFY(f.waitForStatus(id, -3));
    PYX_DeviceInfo record;
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &record), 1);
    // A statusHandle of 0 in the library's record means no status block. Both count columns
    // therefore stay empty, not "0".
    QCOMPARE(record.statusHandle, 0);
    const int row = f.manager->findDeviceItem(DeviceList, id)->row();
    QCOMPARE(f.model(DeviceList)->item(row, 4)->text(), QString());
    QCOMPARE(f.model(DeviceList)->item(row, 9)->text(), QString());

    QSignalSpy oem(f.manager, &CModelManager::updateOemDeviceStatusInfo);
    // Event 4/7 produces an updateOemDeviceStatusInfo emission even without a block. The cells
    // still stay empty.
    PYXSim_InjectEvent(4, 7, id, 0, 0, nullptr, 0, 0, 0);
    QVERIFY(oem.wait(60000));
    QCOMPARE(f.model(DeviceList)->item(row, 4)->text(), QString());
    QCOMPARE(f.model(DeviceList)->item(row, 9)->text(), QString());

    // An answer for a device without a row is dropped without a signal.
    PYXSim_InjectEvent(4, 7, 4242, 0, 0, nullptr, 0, 0, 0);
    PYXSim_InjectEvent(4, 7, id, 0, 0, nullptr, 0, 0, 0);
    QVERIFY(oem.wait(60000));
    // Two events were injected but the total is only two emissions, one per injection for the real
    // device; the event for id 4242 added none, and the last emission carries the real id.
    QCOMPARE(oem.count(), 2);
    QCOMPARE(oem.last().at(0).toLongLong(), qlonglong(id));
}

void TestModelTree::removingOnlineDeviceLowersBothCounters()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    const long other = f.addDevice("192.0.2.12", "Dome");
    QVERIFY(f.waitForStatus(id, 1));
    QVERIFY(f.waitForStatus(other, 1, 0));
    QCOMPARE(CModelManager::addedDeviceCount, 2);
    QCOMPARE(CModelManager::onlineDeviceCount, 2);

    // This slot is connected before the spy and reads the upgrade list while removeDevice is being
    // emitted. It shows that the signal fires before the upgrade row is taken away.
    bool upgradeRowPresent = false;
    connect(f.manager, &CModelManager::removeDevice, this,
            [&](long removed) { upgradeRowPresent = f.manager->findDeviceItem(UpgradeList, removed); });
    QSignalSpy removed(f.manager, &CModelManager::removeDevice);
    QVERIFY(f.bridge->removeDevice(id) > 0);
    QCOMPARE(removed.count(), 1);
    QVERIFY(upgradeRowPresent);
    // The removed device was online, so both the added and the online counter fall by one (2 to
    // 1). Its state record goes, while the other device keeps its own.
    QCOMPARE(CModelManager::addedDeviceCount, 1);
    QCOMPARE(CModelManager::onlineDeviceCount, 1);
    QVERIFY(!CGlobalData::Instance()->getDeviceState(id));
    QVERIFY(CGlobalData::Instance()->getDeviceState(other));
    for (int tree = PlainTree; tree <= SpareTree; ++tree)
        QVERIFY(!f.manager->findDeviceItem(tree, id));
    QVERIFY(!f.manager->findDeviceItem(DeviceList, id));
    QVERIFY(!f.manager->findDeviceItem(UpgradeList, id));
    QVERIFY(f.manager->findDeviceItem(DeviceList, other));
}

void TestModelTree::deviceOutsideKnownGroupsHasRowsOnly()
{
    // A group the library knows but the trees were never told about.
    const int hidden = PYX_Client_AddGroup("Hidden");
    QVERIFY(hidden > 0);
    const long id = f.addDevice("192.0.2.12", "Dome", hidden);
    QVERIFY(id > 0);
    for (int tree = PlainTree; tree <= SpareTree; ++tree)
        QVERIFY(!f.manager->findDeviceItem(tree, id));
    QStandardItem *row0 = f.manager->findDeviceItem(DeviceList, id);
    QVERIFY(row0);
    // Even without a tree group, the list's Group column shows the library's name for the group.
    QCOMPARE(f.model(DeviceList)->item(row0->row(), 5)->text(), QStringLiteral("Hidden"));
    QVERIFY(f.manager->findDeviceItem(UpgradeList, id));

    // An info update does not create tree nodes for a device whose group is missing from the
    // trees.
    Delivery updates(f.bridge, &CGlobalLogic::updateDeviceInfo);
    PYXSim_InjectEvent(1, 1, id, 0, 0, nullptr, 0, 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QVERIFY(updates.wait());
    for (int tree = PlainTree; tree <= SpareTree; ++tree)
        QVERIFY(!f.manager->findDeviceItem(tree, id));
}

void TestModelTree::movingDeviceBetweenGroups()
{
    const long first = f.addGroup("First");
    const long second = f.addGroup("Second");
    const long stay = f.addDevice("192.0.2.12", "Dome", second);
    const long id = f.addDevice("192.0.2.11", "Hybrid", first);
    QVERIFY(f.connectDevice(id));
    // After login the DVR's node gets its 8 channel nodes; QTRY waits for them to be built.
    QTRY_COMPARE(f.manager->findDeviceItem(PlainTree, id)->rowCount(), 8);

    // Moves the device by editing a copy of its library record with a new group id. The move shows
    // only after the event loop handles the resulting update.
    PYX_DeviceInfo record;
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &record), 1);
    record.groupId = static_cast<int32_t>(second);
    QSignalSpy updates(f.bridge, &CGlobalLogic::updateDeviceInfo);
    QVERIFY(f.bridge->editDevice(id, &record) > 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QTRY_VERIFY(f.manager->findDeviceItem(PlainTree, id)
                && f.manager->findDeviceItem(PlainTree, id)->parent()
                       == f.manager->findGroupItem(PlainTree, second));

    for (int tree : {PlainTree, CheckTree, SpareTree}) {
        QStandardItem *group = f.manager->findGroupItem(tree, second);
        // In every tree the moved node is appended after the device already in the group, so the
        // existing one stays at row 0. The old group is left empty and the node's GroupIdRole
        // follows the move.
        QCOMPARE(group->rowCount(), 2);
        QCOMPARE(group->child(0)->data(IdRole).toLongLong(), qlonglong(stay));
        QStandardItem *node = group->child(1);
        QCOMPARE(node->data(IdRole).toLongLong(), qlonglong(id));
        QCOMPARE(node->data(GroupIdRole).toLongLong(), qlonglong(second));
        QCOMPARE(f.manager->findGroupItem(tree, first)->rowCount(), 0);
    }
    // The move keeps the channel nodes, 8 in both trees that had them.
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->rowCount(), 8);
    QCOMPARE(f.manager->findDeviceItem(CheckTree, id)->rowCount(), 8);
    const int row = f.manager->findDeviceItem(DeviceList, id)->row();
    QCOMPARE(f.model(DeviceList)->item(row, 5)->text(), QStringLiteral("Second"));
}

void TestModelTree::passwordsAreNeverShown()
{
    const QString secret = QStringLiteral("s3cret-Pw!");
    const long id = f.addDevice("192.0.2.11", "Hybrid", 0, 0, "s3cret-Pw!");
    // With this password the login ends in status -7, so the row exists with the password stored
    // but no connection.
    QVERIFY(f.waitForStatus(id, -7));
    QStandardItem *row0 = f.manager->findDeviceItem(DeviceList, id);
    // The password is kept in PasswordRole of the list row. The walk below checks only the roles
    // that views show as text.
    QCOMPARE(row0->data(PasswordRole).toString(), secret);

    // Visits every cell of all 12 models, nested rows included, and checks display, tooltip,
    // status tip, what's-this and accessible text for the secret.
    for (int m = 0; m < 12; ++m) {
        QStandardItemModel *model = f.model(m);
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole),
                                     int(Qt::WhatsThisRole), int(Qt::AccessibleTextRole)})
                        QVERIFY2(!index.data(role).toString().contains(secret),
                                 qPrintable(QString::number(m)));
                }
                // Recursion follows children of column 0 only, which is where the trees hang their
                // nested nodes.
                walk(model->index(r, 0, parent));
            }
        };
        walk(QModelIndex());
    }
}

// The library logs the stored devices in from its start; a start whose login takes
// longer (an operator typing) loads the list after their events: they still show
// connected, with their channels.
void TestModelTree::devicesLoggedInBeforeTheLoadShowConnected()
{
    const long hybrid = f.addDevice("192.0.2.11", "Hybrid");
    const long wall = f.addDevice("192.0.2.13", "Wall");
    const long dark = f.addDevice("192.0.2.15", "Dark");
    QVERIFY(f.connectDevice(hybrid));
    QVERIFY(f.waitForStatus(wall, 1, 0));
    f.restartModels();
    // The restart resets the counters, and the load's results arrive through the event loop. The
    // two later waits let the earlier logins be applied.
    QCOMPARE(f.manager->onlineDeviceCount, 0); // nothing handled before the event loop runs
    QVERIFY(f.waitForStatus(hybrid, 1, 0));
    QVERIFY(f.waitForStatus(wall, 1, 0));
    QCOMPARE(f.manager->onlineDeviceCount, 2);
    QStandardItemModel *list = f.manager->getModel(DeviceList);
    QCOMPARE(list->item(f.manager->findDeviceItem(DeviceList, hybrid)->row(), 6)->text(),
             QStringLiteral("Connected"));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, hybrid)->rowCount(), 8);
    // The decoder becomes a node of the decoder tree from the logged-in state alone.
    QVERIFY(f.manager->findDeviceItem(DecoderTree, wall));
    // The offline recorder never logged in, so its status stays at zero or below.
    QVERIFY(f.manager->findDeviceItem(DeviceList, dark)->data(StatusRole).toInt() <= 0);
}

namespace {

// Top-level group nodes of a tree with that group identifier.
int groupNodes(QStandardItemModel *m, long groupId)
{
    int n = 0;
    for (int row = 0; row < m->rowCount(); ++row) {
        const QStandardItem *item = m->item(row);
        // The boolean adds 0 or 1, so the result counts only top-level nodes that are groups with
        // this id.
        n += item->data(NodeTypeRole).toInt() == GroupNodeType && item->data(IdRole).toLongLong() == groupId;
    }
    return n;
}

// Device nodes of a tree, or first-column rows of a list, with that device identifier.
int deviceRows(QStandardItemModel *m, bool tree, long deviceId)
{
    // Matching runs recursively over the IdRole of the whole model, so channel nodes with a small
    // IdRole can match too. In a tree, only hits whose parent is top-level count, which means
    // device nodes directly under a group. In a list, only top-level rows count.
    int n = 0;
    for (const QModelIndex &i :
         m->match(m->index(0, 0), IdRole, qlonglong(deviceId), -1, Qt::MatchRecursive | Qt::MatchExactly))
        n += tree ? i.parent().isValid() && !i.parent().parent().isValid() : !i.parent().isValid();
    return n;
}

} // namespace

// Loading the store again (a second load, or a store changed behind the models) leaves each
// group and device once in every tree and list, and the counters as after one load.
void TestModelTree::reloadReplacesTreesAndLists()
{
    const long floor = f.addGroup("Floor 2");
    const long hybrid = f.addDevice("192.0.2.11", "Hybrid");
    const long wall = f.addDevice("192.0.2.13", "Wall");
    const long dome = f.addDevice("192.0.2.12", "Dome", floor);
    const long gone = f.addDevice("192.0.2.15", "Dark");
    QVERIFY(floor > 0 && hybrid > 0 && wall > 0 && dome > 0 && gone > 0);
    QVERIFY(f.connectDevice(hybrid));
    QVERIFY(f.waitForStatus(wall, 1, 0));
    // A view needs a pane that shows video.
    QWidget pane;
    pane.resize(64, 48);
    pane.show();
    // The preview needs a play window on a shown widget. The advance lets the library start the
    // stream before the view project is created.
    QCOMPARE(f.bridge->createPlayWindow(0, reinterpret_cast<void *>(pane.winId()), 0), 1);
    QVERIFY(f.bridge->startPreview(hybrid, 0, 0, 0) > 0);
    f.advance(200);
    QVERIFY(f.bridge->createViewProject("Lobby", 0, 4) > 0);
    // Taken from the store without a signal: only a reload can drop its rows.
    QVERIFY(PYX_Client_RemoveDevice(gone) > 0);
    // Before any reload, the device taken from the store still has exactly one node in the plain
    // tree.
    QCOMPARE(deviceRows(f.model(PlainTree), true, gone), 1);

    // Three loads in a row, each followed by waiting for the logged-in devices to show status 1
    // again, so any duplicates from repeated loads would pile up if rows were appended instead of
    // replaced.
    for (int load = 0; load < 3; ++load) {
        f.bridge->loadLocalDevices();
        f.bridge->loadViewProjects();
        QVERIFY(f.waitForStatus(hybrid, 1, 0));
        QVERIFY(f.waitForStatus(wall, 1, 0));
    }
    // Each tree ends with exactly two top-level nodes, the default group and Floor 2, once each.
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItemModel *m = f.model(tree);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(groupNodes(m, 0), 1);
        QCOMPARE(groupNodes(m, floor), 1);
    }
    struct Expected
    {
        int model;
        long device;
        int rows;
    };
    // The removed device must have 0 rows everywhere and each other device 1. The decoder tree
    // holds only the decoder, and of the devices checked there the source tree holds only the DVR.
    const Expected table[] = {
        {PlainTree, hybrid, 1},   {PlainTree, wall, 1},   {PlainTree, dome, 1},    {PlainTree, gone, 0},
        {CheckTree, hybrid, 1},   {CheckTree, wall, 1},   {CheckTree, dome, 1},    {CheckTree, gone, 0},
        {SpareTree, hybrid, 1},   {SpareTree, wall, 1},   {SpareTree, dome, 1},    {SpareTree, gone, 0},
        {DecoderTree, wall, 1},   {DecoderTree, gone, 0}, {SourceTree, hybrid, 1}, {SourceTree, gone, 0},
        {DeviceList, hybrid, 1},  {DeviceList, wall, 1},  {DeviceList, dome, 1},   {DeviceList, gone, 0},
        {UpgradeList, hybrid, 1}, {UpgradeList, wall, 1}, {UpgradeList, dome, 1},  {UpgradeList, gone, 0},
    };
    // Using e.model <= SpareTree to choose the tree depth rule relies on every tree id coming
    // before the list ids.
    for (const Expected &e : table)
        QVERIFY2(deviceRows(f.model(e.model), e.model <= SpareTree, e.device) == e.rows,
                 qPrintable(QStringLiteral("model %1 device %2: %3 rows")
                                .arg(e.model)
                                .arg(e.device)
                                .arg(deviceRows(f.model(e.model), e.model <= SpareTree, e.device))));
    // Three list rows remain after the removed device is dropped, and the added counter matches at
    // 3, as after a single load.
    QCOMPARE(f.model(DeviceList)->rowCount(), 3);
    QCOMPARE(CModelManager::addedDeviceCount, 3);
    // The online counter agrees with the connected rows, however many came up meanwhile.
    int connected = 0;
    for (int row = 0; row < f.model(DeviceList)->rowCount(); ++row)
        connected += f.model(DeviceList)->item(row, 0)->data(StatusRole).toInt() > 0;
    QVERIFY(connected >= 2);
    QCOMPARE(CModelManager::onlineDeviceCount, connected);
    // The view project list holds one row after three loads of the projects.
    QCOMPARE(f.model(ViewProjectList)->rowCount(), 1);
}

void TestModelTree::checkTreeChannelRules()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(id));
    f.restartModels();
    QStandardItem *device = f.manager->findDeviceItem(CheckTree, id);
    QVERIFY(device);
    QCOMPARE(device->rowCount(), 8);

    // The device box turns on only when all 8 channels are checked: with 7 checked it stays
    // unchecked, and checking the eighth turns it on.
    for (int k = 0; k < 7; ++k) {
        device->child(k)->setCheckState(Qt::Checked);
        QCOMPARE(device->checkState(), Qt::Unchecked);
    }
    device->child(7)->setCheckState(Qt::Checked);
    QCOMPARE(device->checkState(), Qt::Checked);
    // The group box does not follow its devices.
    QCOMPARE(device->parent()->checkState(), Qt::Unchecked);

    // Unchecking one channel after all were checked leaves the device box checked and the other
    // channels as they were.
    device->child(3)->setCheckState(Qt::Unchecked);
    QCOMPARE(device->checkState(), Qt::Checked);
    QCOMPARE(device->child(0)->checkState(), Qt::Checked);
    for (int k = 0; k < 8; ++k)
        device->child(k)->setCheckState(Qt::Unchecked);
    QCOMPARE(device->checkState(), Qt::Unchecked);
    // childCheckState on a channel reports the combined state of its siblings: all unchecked gives
    // Unchecked, and one checked out of 8 gives PartiallyChecked.
    QCOMPARE(f.manager->childCheckState(device->child(0)), Qt::Unchecked);
    device->child(1)->setCheckState(Qt::Checked);
    QCOMPARE(f.manager->childCheckState(device->child(0)), Qt::PartiallyChecked);
}

void TestModelTree::checkTreeGroupCascade()
{
    const long group = f.addGroup("Floor");
    const long a = f.addDevice("192.0.2.11", "Hybrid", group);
    const long b = f.addDevice("192.0.2.13", "Wall", group);
    QVERIFY(f.connectDevice(a));
    QVERIFY(f.waitForStatus(b, 1, 0));
    f.restartModels();
    QStandardItem *node = f.manager->findGroupItem(CheckTree, group);
    QVERIFY(node);

    // Checking a group cascades to every device under it and to all their channels.
    node->setCheckState(Qt::Checked);
    for (long id : {a, b}) {
        QStandardItem *device = f.manager->findDeviceItem(CheckTree, id);
        QCOMPARE(device->checkState(), Qt::Checked);
        QVERIFY(device->rowCount() > 0);
        for (int k = 0; k < device->rowCount(); ++k)
            QCOMPARE(device->child(k)->checkState(), Qt::Checked);
    }
    // Unchecking a device clears its channels but leaves the group box and the other device's
    // channels checked.
    f.manager->findDeviceItem(CheckTree, a)->setCheckState(Qt::Unchecked);
    QCOMPARE(f.manager->findDeviceItem(CheckTree, a)->child(0)->checkState(), Qt::Unchecked);
    QCOMPARE(node->checkState(), Qt::Checked);
    QCOMPARE(f.manager->findDeviceItem(CheckTree, b)->child(0)->checkState(), Qt::Checked);
}

void TestModelTree::checkMarksSurviveNodeDataChanges()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(id));
    f.restartModels();
    QStandardItem *device = f.manager->findDeviceItem(CheckTree, id);
    device->child(2)->setCheckState(Qt::Checked);
    QCOMPARE(device->checkState(), Qt::Unchecked);

    // A rename and a disconnection change the device node's text, icon and
    // marks; the channels the user checked stay checked.
    f.manager->onUpdateFishEyeEnable(id, true, 0, 1);
    PYXSim_InjectEvent(1, 1, id, 0, 0, nullptr, 0, 0, 0);
    PYXSim_InjectEvent(1, 4, id, 0, 0, nullptr, 0, 0, 0);
    // Waits until the offline event has been applied to the list row. The device node's connected
    // mark is then polled, since it changes in the same handling.
    QVERIFY(f.waitForStatus(id, 0, 0));
    QTRY_COMPARE(device->data(ConnectedRole).toInt(), 0);
    QCOMPARE(device->child(2)->checkState(), Qt::Checked);
}

void TestModelTree::rowHelpersAndCounters()
{
    QStandardItemModel *search = f.model(SearchList);
    // A null model gives 0. For the search list, -1 gives 1.
    QCOMPARE(f.manager->removeModelRows(nullptr, -1), 0);
    QCOMPARE(f.manager->removeModelRows(search, -1), 1);
    QCOMPARE(f.manager->removeItemRows(nullptr, 0), 0);

    QStandardItem parent;
    parent.appendRow(new QStandardItem(QStringLiteral("a")));
    parent.appendRow(new QStandardItem(QStringLiteral("b")));
    // Row 3 is out of range: the call still returns 1 but removes nothing. Row 0 removes "a",
    // leaving "b" first, and -1 removes all remaining rows.
    QCOMPARE(f.manager->removeItemRows(&parent, 3), 1);
    QCOMPARE(parent.rowCount(), 2);
    QCOMPARE(f.manager->removeItemRows(&parent, 0), 1);
    QCOMPARE(parent.child(0)->text(), QStringLiteral("b"));
    QCOMPARE(f.manager->removeItemRows(&parent, -1), 1);
    QCOMPARE(parent.rowCount(), 0);

    QSignalSpy counts(f.manager, &CModelManager::updateAllDevicesNum);
    // addDeviceCount sets the counter rather than adding to it: 4 gives 4, then 0 gives 0, not 4.
    f.manager->addDeviceCount(AddedDeviceCounter, 4);
    QCOMPARE(CModelManager::addedDeviceCount, 4);
    QCOMPARE(f.manager->addDeviceCount(AddedDeviceCounter, 0), 0);
    QCOMPARE(CModelManager::addedDeviceCount, 0);
    // Counter 7 names none of the three counters, so all stay 0. The emission count is 3, one for
    // each of the three calls.
    f.manager->addDeviceCount(7, 5);
    QCOMPARE(CModelManager::searchedDeviceCount + CModelManager::addedDeviceCount
                 + CModelManager::onlineDeviceCount,
             0);
    QCOMPARE(counts.count(), 3);
}

void TestModelTree::lookupsFollowModelChanges()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    PYX_DeviceInfo record;
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &record), 1);
    // The same device reported twice gets two nodes and two rows; lookups give the first.
    f.manager->onDeviceAdded(record);
    QStandardItem *group = f.manager->findGroupItem(PlainTree, 0);
    QCOMPARE(group->rowCount(), 2);
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id), group->child(0));
    QStandardItemModel *list = f.model(DeviceList);
    // With two rows for the same id, the list lookup also gives the first row, row 0.
    QCOMPARE(f.manager->findDeviceItem(DeviceList, id), list->item(0, 0));

    // Removing the first node leaves the duplicate, which now sits at row 0 and is found instead.
    group->removeRow(0);
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id), group->child(0));

    // A node replaced in place, or given another id, is found by its new id only.
    auto *other = new QStandardItem(QStringLiteral("other"));
    other->setData(DeviceNodeType, NodeTypeRole);
    other->setData(777, IdRole);
    group->setChild(0, other);
    QVERIFY(!f.manager->findDeviceItem(PlainTree, id));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, 777), other);
    other->setData(888, IdRole);
    QVERIFY(!f.manager->findDeviceItem(PlainTree, 777));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, 888), other);
    // A node whose type changes to channel is no longer found as a device, even with a matching
    // id.
    other->setData(ChannelNodeType, NodeTypeRole);
    QVERIFY(!f.manager->findDeviceItem(PlainTree, 888));

    // Rows of the list change order: the first row in the new order is found.
    list->item(1, 0)->setData(QStringLiteral("second"), ExtraRole);
    list->item(0, 1)->setText(QStringLiteral("A"));
    list->item(1, 1)->setText(QStringLiteral("B"));
    // Sorting by column 1 descending puts the "B" row first. That is the row marked "second", so
    // the lookup follows the current row order.
    list->sort(1, Qt::DescendingOrder);
    QCOMPARE(f.manager->findDeviceItem(DeviceList, id)->data(ExtraRole).toString(), QStringLiteral("second"));
    // Clearing the model removes the default group as well, so the group lookup gives nothing.
    f.model(PlainTree)->clear();
    QVERIFY(!f.manager->findGroupItem(PlainTree, 0));
}

QTEST_MAIN(TestModelTree)
#include "tst_modeltree.moc"
