// Channel nodes and their marks: connection, live view, channel names,
// digital channel states, fish-eye; the channel queries.
#include "tst_modelsfixture.h"

#include "bridge/cconnectionnodes.h"

#include <memory>
#include <vector>

namespace {

// Every role, the flags and the icon of each channel node under a device node.
QStringList channelRows(const QStandardItem *node)
{
    // Builds one string per child, so a null node or a node without children gives an empty list
    // because the loop guard checks the node first.
    QStringList rows;
    for (int k = 0; node && k < node->rowCount(); ++k) {
        const QStandardItem *child = node->child(k);
        // itemData gathers every role that is set on the child, which lets two trees be compared
        // role for role without naming the roles.
        QMap<int, QVariant> roles = child->model()->itemData(child->index());
        // The icon is left out of the role dump and stands in the row prefix as its cacheKey, so
        // two rows match only when they share the same icon object data.
        roles.remove(Qt::DecorationRole);
        QString row =
            QStringLiteral("flags %1 icon %2").arg(int(child->flags())).arg(child->icon().cacheKey());
        // QMap iterates in ascending role order, so two children with equal roles give equal
        // strings whatever order the roles were set in.
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            row += QStringLiteral(" %1=%2:%3").arg(it.key()).arg(it->typeName(), it->toString());
        rows << row;
    }
    return rows;
}

// Makes a status block whose first states.size() channel records carry the given state text and
// whose other records stay zeroed.
QByteArray decoderStates(const QList<const char *> &states)
{
    // The block starts zero-filled and strncpy copies at most size minus one bytes, so each state
    // string keeps its terminator even when it is truncated.
    QByteArray block(int(sizeof(PYX_DecoderStatusBlock)), '\0');
    auto *records = reinterpret_cast<PYX_DecoderStatusBlock *>(block.data());
    for (int j = 0; j < states.size(); ++j)
        std::strncpy(records->channels[j].state, states[j], sizeof(records->channels[j].state) - 1);
    return block;
}

// Injected blocks stay the sender's: the bridge frees only blocks it handed out itself.
char *ownedBlock(size_t size)
{
    // The static vector keeps every buffer alive until the test program ends, so a pointer handed
    // to inject stays valid after the call returns; make_unique of an array zero-fills each new
    // buffer.
    static std::vector<std::unique_ptr<char[]>> blocks;
    blocks.push_back(std::make_unique<char[]>(size));
    return blocks.back().get();
}

// Writes the same name into 64 slots spaced 64 bytes apart, at most 63 characters each, so every
// slot keeps the zero byte that ownedBlock put there.
char *nameBlock(const char *name)
{
    char *block = ownedBlock(sizeof(PYX_ChannelNameBlock));
    for (int k = 0; k < 64; ++k)
        std::strncpy(block + 64 * k, name, 63);
    return block;
}

} // namespace

// Each private slot is a Qt Test case, and init and cleanup run around every case so that each one
// starts from a fresh fixture.
class TestModelChannels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectBuildsChannelNodes();
    void digitalChannelStates();
    void liveViewMarks();
    void ipcAndDecoderConnections();
    void reconnectRebuildsCheckAndSourceTrees();
    void disconnectClearsPlainTreeOnly();
    void channelNamesAndDisplayName();
    void fishEyeMarks_data();
    void fishEyeMarks();
    void nodesMadeAheadMatchThoseMadeInPlace();
    void nodesMadeAheadAreTakenOnlyWhenTheyFit();

private:
    // Shared by all cases, but set up in init and torn down in cleanup, so no devices or nodes
    // carry over from one case to the next.
    ModelFixture f;
};

void TestModelChannels::init()
{
    f.setUp();
}

void TestModelChannels::cleanup()
{
    f.tearDown();
}

