// Devices, groups, LAN search and client users against the simulated library.
#include "bridgefixture.h"

#include <cstring>

// Qt Test case for device, group, LAN search and client user calls on the bridge
// (m_fixture.bridge) against the simulated library. Each slot checks three things: the bridge's
// return code, the signals it emits (seen through QSignalSpy or SignalRecorder) and the text
// journal of library calls that BridgeFixture exposes. Scripted failures come from
// PYXSim_ScriptResult.
class TestBridgeDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init before every test function and every data row, so each slot starts from
    // whatever state resetLibrary leaves. Device ids, journal lines and scripted results from one
    // slot cannot reach the next.
    void init();

    void addDeviceByType_data();
    void addDeviceByType();
    void addFailureEmitsNothing();
    void editStopsPreviewFirst();
    void removeDevice();
    void removeDeviceFailureIsNotSuccess();
    void groupsAndLoading();
    void failedGroupListAddsNoGroups();
    void nullOutputsDoNotCallTheLibrary();
    void searchDevice();
    void searchFindingNothing();
    void userLoginAndList();
    void removeUserOnlyOnSuccess();

private:
    // Adds a device by address (add type 0) on port 34567 as user admin with an empty password. It
    // returns the bridge's result unchanged: a positive device id, or a negative code such as -12,
    // -13 or -6 in addFailureEmitsNothing.
    long addLobby(long groupId = 0, const QString &name = QStringLiteral("Lobby"),
                  const QString &address = QStringLiteral("192.0.2.10"));

    // Set up once in initTestCase and torn down once in cleanupTestCase; every slot reaches the
    // bridge under test through it.
    BridgeFixture m_fixture;
};

void TestBridgeDevices::initTestCase()
{
    m_fixture.setUp();
}

void TestBridgeDevices::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestBridgeDevices::init()
{
    BridgeFixture::resetLibrary();
}

long TestBridgeDevices::addLobby(long groupId, const QString &name, const QString &address)
{
    return m_fixture.bridge->addDevice(groupId, 0, address, 34567, QString(), QStringLiteral("admin"),
                                       QString(), name, 0, 0, 0, 0);
}

