// Adding devices to the default fleet and their logins.
#include "pyxtesthelper.h"

#include <QtTest>

// Each test function starts only after m_fixture.reset() succeeds, and data-driven tests run
// init() once per row. addRefusals expects its first add to return id 1 in every row, so the tests
// rely on reset clearing all devices and restarting ids.
class TestPyxLogins : public QObject
{
    Q_OBJECT

private slots:
    // If the fixture fails to start here, Qt Test skips every test function in the class.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void init() { QVERIFY(m_fixture.reset()); }
    void cleanupTestCase() { m_fixture.stop(); }

    void loginOutcome_data();
    void loginOutcome();
    void addRefusals_data();
    void addRefusals();
    void statusEventsOnlyOnChange();
    void fishEyeStateFollowsLogin();
    void lockAfterFiveWrongPasswords();
    void editDeviceReconnects();
    void fleetEntryOfflineAndBack();
    void offlineDeviceIsRetried();
    void vendorMustFit();

private:
    // Shared by all slots: started once, reset before each test, and stopped at the end.
    PyxFixture m_fixture;
};

void TestPyxLogins::loginOutcome_data()
{
    // The columns are the add call to use, its arguments, the connection state expected after the
    // login (both in the single 1/3 event's n3 and in connState), and the loginType that
    // GetDeviceInfo reports straight after the add.
    QTest::addColumn<int>("kind"); // 0 by IP, 1 by ID, 2 by UUID
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("loginType");

    // Across the rows, loginType follows the form of the address: IPv4 gives 0, IPv6 5, a domain
    // name 6, a cloud ID 2 and a UUID 4.
    QTest::newRow("Lobby DVR by IPv4")
        << 0 << QByteArray("192.0.2.10") << QByteArray("admin") << QByteArray() << 1 << 0;
    // The same NVR gives -7 with an empty password and 1 with "sim1234", so the state depends on
    // the credentials as well as the address.
    QTest::newRow("Yard NVR empty password")
        << 0 << QByteArray("192.0.2.20") << QByteArray("admin") << QByteArray() << -7 << 0;
    QTest::newRow("Yard NVR right password")
        << 0 << QByteArray("192.0.2.20") << QByteArray("admin") << QByteArray("sim1234") << 1 << 0;
    QTest::newRow("Yard NVR by IPv6")
        << 0 << QByteArray("2001:DB8:0::20") << QByteArray("admin") << QByteArray("sim1234") << 1 << 5;
    QTest::newRow("Gate IPC by domain")
        << 0 << QByteArray("Gate.ZUL.example") << QByteArray("admin") << QByteArray() << 1 << 6;
    QTest::newRow("Spare NVR offline")
        << 0 << QByteArray("192.0.2.70") << QByteArray("admin") << QByteArray() << -3 << 0;
    QTest::newRow("address outside the fleet")
        << 0 << QByteArray("192.0.2.99") << QByteArray("admin") << QByteArray() << -4 << 0;
    QTest::newRow("unknown user") << 0 << QByteArray("192.0.2.31") << QByteArray("guest") << QByteArray()
                                  << -8 << 0;
    // The cloud ID is written in lower case here but still logs in, while the device's serial is
    // later checked against the upper-case prefix.
    QTest::newRow("Remote Cam by cloud id")
        << 1 << QByteArray("5a1d000000000099_000000000000") << QByteArray("admin") << QByteArray() << 1 << 2;
    QTest::newRow("Remote Cam by UUID")
        << 2 << QByteArray("SIM-UUID-0099") << QByteArray("admin") << QByteArray() << 1 << 4;
    // An unknown cloud ID still reports loginType 2, so the type comes from the add call used, not
    // from the outcome of the login.
    QTest::newRow("unknown cloud id")
        << 1 << QByteArray("5A1D0000000000AA_000000000000") << QByteArray("admin") << QByteArray() << -4 << 2;
}