void TestModelChannels::connectBuildsChannelNodes()
{
    // The "Hybrid" device gives 8 channel nodes in the plain and check trees, 4 in the source
    // tree, none under the spare node, and no decoder-tree node at all.
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(id > 0);
    QVERIFY(f.connectDevice(id));

    // Before any names arrive, the children carry the generated channel words.
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(PlainTree, id)),
             ModelFixture::channelWords(8));
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(CheckTree, id)),
             ModelFixture::channelWords(8));
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(SourceTree, id)),
             ModelFixture::channelWords(4));
    QVERIFY(!f.manager->findDeviceItem(DecoderTree, id));
    QCOMPARE(f.manager->findDeviceItem(SpareTree, id)->rowCount(), 0);
    // The spare node has no children, yet it still carries PlayStateRole 2 like the channel nodes
    // do.
    QCOMPARE(f.manager->findDeviceItem(SpareTree, id)->data(PlayStateRole).toInt(), 2);

    // Device-level marks are set the same way on the device node of each of the four trees.
    for (int tree : {PlainTree, CheckTree, SourceTree, SpareTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, id);
        QCOMPARE(node->data(ConnectedRole).toInt(), 1);
        QCOMPARE(node->data(AvailableRole).toInt(), 1);
        QCOMPARE(node->data(IpcRole).toInt(), 0);
        VERIFY_ICON(node, "/icons/DVR_Connected.png");
    }
    QStandardItem *source = f.manager->findDeviceItem(SourceTree, id);
    QCOMPARE(source->data(TreeIdRole).toInt(), 3);
    QCOMPARE(source->data(TreeDeviceTypeRole).toInt(), 0);
    QCOMPARE(source->data(NameRole).toString(), QStringLiteral("Hybrid"));

    // Channel 5 is found at row 5, so a channel number equals its row under the device node.
    QStandardItem *ch = f.manager->findChannelItem(PlainTree, id, 5, ChannelNodeType);
    QVERIFY(ch);
    QCOMPARE(ch->row(), 5);
    // On a channel node, ConnectedRole holds the owning device id, while on a device node it holds
    // 1.
    QCOMPARE(ch->data(ConnectedRole).toLongLong(), qlonglong(id));
    QCOMPARE(ch->data(PlayStateRole).toInt(), 2);
    QCOMPARE(ch->data(AvailableRole).toInt(), 1);
    QCOMPARE(ch->data(VendorRole).toInt(), 0);
    QCOMPARE(ch->data(TreeIdRole).toInt(), 3);
    // The tooltip is absent, not just empty, until the names are delivered.
    QVERIFY(ch->toolTip().isEmpty());
    QVERIFY(!ch->data(Qt::ToolTipRole).isValid());
    QVERIFY(!ch->isCheckable());
    VERIFY_ICON(ch, "/icons/Channel_Disconnected.png");
    // Only the check tree makes its channel nodes checkable.
    QVERIFY(f.manager->findChannelItem(CheckTree, id, 5, ChannelNodeType)->isCheckable());

    // One request each for names, channel states and status information.
    QCOMPARE(f.calls(QStringLiteral("GetChannelName")).size(), 1);
    QCOMPARE(f.calls(QStringLiteral("GetDecoderStatus")).size(), 1);
    QCOMPARE(f.calls(QStringLiteral("GetOemDeviceStatusInfo")).size(), 1);

    // The Delivery is created before answerRequests so that the name delivery triggered by the
    // answers is the one waited for.
    Delivery names(f.bridge, &CGlobalLogic::updateChannelNames);
    f.answerRequests();
    QVERIFY(names.wait());
    const QStringList fleetNames = {"Door", "Hall", "Yard", "Roof", "Gate", "Dock", "Lift", "Shop"};
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(PlainTree, id)), fleetNames);
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(CheckTree, id)), fleetNames);
    // The source tree has only 4 channel nodes, so it takes the first 4 names.
    QCOMPARE(ModelFixture::childTexts(f.manager->findDeviceItem(SourceTree, id)), fleetNames.mid(0, 4));
    // Once names arrive, each channel node also gets its name as the tooltip.
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->child(6)->toolTip(), QStringLiteral("Lift"));
}