// Each row pairs an add type with the library call that must appear in the journal. Types 0, 5 and
// -1 go to AddDeviceByIP, 4 to AddDeviceByUUID, and 2 and 3 to AddDeviceByID. The expected text is
// matched as a substring, so the short rows check only the routing and the first arguments. The
// password shows as *** in the expected texts.
void TestBridgeDevices::addDeviceByType_data()
{
    QTest::addColumn<int>("addType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("call");

    const QString cloudKey = QStringLiteral("5A1D000000000099_000000000000");
    QTest::newRow("IPv4")
        << 0 << QStringLiteral("192.0.2.31") << QString()
        << QStringLiteral("AddDeviceByIP(\"192.0.2.31\", 34567, \"admin\", ***, 0, \"Cam\", 0, 0, 0, 0)");
    // Type 5 with an IPv6 text and type -1 with a host name take the same by-address call as type
    // 0, with the address passed through as given.
    QTest::newRow("IPv6") << 5 << QStringLiteral("2001:db8::31") << QString()
                          << QStringLiteral("AddDeviceByIP(\"2001:db8::31\", 34567");
    QTest::newRow("unset") << -1 << QStringLiteral("gate.zul.example") << QString()
                           << QStringLiteral("AddDeviceByIP(\"gate.zul.example\", 34567");
    QTest::newRow("UUID") << 4 << QString() << QStringLiteral("SIM-UUID-0099")
                          << QStringLiteral(
                                 "AddDeviceByUUID(\"SIM-UUID-0099\", \"admin\", ***, 0, \"Cam\", 0)");
    QTest::newRow("cloud id")
        << 2 << QString() << cloudKey
        << QStringLiteral("AddDeviceByID(\"%1\", \"admin\", ***, 0, \"Cam\", 0)").arg(cloudKey);
    // Type 3 has no call of its own and is expected on the same by-ID call as type 2.
    QTest::newRow("other type") << 3 << QString() << cloudKey
                                << QStringLiteral("AddDeviceByID(\"%1\"").arg(cloudKey);
}

void TestBridgeDevices::addDeviceByType()
{
    QFETCH(int, addType);
    QFETCH(QString, address);
    QFETCH(QString, identifier);
    QFETCH(QString, call);

    // The spy must exist before addDevice runs, because deviceAdded is emitted during that call.
    QSignalSpy added(m_fixture.bridge, &CGlobalLogic::deviceAdded);
    const int id =
        m_fixture.bridge->addDevice(0, addType, address, 34567, identifier, QStringLiteral("admin"),
                                    QStringLiteral("secret"), QStringLiteral("Cam"), 0, 0, 0, 0);
    // On failure, errorText turns the negative code into readable text for the message.
    QVERIFY2(id > 0, qPrintable(CGlobalLogic::errorText(id)));
    QCOMPARE(added.count(), 1);
    // The signal carries a PYX_DeviceInfo value. Its id must match the id addDevice returned, and
    // its name must match the one passed in.
    const auto device = added.at(0).at(0).value<PYX_DeviceInfo>();
    QCOMPARE(device.deviceId, id);
    QCOMPARE(QByteArray(device.name), QByteArray("Cam"));

    const QStringList journal = BridgeFixture::journal();
    // Passes if any journal line contains the row's expected call text; on failure the whole
    // journal is printed.
    QVERIFY2(std::any_of(journal.begin(), journal.end(), [&](const QString &l) { return l.contains(call); }),
             qPrintable(journal.join('\n')));
    // The password "secret" must not appear anywhere in the journal; calls show it as ***.
    QVERIFY(!journal.join('\n').contains(QLatin1String("secret")));
    // After a successful add the bridge reads the record back exactly once. That read's result
    // decides what addDevice returns, as the scripted -2 below shows.
    QCOMPARE(BridgeFixture::calls(QStringLiteral("GetDeviceInfo")).size(), 1);
}

void TestBridgeDevices::addFailureEmitsNothing()
{
    // This first Lobby occupies the default name and the default address, which makes the next
    // three adds collide.
    QVERIFY(addLobby() > 0);
    QSignalSpy added(m_fixture.bridge, &CGlobalLogic::deviceAdded);
    QCOMPARE(addLobby(0, QStringLiteral("Lobby"), QStringLiteral("192.0.2.11")), -12);   // name in use
    QCOMPARE(addLobby(0, QStringLiteral("Lobby 2")), -13);                               // address in use
    QCOMPARE(addLobby(77, QStringLiteral("Lobby 3"), QStringLiteral("192.0.2.12")), -6); // no such group
    QCOMPARE(added.count(), 0);

    // Added by the library but not readable afterwards: the read's result, no signal.
    PYXSim_ScriptResult("GetDeviceInfo", -2, 1);
    // The add still reaches the library, but the scripted read-back failure makes addDevice return
    // -2 instead of an id, and no deviceAdded is emitted.
    QCOMPARE(addLobby(0, QStringLiteral("Lobby 4"), QStringLiteral("192.0.2.14")), -2);
    QCOMPARE(added.count(), 0);
}

void TestBridgeDevices::editStopsPreviewFirst()
{
    const long id = addLobby();
    BridgeFixture::advance(1000); // logged in: the record holds its 8 channels
    PYX_DeviceInfo device;
    QCOMPARE(m_fixture.bridge->getDeviceInfo(id, &device), 1);
    const int channels = device.analogCount + device.digitalCount;
    QCOMPARE(channels, 8);

    std::strcpy(device.name, "Lobby renamed");
    // Clears the journal so that only the calls made by editDevice are inspected below.
    PYXSim_JournalClear();
    QCOMPARE(m_fixture.bridge->editDevice(id, &device), 1);

    const QStringList journal = BridgeFixture::journal();
    QStringList order;
    // Collects the StopPreview and EditDevice calls in journal order. Lines containing " event "
    // are skipped, so event entries that mention these names do not count. With 8 channels the
    // expected order is eight StopPreview calls followed by one EditDevice.
    for (const QString &line : journal)
        for (const char *f : {" StopPreview(", " EditDevice("})
            if (line.contains(QLatin1String(f)) && !line.contains(QLatin1String(" event ")))
                order << QString::fromLatin1(f).trimmed();
    QStringList expected;
    for (int i = 0; i < channels; ++i)
        expected << QStringLiteral("StopPreview(");
    expected << QStringLiteral("EditDevice(");
    QCOMPARE(order, expected);

    PYX_DeviceInfo after;
    QCOMPARE(m_fixture.bridge->getDeviceInfo(id, &after), 1);
    QCOMPARE(QByteArray(after.name), QByteArray("Lobby renamed"));

    // An unknown device is not stopped, and the library's refusal comes back.
    PYXSim_JournalClear();
    // Device 9999 is not stored. The library's -2 comes back unchanged, and no preview is stopped
    // first.
    QCOMPARE(m_fixture.bridge->editDevice(9999, &device), -2);
    QCOMPARE(BridgeFixture::calls(QStringLiteral("StopPreview")).size(), 0);
}

void TestBridgeDevices::removeDevice()
{
    const long id = addLobby();
    QSignalSpy removed(m_fixture.bridge, &CGlobalLogic::deviceRemoved);
    PYXSim_JournalClear();
    // deviceRemoved carries the record as it was before removal, which is why the name Lobby can
    // still be read from it.
    QCOMPARE(m_fixture.bridge->removeDevice(id), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<PYX_DeviceInfo>().deviceId, int(id));
    QCOMPARE(QByteArray(removed.at(0).at(0).value<PYX_DeviceInfo>().name), QByteArray("Lobby"));
    QCOMPARE(BridgeFixture::calls(QStringLiteral("RemoveDevice")).size(), 1);

    // Not in the store: the read's result, nothing removed.
    PYXSim_JournalClear();
    // The second removal finds no record. The read's -2 is returned, RemoveDevice is never called
    // and the spy stays at one signal.
    QCOMPARE(m_fixture.bridge->removeDevice(id), -2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(BridgeFixture::calls(QStringLiteral("RemoveDevice")).size(), 0);
}

void TestBridgeDevices::removeDeviceFailureIsNotSuccess()
{
    const long id = addLobby();
    QSignalSpy removed(m_fixture.bridge, &CGlobalLogic::deviceRemoved);
    // The library's 0 and its -2 are both returned as given. Neither counts as success, so
    // deviceRemoved must stay silent for both. Each scripted result is set again before its own
    // call.
    for (int failure : {0, -2}) {
        PYXSim_ScriptResult("RemoveDevice", failure, 1);
        QCOMPARE(m_fixture.bridge->removeDevice(id), failure);
        QCOMPARE(removed.count(), 0);
    }
}

void TestBridgeDevices::groupsAndLoading()
{
    QSignalSpy groupAdded(m_fixture.bridge, &CGlobalLogic::groupAdded);
    // A positive group id, and one groupAdded carrying that id and the name. Adding the same name
    // again returns -14 and emits nothing.
    const int front = m_fixture.bridge->addGroup(QStringLiteral("Front"));
    QVERIFY2(front > 0, qPrintable(CGlobalLogic::errorText(front)));
    QCOMPARE(groupAdded.count(), 1);
    QCOMPARE(groupAdded.at(0).at(0).value<PYX_DeviceGroupInfo>().groupId, front);
    QCOMPARE(QByteArray(groupAdded.at(0).at(0).value<PYX_DeviceGroupInfo>().name), QByteArray("Front"));
    QCOMPARE(m_fixture.bridge->addGroup(QStringLiteral("Front")), -14);
    QCOMPARE(groupAdded.count(), 1);

    // Three devices go into Front; Plate stays in group 0. This split lets the load check the
    // grouping and the group removal check that Plate survives.
    const long lobby = addLobby(front);
    const long gate = addLobby(front, QStringLiteral("Gate"), QStringLiteral("192.0.2.31"));
    const long hall = addLobby(front, QStringLiteral("Hall"), QStringLiteral("192.0.2.32"));
    const long plate = addLobby(0, QStringLiteral("Plate"), QStringLiteral("192.0.2.40"));
    QVERIFY(lobby > 0 && gate > 0 && hall > 0 && plate > 0);

    // Loading lists every group with its devices.
    SignalRecorder recorder(m_fixture.bridge);
    // The load returns 0. It emits clearAddedDevice first, then each group followed by its own
    // devices. In this run the group holding Plate is listed before Front with its three devices.
    QCOMPARE(m_fixture.bridge->loadLocalDevices(), 0);
    QStringList names;
    for (const QString &hit : recorder.hits())
        names << hit.section(QLatin1Char('('), 0, 0);
    QCOMPARE(names, (QStringList{"clearAddedDevice", "groupAdded", "deviceAdded", "groupAdded", "deviceAdded",
                                 "deviceAdded", "deviceAdded"}));
    QCOMPARE(recorder.matching("deviceAdded"),
             (QStringList{QStringLiteral("deviceAdded(dev(%1,'Plate'))").arg(plate),
                          QStringLiteral("deviceAdded(dev(%1,'Lobby'))").arg(lobby),
                          QStringLiteral("deviceAdded(dev(%1,'Gate'))").arg(gate),
                          QStringLiteral("deviceAdded(dev(%1,'Hall'))").arg(hall)}));

    // Removing the group removes its three devices, then the group.
    recorder.clear();
    PYXSim_JournalClear();
    // Removing Front calls RemoveDevice once for each of its three devices and emits deviceRemoved
    // for each before groupRemoved. Plate in group 0 stays readable afterwards.
    QCOMPARE(m_fixture.bridge->removeGroup(front), 1);
    QCOMPARE(recorder.hits(), (QStringList{QStringLiteral("deviceRemoved(dev(%1,'Lobby'))").arg(lobby),
                                           QStringLiteral("deviceRemoved(dev(%1,'Gate'))").arg(gate),
                                           QStringLiteral("deviceRemoved(dev(%1,'Hall'))").arg(hall),
                                           QStringLiteral("groupRemoved(%1)").arg(front)}));
    QCOMPARE(BridgeFixture::calls(QStringLiteral("RemoveDevice")).size(), 3);
    PYX_DeviceInfo device;
    QCOMPARE(m_fixture.bridge->getDeviceInfo(plate, &device), 1);

    // A failed group removal removes nothing.
    recorder.clear();
    // Front no longer exists, so the second removal returns -6 and records no signal at all.
    QCOMPARE(m_fixture.bridge->removeGroup(front), -6);
    QCOMPARE(recorder.hits(), QStringList());
}

void TestBridgeDevices::failedGroupListAddsNoGroups()
{
    QVERIFY(addLobby() > 0);
    SignalRecorder recorder(m_fixture.bridge);
    // With the group list failing, the load still returns 0, but only clearAddedDevice is emitted:
    // the stored Lobby is not listed.
    PYXSim_ScriptResult("GetGroupList", -1, 1);
    QCOMPARE(m_fixture.bridge->loadLocalDevices(), 0);
    QCOMPARE(recorder.hits(), QStringList{"clearAddedDevice()"});
}

void TestBridgeDevices::nullOutputsDoNotCallTheLibrary()
{
    // A real count and a real group record, so each call below has exactly one null output.
    int count = 128;
    PYX_DeviceGroupInfo group;
    CGlobalLogic *b = m_fixture.bridge;
    // Each getter returns -1 when an output pointer is null. The empty journal at the end shows
    // that none of them reached the library.
    QCOMPARE(b->getDeviceInfo(1, nullptr), -1);
    QCOMPARE(b->getGroupList(nullptr, &count), -1);
    QCOMPARE(b->getGroupList(&group, nullptr), -1);
    QCOMPARE(b->getGroupInfo(0, nullptr), -1);
    QCOMPARE(b->getDeviceByID("x", nullptr), -1);
    QCOMPARE(b->getDeviceByCloudID("x", nullptr), -1);
    QCOMPARE(b->getLanDeviceInfo(QStringLiteral("x"), nullptr), -1);
    QCOMPARE(b->getLoginedUser(nullptr), -1);
    QCOMPARE(BridgeFixture::journal(), QStringList());
}

void TestBridgeDevices::searchDevice()
{
    SignalRecorder recorder(m_fixture.bridge);
    // The lambda connection is direct, so it runs inside the emit of searchDeviceStarted. It
    // records whether SearchDevice was already in the journal at that moment, that is, whether the
    // library call comes before the started signal.
    bool searchedFirst = false;
    const auto c = connect(
        m_fixture.bridge, &CGlobalLogic::searchDeviceStarted, this,
        [&] { searchedFirst = PYXSim_JournalFind("SearchDevice", 0) >= 0; }, Qt::DirectConnection);
    m_fixture.bridge->searchDevice(0, false, 0);
    // The lambda captures locals by reference, so it must be disconnected before this slot
    // returns.
    disconnect(c);
    QVERIFY(searchedFirst);
    QStringList names;
    for (const QString &hit : recorder.hits())
        names << hit.section(QLatin1Char('('), 0, 0);
    QCOMPARE(names.first(), QStringLiteral("searchDeviceStarted"));
    QCOMPARE(names.last(), QStringLiteral("searchDeviceEnded"));
    // Every online LAN entry of the default fleet with an IPv4 address.
    QCOMPARE(names.count(QStringLiteral("searchedOneDevice")), 7);
    QCOMPARE(BridgeFixture::calls(QStringLiteral("SearchDevice")).size(), 1);
}

void TestBridgeDevices::searchFindingNothing()
{
    SignalRecorder recorder(m_fixture.bridge);
    // With SearchDevice scripted to return 0, only the start and end signals appear, and no
    // searchedOneDevice.
    PYXSim_ScriptResult("SearchDevice", 0, 1);
    m_fixture.bridge->searchDevice(0, false, 1);
    QCOMPARE(recorder.hits(), (QStringList{"searchDeviceStarted()", "searchDeviceEnded()"}));
}

void TestBridgeDevices::userLoginAndList()
{
    CGlobalLogic *b = m_fixture.bridge;
    // A wrong password gives -7 and an unknown user gives -8. The correct password gives 1, and
    // the journal shows that call with the password masked.
    QCOMPARE(b->userLogin(QStringLiteral("admin"), QStringLiteral("wrong"), 0, ""), -7);
    QCOMPARE(b->userLogin(QStringLiteral("nobody"), QStringLiteral("x"), 0, ""), -8);
    QCOMPARE(b->userLogin(QStringLiteral("admin"), QStringLiteral("admin-pw"), 0, ""), 1);
    QVERIFY(BridgeFixture::calls(QStringLiteral("UserLogin"))
                .last()
                .contains(QLatin1String("UserLogin(\"admin\", ***, 0, \"\") = 1")));
    PYX_UserInfo me;
    QCOMPARE(b->getLoginedUser(&me), 1);
    QCOMPARE(QByteArray(me.name), QByteArray("admin"));

    QSignalSpy added(b, &CGlobalLogic::userAdded);
    // Rights 65535 are passed through to the record. The userAdded record holds the plain password
    // even though the journal masks it, and its role comes back as 1.
    const int op = b->addUser(QStringLiteral("op1"), QStringLiteral("op-pw"), 65535);
    QVERIFY2(op > 0, qPrintable(CGlobalLogic::errorText(op)));
    QCOMPARE(added.count(), 1);
    const auto user = added.at(0).at(0).value<PYX_UserInfo>();
    QCOMPARE(user.userId, op);
    QCOMPARE(QByteArray(user.name), QByteArray("op1"));
    QCOMPARE(QByteArray(user.password), QByteArray("op-pw"));
    QCOMPARE(user.role, 1);
    QCOMPARE(user.rights, 65535);
    QVERIFY(BridgeFixture::calls(QStringLiteral("AddUser"))
                .last()
                .contains(QLatin1String("AddUser(\"op1\", ***, 65535)")));
    // A second op1 is refused with -2 and emits nothing.
    QCOMPARE(b->addUser(QStringLiteral("op1"), QStringLiteral("x"), 1), -2);
    QCOMPARE(added.count(), 1);

    added.clear();
    // loadUsers returns 1 and emits one userAdded per stored user, here admin and then op1.
    QCOMPARE(b->loadUsers(), 1);
    QCOMPARE(added.count(), 2);
    QCOMPARE(QByteArray(added.at(0).at(0).value<PYX_UserInfo>().name), QByteArray("admin"));
    QCOMPARE(QByteArray(added.at(1).at(0).value<PYX_UserInfo>().name), QByteArray("op1"));

    // After op1 is removed, reloading lists only admin.
    QVERIFY(b->removeUser(QStringLiteral("op1")));
    added.clear();
    QCOMPARE(b->loadUsers(), 1);
    QCOMPARE(added.count(), 1);
}

void TestBridgeDevices::removeUserOnlyOnSuccess()
{
    CGlobalLogic *b = m_fixture.bridge;
    QCOMPARE(b->userLogin(QStringLiteral("admin"), QStringLiteral("admin-pw"), 0, ""), 1);
    QVERIFY(b->addUser(QStringLiteral("op2"), QStringLiteral("pw"), 1) > 0);
    QVERIFY(!b->removeUser(QStringLiteral("nobody"))); // -8
    QVERIFY(!b->removeUser(QStringLiteral("admin")));  // -1
    // A count of 1 scripts only the next call: this removal fails with the scripted 0, and the
    // unscripted repeat succeeds.
    PYXSim_ScriptResult("RemoveUser", 0, 1);
    QVERIFY(!b->removeUser(QStringLiteral("op2")));
    QVERIFY(b->removeUser(QStringLiteral("op2")));
}

// Creates the application and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestBridgeDevices)
#include "tst_bridgedevices.moc"