void TestPyxLogins::loginOutcome()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(int, state);
    QFETCH(int, loginType);

    int id = 0;
    if (kind == 0)
        id = PYX_Client_AddDeviceByIP(address, 34567, user, password, 0, "Device", 0, 4, 2, 0);
    else if (kind == 1)
        id = PYX_Client_AddDeviceByID(address, user, password, 0, "Device", 0);
    else
        id = PYX_Client_AddDeviceByUUID(address, user, password, 0, "Device", 0);
    // A positive id means the device was stored; negative results are the refusals exercised in
    // addRefusals.
    QVERIFY(id > 0);

    // Stored at once with connection state 0; the login follows.
    PYX_DeviceInfo info;
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &info), 1);
    QCOMPARE(info.loginType, loginType);
    // The login result is not in place until flush returns, so the event and connState checks must
    // come after it.
    QVERIFY(PyxFixture::flush());

    // Exactly one 1/3 event per add, whatever the outcome. Its n1 is the device id, and its n3 is
    // the value connState holds afterwards.
    const QList<PyxEvent> events = PyxRecorder::instance().events(1, 3);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].n1, long(id));
    QCOMPARE(events[0].n3, state);
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &info), 1);
    QCOMPARE(info.connState, state);
    if (state == 1) {
        // A successful login fills in the simulated identity. The MAC begins with 02, the locally
        // administered range, and statusHandle equals the device id.
        QVERIFY(QByteArray(info.serial).startsWith("5A1D"));
        QVERIFY(QByteArray(info.mac).startsWith("02:5A:55:"));
        QCOMPARE(info.statusHandle, id);
        PYX_DeviceStatusBlock block;
        QCOMPARE(PYX_Client_GetDeviceStatusBlock(id, &block, sizeof(block), 0), 1);
        QVERIFY(QByteArray(block.firmware).startsWith("V1.0.0.SIM"));
        // The count is 1 because this device has logged in exactly once since the reset.
        QCOMPARE(block.connectionCount, 1);
    } else {
        QCOMPARE(info.statusHandle, 0);
        // The buffer is filled with 0x55 so that block[0] == 0 proves the failing call still
        // cleared its output, not merely left it untouched.
        char block[232];
        std::memset(block, 0x55, sizeof(block));
        QCOMPARE(PYX_Client_GetDeviceStatusBlock(id, block, sizeof(block), 0), 0);
        QCOMPARE(block[0], char(0));
    }
    // The journal hides the password.
    QVERIFY(PyxFixture::lastJournal(kind == 0   ? "AddDeviceByIP"
                                    : kind == 1 ? "AddDeviceByID"
                                                : "AddDeviceByUUID")
                .contains(QLatin1String("***")));
}

void TestPyxLogins::addRefusals_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("result");

    // -1 covers malformed arguments: an empty address or name, a 64-byte name (one byte past the
    // 63 allowed), and ports outside 1..65535.
    QTest::newRow("empty address") << QByteArray("") << 34567 << QByteArray("A") << 0 << -1;
    QTest::newRow("empty name") << QByteArray("192.0.2.10") << 34567 << QByteArray("") << 0 << -1;
    QTest::newRow("name over 63 bytes")
        << QByteArray("192.0.2.10") << 34567 << QByteArray(64, 'n') << 0 << -1;
    QTest::newRow("port 0") << QByteArray("192.0.2.10") << 0 << QByteArray("A") << 0 << -1;
    QTest::newRow("port 65536") << QByteArray("192.0.2.10") << 65536 << QByteArray("A") << 0 << -1;
    // Group 77 gives -6. "First" clashes by name alone even on another address (-12). A clash on
    // both address and port gives -13.
    QTest::newRow("unknown group") << QByteArray("192.0.2.10") << 34567 << QByteArray("A") << 77 << -6;
    QTest::newRow("name exists") << QByteArray("192.0.2.31") << 34567 << QByteArray("First") << 0 << -12;
    QTest::newRow("address and port exist")
        << QByteArray("192.0.2.10") << 34567 << QByteArray("B") << 0 << -13;
    // The same address on port 8000 is accepted and gets id 2, the id after "First".
    QTest::newRow("same address, other port")
        << QByteArray("192.0.2.10") << 8000 << QByteArray("C") << 0 << 2;
}

void TestPyxLogins::addRefusals()
{
    QFETCH(QByteArray, address);
    QFETCH(int, port);
    QFETCH(QByteArray, name);
    QFETCH(int, group);
    QFETCH(int, result);

    // Returns 1 in every row, so ids start at 1 after each reset.
    QCOMPARE(PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "First", 0, 0, 0, 0), 1);
    QCOMPARE(PYX_Client_AddDeviceByIP(address, port, "admin", "", 0, name, group, 0, 0, 0), result);
    // A null address is refused with -1, like an empty one, whatever the other columns hold.
    QCOMPARE(PYX_Client_AddDeviceByIP(nullptr, port, "admin", "", 0, name, group, 0, 0, 0), -1);
    // Name clashes are checked across add kinds: an ID add named "First" collides with the
    // IP-added device.
    QCOMPARE(PYX_Client_AddDeviceByID("5A1D000000000099_000000000000", "admin", "", 0, "First", 0), -12);
    QVERIFY(PYX_Client_AddDeviceByID("5A1D000000000099_000000000000", "admin", "", 0, "R", 0) > 0);
    // The bare 16-character ID gets -13, the same result as the duplicate address-and-port row, so
    // it counts as the device just added with the "_000000000000" suffix.
    QCOMPARE(PYX_Client_AddDeviceByID("5A1D000000000099", "admin", "", 0, "R2", 0), -13);
    QCOMPARE(PYX_Client_AddDeviceByUUID("", "admin", "", 0, "U", 0), -1);
}