void TestModelChannels::digitalChannelStates()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    const QByteArray states = decoderStates({"Connected", "Offline", "NoConfig", "Connected"});
    // The reply is scripted before connecting, so the status request sent on connect receives this
    // block.
    PYXSim_ScriptReply("GetDecoderStatus", -1, 1, states.constData(), states.size(), 1);
    QVERIFY(f.connectDevice(id));

    // Live view runs on digital channel 7 before the states arrive.
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 0, id, 7, 0, nullptr, 0, 7, 0));
    Delivery decoded(f.bridge, &CGlobalLogic::updateDecoderStatus);
    f.answerRequests();
    QVERIFY(decoded.wait());

    // Records 0 to 3 of the block land on children 4 to 7. "Connected" keeps child 4 available
    // with the disconnected icon, "Offline" makes child 5 unavailable with the no-source icon,
    // "NoConfig" makes child 6 unavailable, and child 7 keeps the live-view icon set earlier.
    // Analog child 0 is left as it was.
    for (int tree : {PlainTree, CheckTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, id);
        QCOMPARE(node->child(4)->data(AvailableRole).toInt(), 1);
        VERIFY_ICON(node->child(4), "/icons/Channel_Disconnected.png");
        QCOMPARE(node->child(5)->data(AvailableRole).toInt(), 0);
        VERIFY_ICON(node->child(5), "/icons/Channel_NoSource.png");
        QCOMPARE(node->child(6)->data(AvailableRole).toInt(), 0);
        QCOMPARE(node->child(7)->data(AvailableRole).toInt(), 1);
        VERIFY_ICON(node->child(7), "/icons/Channel_Connected.png");
        VERIFY_ICON(node->child(0), "/icons/Channel_Disconnected.png");
    }
    // Channels 0 to 3 get no record in the block and stay available.
    for (int channel = 0; channel < 4; ++channel)
        QCOMPARE(f.manager->isChannelAvailable(id, channel), 1);
    QCOMPARE(f.manager->isChannelAvailable(id, 4), 1);
    QCOMPARE(f.manager->isChannelAvailable(id, 5), 0);
    // A channel past the last row, a negative channel and an unknown device id all report 0.
    QCOMPARE(f.manager->isChannelAvailable(id, 8), 0);
    QCOMPARE(f.manager->isChannelAvailable(id, -1), 0);
    QCOMPARE(f.manager->isChannelAvailable(4242, 0), 0);

    // An empty answer changes nothing.
    char *empty = ownedBlock(sizeof(PYX_DecoderStatusBlock));
    // A zeroed block with length -1 leaves the earlier "Offline" mark on channel 5 in place.
    QVERIFY(f.inject(&CGlobalLogic::updateDecoderStatus, 4, 5, id, 0, 0, empty, -1));
    QCOMPARE(f.manager->isChannelAvailable(id, 5), 0);
}

void TestModelChannels::liveViewMarks()
{
    const long dvr = f.addDevice("192.0.2.11", "Hybrid");
    const long ipc = f.addDevice("192.0.2.12", "Dome");
    QVERIFY(f.connectDevice(dvr));
    QVERIFY(f.connectDevice(ipc, 0));

    // A start report on channel 2 marks the plain and check trees with the connected icon,
    // PlayingRole 1 and PlayStateRole 1, while the source tree's node keeps PlayStateRole 2.
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 0, dvr, 2, 1, nullptr, 0, 3, 0));
    for (int tree : {PlainTree, CheckTree}) {
        QStandardItem *ch = f.manager->findDeviceItem(tree, dvr)->child(2);
        VERIFY_ICON(ch, "/icons/Channel_Connected.png");
        QCOMPARE(ch->data(PlayingRole).toInt(), 1);
        QCOMPARE(ch->data(PlayStateRole).toInt(), 1);
    }
    QCOMPARE(f.manager->findDeviceItem(SourceTree, dvr)->child(2)->data(PlayStateRole).toInt(), 2);

    // The same report with the second value set to 1 reverses every mark made above.
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 1, dvr, 2, 1, nullptr, 0, 3, 0));
    for (int tree : {PlainTree, CheckTree}) {
        QStandardItem *ch = f.manager->findDeviceItem(tree, dvr)->child(2);
        VERIFY_ICON(ch, "/icons/Channel_Disconnected.png");
        QCOMPARE(ch->data(PlayingRole).toInt(), 0);
        QCOMPARE(ch->data(PlayStateRole).toInt(), 2);
    }

    // An IPC has no channel children, so its live-view marks go on the device node, with the
    // IPC_RealPlayed icon and PlayStateRole 0.
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 0, ipc, 0, 0, nullptr, 0, 4, 0));
    for (int tree : {PlainTree, CheckTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, ipc);
        VERIFY_ICON(node, "/icons/IPC_RealPlayed.png");
        QCOMPARE(node->data(PlayingRole).toInt(), 1);
        QCOMPARE(node->data(PlayStateRole).toInt(), 0);
    }
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 1, ipc, 0, 0, nullptr, 0, 4, 0));
    VERIFY_ICON(f.manager->findDeviceItem(PlainTree, ipc), "/icons/IPC_Connected.png");
    QCOMPARE(f.manager->findDeviceItem(PlainTree, ipc)->data(PlayStateRole).toInt(), 2);

    // A report for a channel without a node changes nothing.
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 0, dvr, 40, 0, nullptr, 0, 5, 0));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, dvr)->rowCount(), 8);
}

void TestModelChannels::ipcAndDecoderConnections()
{
    const long ipc = f.addDevice("192.0.2.12", "Dome");
    // Onvif devices take their channel count and type from the add call.
    const long onvif =
        f.bridge->addDevice(0, 0, QStringLiteral("192.0.2.14"), 34567, QString(), QStringLiteral("admin"),
                            QString(), QStringLiteral("Onvif"), 1, 1, 2, 0);
    const long decoder = f.addDevice("192.0.2.13", "Wall");
    QVERIFY(f.connectDevice(ipc));
    QVERIFY(f.connectDevice(onvif, 0));
    QVERIFY(f.connectDevice(decoder, 0));

    // The IPC does get a source-tree node, but the node has no children.
    QStandardItem *source = f.manager->findDeviceItem(SourceTree, ipc);
    QVERIFY(source);
    QCOMPARE(source->rowCount(), 0);
    for (int tree : {PlainTree, CheckTree, SourceTree, SpareTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, ipc);
        QCOMPARE(node->data(PlayStateRole).toInt(), 2);
        QCOMPARE(node->data(IpcRole).toInt(), 1);
        VERIFY_ICON(node, "/icons/IPC_Connected.png");
    }
    // An IPC stands for its single channel.
    QCOMPARE(f.manager->findChannelItem(PlainTree, ipc, 5, ChannelNodeType),
             f.manager->findDeviceItem(PlainTree, ipc));
    // Availability is 1 even for channel 9, since the IPC node stands for every channel number.
    QCOMPARE(f.manager->isChannelAvailable(ipc, 9), 1);
    // With no names delivered, channel 0 is shown as the word "Channel" followed by channel plus
    // one.
    QCOMPARE(f.manager->channelDisplayName(ipc, 0), QStringLiteral("Channel1"));

    // No name or channel-state request for cameras; status only for own-protocol vendors.
    const QString ipcText = QStringLiteral("(%1,").arg(ipc);
    const QString onvifText = QStringLiteral("(%1)").arg(onvif);
    // No name or state request names the IPC or the Onvif device; in total exactly one name
    // request is sent.
    for (const QString &line :
         f.calls(QStringLiteral("GetChannelName")) + f.calls(QStringLiteral("GetDecoderStatus")))
        QVERIFY2(!line.contains(ipcText) && !line.contains(QStringLiteral("(%1,").arg(onvif)),
                 qPrintable(line));
    QCOMPARE(f.calls(QStringLiteral("GetChannelName")).size(), 1);
    bool ipcStatus = false;
    // The IPC must appear in at least one status request, and the Onvif device in none.
    for (const QString &line : f.calls(QStringLiteral("GetOemDeviceStatusInfo"))) {
        ipcStatus = ipcStatus || line.contains(QStringLiteral("(%1)").arg(ipc));
        QVERIFY2(!line.contains(onvifText), qPrintable(line));
    }
    QVERIFY(ipcStatus);

    // A decoder with digital channels only: a decoder-tree node, no source-tree node.
    QStandardItem *wall = f.manager->findDeviceItem(DecoderTree, decoder);
    QVERIFY(wall);
    QCOMPARE(wall->rowCount(), 0);
    QCOMPARE(wall->data(TreeIdRole).toInt(), 2);
    QCOMPARE(wall->data(TreeDeviceTypeRole).toInt(), 3);
    QCOMPARE(wall->data(ConnectedRole).toInt(), 1);
    VERIFY_ICON(wall, "/icons/DVR_Connected.png");
    QVERIFY(!f.manager->findDeviceItem(SourceTree, decoder));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, decoder)->rowCount(), 16);
}