void TestPyxLogins::statusEventsOnlyOnChange()
{
    PYXSim_SetTimeScale(1);
    PYXSim_SetManualClock(1);
    // The returned id is ignored here; the trailing comment gives the state expected from the
    // login.
    PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare", 0, 0, 1, 0); // offline: -3
    // 200 ms of simulated time is enough for the first login to fail and report once.
    PYXSim_AdvanceClock(200);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 1);
    // Retried logins of a still offline device send nothing more.
    PYXSim_AdvanceClock(35000);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 1);
    // The journal shows the add itself returned 1, the new id, even though the login keeps
    // failing.
    QVERIFY(PyxFixture::lastJournal("AddDeviceByIP").endsWith(QLatin1String("= 1")));
    // Puts the clock back on automatic so the next tests do not run on a manual clock.
    PYXSim_SetManualClock(0);
}

void TestPyxLogins::fishEyeStateFollowsLogin()
{
    const int id = PyxFixture::addIPv4("192.0.2.32", "Hall");
    // addIPv4 leaves exactly one 1/3 event and then one 4/6 event. The 4/6 event carries the
    // device in n1, 0 in n2 and 1 in n5.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/3", "4/6"}));
    const PyxEvent e = PyxRecorder::instance().events(4, 6).first();
    QCOMPARE(e.n1, long(id));
    QCOMPARE(e.n2, 0);
    QCOMPARE(e.n5, intptr_t(1));

    // Only (0, 3) is accepted. Second argument 1 gives -25, mode 5 gives -1, and the unknown
    // device 999 gives -2.
    QCOMPARE(PYX_Client_SetFishEyeMode(id, 0, 3), 1);
    QCOMPARE(PYX_Client_SetFishEyeMode(id, 1, 3), -25);
    QCOMPARE(PYX_Client_SetFishEyeMode(id, 0, 5), -1);
    QCOMPARE(PYX_Client_SetFishEyeMode(999, 0, 1), -2);
    QVERIFY(PyxFixture::flush());
    // The last 4/6 event carries mode 3, so none of the refused calls left a later event with
    // another mode.
    QCOMPARE(PyxRecorder::instance().events(4, 6).last().n3, 3);
}

void TestPyxLogins::lockAfterFiveWrongPasswords()
{
    // The wrong password makes the add itself the first failed attempt, which is why the loop
    // starts at 2.
    const int id = PyxFixture::addIPv4("192.0.2.10", "Lobby", "bad");
    PYX_DeviceInfo info;
    PYX_Client_GetDeviceInfo(id, &info);
    QCOMPARE(info.connState, -7);
    // Each edit with a wrong password tries once more.
    for (int attempt = 2; attempt <= 5; ++attempt) {
        std::strcpy(info.password, attempt % 2 ? "bad" : "worse");
        QCOMPARE(PYX_Client_EditDevice(id, &info), 1);
        // Each flush lets one login finish before the next edit starts another.
        QVERIFY(PyxFixture::flush());
    }
    PYX_Client_GetDeviceInfo(id, &info);
    QCOMPARE(info.connState, -27);
    // Locked: even the right password is refused for ten minutes.
    info.password[0] = 0;
    QCOMPARE(PYX_Client_EditDevice(id, &info), 1);
    QVERIFY(PyxFixture::flush());
    PYX_Client_GetDeviceInfo(id, &info);
    QCOMPARE(info.connState, -27);
    QCOMPARE(PyxRecorder::instance().events(1, 3).last().n3, -27);
}