void TestModelChannels::reconnectRebuildsCheckAndSourceTrees()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(id));
    QStandardItem *plain = f.manager->findDeviceItem(PlainTree, id);
    QStandardItem *check = f.manager->findDeviceItem(CheckTree, id);
    // Checking a box and starting live view on channel 1 sets state that lets the test see which
    // marks survive a reconnect.
    check->child(0)->setCheckState(Qt::Checked);
    QVERIFY(f.inject(&CGlobalLogic::updateRealPlayStatus, 2, 0, id, 1, 0, nullptr, 0, 1, 0));
    QStandardItem *plainChild = plain->child(1);

    // After the device comes online again, the plain tree keeps the same child object and its
    // playing mark. The check tree comes back with all 8 children unchecked at PlayStateRole 2,
    // and the source tree again has 4 children.
    QVERIFY(f.reportOnline(id));
    QCOMPARE(plain->child(1), plainChild);
    QCOMPARE(plainChild->data(PlayingRole).toInt(), 1);
    QCOMPARE(check->rowCount(), 8);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(check->child(k)->checkState(), Qt::Unchecked);
        QCOMPARE(check->child(k)->data(PlayStateRole).toInt(), 2);
    }
    QCOMPARE(f.manager->findDeviceItem(SourceTree, id)->rowCount(), 4);
}

void TestModelChannels::disconnectClearsPlainTreeOnly()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(id));
    // A disconnect clears the connected mark on every tree, but only the plain tree loses its
    // children.
    QVERIFY(f.inject(&CGlobalLogic::deviceDisconected, 1, 4, id, 0, 0));

    for (int tree : {PlainTree, CheckTree, SourceTree, SpareTree}) {
        QStandardItem *node = f.manager->findDeviceItem(tree, id);
        QCOMPARE(node->data(ConnectedRole).toInt(), 0);
        VERIFY_ICON(node, "/icons/DVR_Disconnected.png");
    }
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->rowCount(), 0);
    QCOMPARE(f.manager->findDeviceItem(CheckTree, id)->rowCount(), 8);
    QCOMPARE(f.manager->findDeviceItem(SourceTree, id)->rowCount(), 4);

    // Coming online again refills the plain tree with its 8 channel nodes.
    QVERIFY(f.reportOnline(id));
    QCOMPARE(f.manager->findDeviceItem(PlainTree, id)->rowCount(), 8);
}

void TestModelChannels::channelNamesAndDisplayName()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    // Before connecting, the display name is generated: channel 2 gives "Channel3".
    QCOMPARE(f.manager->channelDisplayName(id, 2), QStringLiteral("Channel3"));
    QVERIFY(f.connectDevice(id));
    QCOMPARE(f.manager->channelDisplayName(id, 2), QStringLiteral("Channel3"));
    Delivery names(f.bridge, &CGlobalLogic::updateChannelNames);
    f.answerRequests();
    QVERIFY(names.wait());
    QCOMPARE(f.manager->channelDisplayName(id, 2), QStringLiteral("Yard"));
    // Channel 9 has no delivered name among the 8, so it falls back to "Channel10".
    QCOMPARE(f.manager->channelDisplayName(id, 9), QStringLiteral("Channel10"));

    // Answers with no length, or for a device the library does not know, change nothing.
    QVERIFY(f.inject(&CGlobalLogic::updateChannelNames, 4, 4, id, 0, 0, nameBlock("Bogus"), -1));
    QVERIFY(f.inject(&CGlobalLogic::updateChannelNames, 4, 4, 4242, 0, 4096, nameBlock("Bogus"), -1));
    QVERIFY(f.inject(&CGlobalLogic::updateChannelNames, 4, 4, id, 0, 4096, nullptr, -1));
    QCOMPARE(f.manager->channelDisplayName(id, 2), QStringLiteral("Yard"));

    // Every slot holds "Renamed", so channel 7 and the source tree's fourth child both take it.
    QVERIFY(f.inject(&CGlobalLogic::updateChannelNames, 4, 4, id, 0, 4096, nameBlock("Renamed"), -1));
    QCOMPARE(f.manager->channelDisplayName(id, 7), QStringLiteral("Renamed"));
    QCOMPARE(f.manager->findDeviceItem(SourceTree, id)->child(3)->text(), QStringLiteral("Renamed"));
}

void TestModelChannels::fishEyeMarks_data()
{
    // The channel column is also the value expected in FishEyeModeRole, because the report carries
    // it in that position.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("expectedOn");
    QTest::newRow("enabled") << 0 << 2 << 1 << 1;
    // Mode 0 turns the mark off even when the enabled value is 1.
    QTest::newRow("mode 0 counts as off") << 0 << 0 << 1 << 0;
    QTest::newRow("disabled") << 3 << 4 << 0 << 0;
}

void TestModelChannels::fishEyeMarks()
{
    QFETCH(int, channel);
    QFETCH(int, mode);
    QFETCH(int, enabled);
    QFETCH(int, expectedOn);
    const long ipc = f.addDevice("192.0.2.12", "Dome");
    const long dvr = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(ipc));
    QVERIFY(f.connectDevice(dvr, 0));

    // The same report goes to an IPC and a DVR. The mark lands on the device node and on every
    // child in the plain, check and source trees, while the spare node gets no FishEyeRole at all.
    for (long id : {ipc, dvr}) {
        QVERIFY(
            f.inject(&CGlobalLogic::updateFishEyeEnable, 4, 6, id, channel, mode, nullptr, 0, 0, enabled));
        for (int tree : {PlainTree, CheckTree, SourceTree}) {
            QStandardItem *node = f.manager->findDeviceItem(tree, id);
            QCOMPARE(node->data(FishEyeRole).toInt(), expectedOn);
            QCOMPARE(node->data(FishEyeModeRole).toInt(), channel);
            for (int k = 0; k < node->rowCount(); ++k)
                QCOMPARE(node->child(k)->data(FishEyeRole).toInt(), expectedOn);
        }
        QVERIFY(!f.manager->findDeviceItem(SpareTree, id)->data(FishEyeRole).isValid());
    }
}