void TestPyxLogins::editDeviceReconnects()
{
    const int id = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PyxRecorder::instance().clear();
    PYX_DeviceInfo info;
    PYX_Client_GetDeviceInfo(id, &info);
    std::strcpy(info.name, "Lobby renamed");
    QCOMPARE(PYX_Client_EditDevice(id, &info), 1);
    QVERIFY(PyxFixture::flush());
    // A rename alone gives a single 1/1 event and no 1/4 or 1/3, so the device is not logged in
    // again.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/1"}));

    PyxRecorder::instance().clear();
    std::strcpy(info.address, "2001:db8::10");
    // Type 5 matches the IPv6 address, as in the loginOutcome rows. The change causes 1/4 (the key
    // raised when an entry goes offline, see fleetEntryOfflineAndBack) and then a fresh 1/3 with
    // state 1.
    info.loginType = 5;
    QCOMPARE(PYX_Client_EditDevice(id, &info), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/4", "1/3"}));
    QCOMPARE(PyxRecorder::instance().events(1, 3).first().n3, 1);

    const int other = PyxFixture::addIPv4("192.0.2.31", "Gate");
    PYX_Client_GetDeviceInfo(other, &info);
    std::strcpy(info.name, "Lobby renamed");
    // Editing to a name already in use gives -1, not the -12 that an add gets. An unknown id gives
    // -2 and a null info gives -1.
    QCOMPARE(PYX_Client_EditDevice(other, &info), -1);
    QCOMPARE(PYX_Client_EditDevice(4242, &info), -2);
    QCOMPARE(PYX_Client_EditDevice(other, nullptr), -1);
}

void TestPyxLogins::fleetEntryOfflineAndBack()
{
    const int id = PyxFixture::addIPv4("192.0.2.31", "Gate");
    PyxRecorder::instance().clear();
    // SetDeviceOnline takes the fleet entry's name ("Gate IPC"), not the client name "Gate". Going
    // offline raises only 1/4.
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 0), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/4"}));
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 1), 1);
    QVERIFY(PyxFixture::flush());
    // Coming back adds a 1/3 for the same id after the earlier 1/4.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/4", "1/3"}));
    QCOMPARE(PyxRecorder::instance().events(1, 3).first().n1, long(id));
    QCOMPARE(PYXSim_SetDeviceOnline("No Such Device", 0), -1);
    // FleetDeviceId maps an entry name to the client id using it, and gives 0 for an entry that no
    // client device uses.
    QCOMPARE(PYXSim_FleetDeviceId("Gate IPC"), id);
    QCOMPARE(PYXSim_FleetDeviceId("Yard NVR"), 0);

    // A new fleet: the device logs in against it; requests reach the new entry.
    PyxRecorder::instance().clear();
    QCOMPARE(
        PYXSim_LoadFleet(R"({"devices": [{"name": "Other Gate", "kind": "IPC", "serial": "5A1D0000000000D1",
                                  "ipv4": "192.0.2.31", "firmware": "V9"}]})"),
        1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 0); // still online: no change
    PYX_DeviceStatusBlock block;
    // The status block changes only after this request and a flush, and it then shows the new
    // entry's firmware "V9".
    QCOMPARE(PYX_Client_GetOemDeviceStatusInfo(id), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(id, &block, sizeof(block), 0), 1);
    QCOMPARE(QByteArray(block.firmware), QByteArray("V9"));
    // An empty fleet returns 0. The device then reports -4, the same state as an address outside
    // the fleet.
    QCOMPARE(PYXSim_LoadFleet(R"({"devices": []})"), 0);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).last().n3, -4);
}

void TestPyxLogins::offlineDeviceIsRetried()
{
    PYXSim_SetTimeScale(1);
    PYXSim_SetManualClock(1);
    // Same offline Spare NVR as in statusEventsOnlyOnChange; here the id is kept to match the
    // later event.
    const int id = PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare", 0, 0, 1, 0);
    PYXSim_AdvanceClock(200);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 1);
    QCOMPARE(PyxRecorder::instance().events(1, 3).first().n3, -3);
    // The entry comes back; the next retry (10 s) logs in.
    QCOMPARE(PYXSim_SetDeviceOnline("Spare NVR", 1), 1);
    // Exactly 10 s of simulated time reaches the next retry, which now succeeds.
    PYXSim_AdvanceClock(10000);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).last().n3, 1);
    QCOMPARE(PyxRecorder::instance().events(1, 3).last().n1, long(id));
    PYXSim_SetManualClock(0);
}

void TestPyxLogins::vendorMustFit()
{
    // Vendor 1 (Onvif) reaches only entries that speak Onvif: a DVR does not.
    const int dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 1, "DVR", 0, 0, 0, 0);
    // Vendor 1 reaches this NVR, and the analogCount of 3 given here is what GetDeviceInfo reports
    // afterwards.
    const int nvr = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "sim1234", 1, "NVR", 0, 3, 1, 0);
    // Brand variants of the own protocol reach each other's entries.
    const int light = PYX_Client_AddDeviceByIP("192.0.2.60", 34567, "admin", "", 0, "Light", 0, 0, 2, 0);
    QVERIFY(PyxFixture::flush());
    PYX_DeviceInfo info;
    PYX_Client_GetDeviceInfo(dvr, &info);
    // The DVR gets -4, the same state as an address outside the fleet.
    QCOMPARE(info.connState, -4);
    PYX_Client_GetDeviceInfo(nvr, &info);
    QCOMPARE(info.connState, 1);
    QCOMPARE(info.analogCount, 3); // for Onvif the counts given to the add call win
    PYX_Client_GetDeviceInfo(light, &info);
    QCOMPARE(info.connState, 1);
}

QTEST_GUILESS_MAIN(TestPyxLogins)
#include "tst_pyxlogins.moc"