void TestModelChannels::nodesMadeAheadMatchThoseMadeInPlace()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    // Through the library's event: the nodes are made ahead on its thread.
    QVERIFY(f.connectDevice(id));
    QList<QStringList> ahead;
    for (int tree : {PlainTree, CheckTree, SourceTree})
        ahead << channelRows(f.manager->findDeviceItem(tree, id));
    QCOMPARE(ahead.at(0).size(), 8);
    QCOMPARE(ahead.at(2).size(), 4);

    // Called directly, no event: made in place.
    f.manager->onDeviceDisconnected(id);
    f.manager->onDeviceConnected(id);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(channelRows(f.manager->findDeviceItem(QList<int>{PlainTree, CheckTree, SourceTree}[i], id)),
                 ahead.at(i));
}

void TestModelChannels::nodesMadeAheadAreTakenOnlyWhenTheyFit()
{
    const long id = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(f.connectDevice(id));
    PYX_DeviceInfo device;
    // The device record fetched here is the one take compares the prepared lists against.
    QVERIFY(f.bridge->getDeviceInfo(id, &device) > 0);
    const QIcon icon(skinPath() + QStringLiteral("/icons/Channel_Disconnected.png"));
    const QString word = QStringLiteral("Channel");
    // The icon and word given to open must also be given to take for a prepared list to be handed
    // out.
    CConnectionNodes::open(icon, word);

    // prepare(id) builds lists for that device, and take hands them out only when record, icon and
    // word all match.
    CConnectionNodes::prepare(id);
    std::unique_ptr<CConnectionNodes::Ready> ready = CConnectionNodes::take(device, icon, word);
    QVERIFY(ready);
    // The slot sizes match the trees: 8, 8 and 4.
    QCOMPARE(ready->nodes[CConnectionNodes::PlainSlot].size(), 8);
    QCOMPARE(ready->nodes[CConnectionNodes::CheckSlot].size(), 8);
    QCOMPARE(ready->nodes[CConnectionNodes::SourceSlot].size(), 4);
    QVERIFY(ready->nodes[CConnectionNodes::CheckSlot].at(3)->isCheckable());
    // Node 3 is named with the word followed by its index plus one.
    QCOMPARE(ready->nodes[CConnectionNodes::PlainSlot].at(3)->text(), QStringLiteral("Channel4"));
    // A list fits only the count it was made for.
    QVERIFY(CConnectionNodes::fits(ready.get(), CConnectionNodes::SourceSlot, 4));
    QVERIFY(!CConnectionNodes::fits(ready.get(), CConnectionNodes::SourceSlot, 8));
    QVERIFY(!CConnectionNodes::fits(nullptr, CConnectionNodes::SourceSlot, 4));
    // Giving the lists back does not make them available again: a second take without a new
    // prepare returns nothing.
    CConnectionNodes::giveBack(std::move(ready));
    QVERIFY(!CConnectionNodes::take(device, icon, word)); // taken once

    // Made for another record, icon or word: not taken.
    PYX_DeviceInfo changed = device;
    // Changing only analogCount is enough for the record to no longer match.
    changed.analogCount = 2;
    CConnectionNodes::prepare(id);
    QVERIFY(!CConnectionNodes::take(changed, icon, word));
    CConnectionNodes::prepare(id);
    QVERIFY(!CConnectionNodes::take(device, icon, QStringLiteral("Kanal")));
    CConnectionNodes::prepare(id);
    QVERIFY(!CConnectionNodes::take(device, QIcon(), word));

    // An unknown device and a closed store make nothing.
    CConnectionNodes::prepare(9999);
    PYX_DeviceInfo unknown = device;
    unknown.deviceId = 9999;
    QVERIFY(!CConnectionNodes::take(unknown, icon, word));
    // After close, prepare makes nothing, even for a device that matched before.
    CConnectionNodes::close();
    CConnectionNodes::prepare(id);
    QVERIFY(!CConnectionNodes::take(device, icon, word));
}

QTEST_MAIN(TestModelChannels)
#include "tst_modelchannels.moc"
