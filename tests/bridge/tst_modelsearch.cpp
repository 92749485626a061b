// The LAN search result list: one row per found device that is not added yet.
#include "tst_modelsfixture.h"

namespace {

// Returns the simulator fleet as JSON. vendorCap goes into client.vendor_cap, and only the first
// device has IPv6 fields.
const char *searchFleet(int vendorCap)
{
    // The static array keeps the returned pointer valid after return, until the next call
    // overwrites it.
    static QByteArray json;
    json = QByteArray(R"({"version": 1, "client": {"vendor_cap": )") + QByteArray::number(vendorCap) +
           R"(}, "devices": [
      {"name": "Own IPC", "kind": "IPC", "ipv4": "192.0.2.21", "serial": "5A1D0000000000B1",
       "ipv6": "2001:db8::21", "ipv6_prefix": "64", "ipv6_gateway": "2001:db8::1", "port": 34600},
      {"name": "Onvif Cam", "kind": "IPC", "ipv4": "192.0.2.22", "serial": "5A1D0000000000B2", "vendor": 1},
      {"name": "DH Cam", "kind": "IPC", "ipv4": "192.0.2.23", "serial": "5A1D0000000000B3", "vendor": 3},
      {"name": "JC Cam", "kind": "IPC", "ipv4": "192.0.2.24", "serial": "5A1D0000000000B4", "vendor": 5},
      {"name": "Velmar NVR", "kind": "NVR", "ipv4": "192.0.2.25", "serial": "5A1D0000000000B5", "vendor": 8,
       "mac": "02:5A:55:00:00:B5", "digital": 4, "analog": 0},
      {"name": "Tamrix Cam", "kind": "IPC", "ipv4": "192.0.2.26", "serial": "5A1D0000000000B6", "vendor": 9},
      {"name": "Orvane Cam", "kind": "IPC", "ipv4": "192.0.2.27", "serial": "5A1D0000000000B7", "vendor": 10},
      {"name": "Odd Cam", "kind": "IPC", "ipv4": "192.0.2.28", "serial": "5A1D0000000000B8", "vendor": 11}
    ]})";
    return json.constData();
}

} // namespace

// Each private slot is a test case; init loads the fleet with vendor_cap 3 before every case.
class TestModelSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsByVendor_data();
    void rowsByVendor();
    void ipv6Result();
    void addedDevicesAreNotListed();
    void emptySerialsDoNotMatch();
    void vendorColumnFollowsCapability();
    void newSearchEmptiesList();

private:
    // Searches the simulated LAN and returns the row whose address is given, or -1.
    int search(int family = 0);
    // Scans column 0 for an AddressRole equal to the given address and returns -1 when no row
    // matches.
    int rowOf(const QString &address) const;
    // Assumes an item exists at the cell; a missing row or column would dereference null.
    QString cell(int row, int column) const { return f.model(SearchList)->item(row, column)->text(); }

    ModelFixture f;
};

void TestModelSearch::init()
{
    f.setUp();
    QVERIFY(PYXSim_LoadFleet(searchFleet(3)) > 0);
    // The models are restarted after the fleet loads; vendorColumnFollowsCapability shows that
    // their columns then follow the new vendor_cap.
    f.restartModels();
}

void TestModelSearch::cleanup()
{
    f.tearDown();
}

// Returns the number of rows in the list, not a row index. Family 1 asks for IPv6 results.
int TestModelSearch::search(int family)
{
    // Starting a search first empties the list, so the count covers this search only.
    f.manager->onStartSearchDevice();
    f.bridge->searchDevice(0, true, family);
    return f.model(SearchList)->rowCount();
}

int TestModelSearch::rowOf(const QString &address) const
{
    QStandardItemModel *m = f.model(SearchList);
    for (int row = 0; row < m->rowCount(); ++row)
        if (m->item(row, 0)->data(AddressRole).toString() == address)
            return row;
    return -1;
}

void TestModelSearch::rowsByVendor_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<QString>("vendorText");
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<bool>("editable");
    const QString na = QStringLiteral("Not Available");
    // The own vendor's cloud column shows the serial, its identity is empty, and its address
    // column is editable.
    QTest::newRow("own") << "192.0.2.21" << 0 << "RV"
                         << "5A1D0000000000B1"
                         << "" << true;
    // Onvif and JC identities repeat the serial after an underscore, while vendors 8, 9 and 10
    // join the serial and a MAC address.
    QTest::newRow("onvif") << "192.0.2.22" << 1 << "Onvif" << na << "5A1D0000000000B2_5A1D0000000000B2"
                           << false;
    QTest::newRow("dh") << "192.0.2.23" << 3 << "DH" << na << "" << false;
    QTest::newRow("jc") << "192.0.2.24" << 5 << "JC"
                        << "5A1D0000000000B4"
                        << "5A1D0000000000B4_5A1D0000000000B4" << false;
    QTest::newRow("velmar") << "192.0.2.25" << 8 << "Velmar"
                            << "5A1D0000000000B5"
                            << "5A1D0000000000B5_02:5A:55:00:00:B5" << true;
    QTest::newRow("tamrix") << "192.0.2.26" << 9 << "Tamrix"
                            << "5A1D0000000000B6"
                            << "5A1D0000000000B6_02:5A:55:00:00:B6" << true;
    QTest::newRow("orvane") << "192.0.2.27" << 10 << "Orvane"
                            << "5A1D0000000000B7"
                            << "5A1D0000000000B7_02:5A:55:00:00:B7" << true;
    // Vendor 11 gets no vendor text, no cloud id and no identity.
    QTest::newRow("unknown vendor") << "192.0.2.28" << 11 << "" << na << "" << false;
}

void TestModelSearch::rowsByVendor()
{
    QFETCH(QString, address);
    QFETCH(int, vendor);
    QFETCH(QString, vendorText);
    QFETCH(QString, cloud);
    QFETCH(QString, identity);
    QFETCH(bool, editable);

    QSignalSpy counts(f.manager, &CModelManager::updateAllDevicesNum);
    QCOMPARE(search(), 8);
    QCOMPARE(CModelManager::searchedDeviceCount, 8);
    // Nine signals for eight rows: one from starting the search and one for each device found.
    QCOMPARE(counts.count(), 9);
    const int row = rowOf(address);
    QVERIFY(row >= 0);
    QStandardItemModel *m = f.model(SearchList);
    QCOMPARE(m->columnCount(), 6);

    // Column 0 is a bare checkbox. Its roles carry the login defaults: user "admin", an empty
    // password, ExtraRole -1 and a /24 mask.
    QStandardItem *check = m->item(row, 0);
    QVERIFY(check->isCheckable());
    QVERIFY(!check->isEditable());
    QCOMPARE(check->text(), QString());
    QCOMPARE(check->data(NameRole).toString(), identity);
    QCOMPARE(check->data(VendorRole).toInt(), vendor);
    QCOMPARE(check->data(DeviceNameRole).toString(), address);
    QCOMPARE(check->data(UserNameRole).toString(), QStringLiteral("admin"));
    QCOMPARE(check->data(PasswordRole).toString(), QString());
    QCOMPARE(check->data(ExtraRole).toInt(), -1);
    QCOMPARE(check->data(StatusRole).toInt(), 0);
    QCOMPARE(check->data(GroupIdRole).toInt(), 0);
    QCOMPARE(check->data(MaskRole).toString(), QStringLiteral("255.255.255.0"));
    QCOMPARE(check->data(GatewayRole).toString(), QStringLiteral("192.0.2.1"));

    // Column 1 is the editable address, 2 the cloud id, 3 address and port, 4 the vendor and 5 the
    // group, which is centred.
    QCOMPARE(cell(row, 1), address);
    QVERIFY(m->item(row, 1)->isEditable());
    QCOMPARE(cell(row, 2), cloud);
    QCOMPARE(m->item(row, 3)->isEditable(), editable);
    QCOMPARE(m->item(row, 3)->data(PortRole).toInt(), check->data(PortRole).toInt());
    QCOMPARE(cell(row, 3), QStringLiteral("%1:%2").arg(address).arg(check->data(PortRole).toInt()));
    QCOMPARE(cell(row, 4), vendorText);
    QCOMPARE(m->item(row, 4)->data(VendorRole).toInt(), vendor);
    QCOMPARE(cell(row, 5), QStringLiteral("Default Group"));
    QCOMPARE(m->item(row, 5)->textAlignment(), Qt::AlignCenter);
}

void TestModelSearch::ipv6Result()
{
    // Only the first fleet entry has IPv6 fields, so the IPv6 search finds one device.
    QCOMPARE(search(1), 1);
    QStandardItemModel *m = f.model(SearchList);
    QCOMPARE(cell(0, 1), QStringLiteral("2001:db8::21"));
    // The port is appended to the IPv6 address with a plain colon, giving "2001:db8::21:34600".
    QCOMPARE(cell(0, 3), QStringLiteral("2001:db8::21:34600"));
    QStandardItem *address = m->item(0, 3);
    // In IPv6 results, MaskRole holds the prefix length "64" instead of a dotted mask.
    QCOMPARE(address->data(MaskRole).toString(), QStringLiteral("64"));
    QCOMPARE(address->data(GatewayRole).toString(), QStringLiteral("2001:db8::1"));
    QCOMPARE(m->item(0, 0)->data(MaskRole).toString(), QStringLiteral("64"));
    QCOMPARE(m->item(0, 0)->data(AddressRole).toString(), QStringLiteral("2001:db8::21"));
}

void TestModelSearch::addedDevicesAreNotListed()
{
    // Same IPv4 address as an added device, also in an IPv6 search.
    QVERIFY(f.bridge->addDevice(0, 0, QStringLiteral("192.0.2.21"), 34600, QString(), QStringLiteral("admin"),
                                QString(), QStringLiteral("Own"), 0, 0, 0, 0)
            > 0);
    // The device is matched by its IPv4 address, so it stays hidden even when listed under its
    // IPv6 address.
    QCOMPARE(search(1), 0);
    QCOMPARE(CModelManager::searchedDeviceCount, 0);
    // In an IPv4 search, 7 of the 8 devices remain.
    QCOMPARE(search(), 7);
    QCOMPARE(rowOf(QStringLiteral("192.0.2.21")), -1);

    // Same serial: a device added by its cloud id and logged in.
    const long cloud =
        f.bridge->addDevice(0, 1, QString(), 0, QStringLiteral("5A1D0000000000B5_000000000000"),
                            QStringLiteral("admin"), QString(), QStringLiteral("Velmar"), 8, 0, 0, 0);
    QVERIFY(cloud > 0);
    // The serial is only known after login, so the test waits for status 1 and for SerialRole
    // before searching.
    QVERIFY(f.waitForStatus(cloud, 1));
    QTRY_COMPARE(f.manager->findDeviceItem(DeviceList, cloud)->data(SerialRole).toString(),
                 QStringLiteral("5A1D0000000000B5"));
    // Velmar's serial now matches the added device, so that row drops too, leaving 6.
    QCOMPARE(search(), 6);
    QCOMPARE(rowOf(QStringLiteral("192.0.2.25")), -1);
    QCOMPARE(CModelManager::searchedDeviceCount, 6);
}

void TestModelSearch::emptySerialsDoNotMatch()
{
    // An added device that never logged in has no serial yet.
    const long id = f.addDevice("192.0.2.99", "Unreached");
    QVERIFY(id > 0);
    QCOMPARE(f.manager->findDeviceItem(DeviceList, id)->data(SerialRole).toString(), QString());

    f.manager->onStartSearchDevice();
    PYX_LanDeviceInfo found;
    // Only the IPv4 address is set, so this device is found without a serial.
    std::strcpy(found.ipv4, "192.0.2.77");
    f.manager->onDeviceSearched(found, 0);
    // The empty serial of the added device does not match the empty serial of the found one, so
    // the row is listed.
    QCOMPARE(f.model(SearchList)->rowCount(), 1);
    QCOMPARE(CModelManager::searchedDeviceCount, 1);

    // A non-empty serial equal to an added device's still hides the device.
    const long known =
        f.bridge->addDevice(0, 0, QStringLiteral("192.0.2.22"), 34567, QString(), QStringLiteral("admin"),
                            QString(), QStringLiteral("Onvif"), 1, 1, 2, 0);
    QVERIFY(f.waitForStatus(known, 1));
    QTRY_COMPARE(f.manager->findDeviceItem(DeviceList, known)->data(SerialRole).toString(),
                 QStringLiteral("5A1D0000000000B2"));
    std::strcpy(found.ipv4, "192.0.2.78");
    std::strcpy(found.serial, "5A1D0000000000B2");
    // A second found device with a matching non-empty serial is hidden, and the row count stays at
    // 1.
    f.manager->onDeviceSearched(found, 0);
    QCOMPARE(f.model(SearchList)->rowCount(), 1);
}

void TestModelSearch::vendorColumnFollowsCapability()
{
    QVERIFY(PYXSim_LoadFleet(searchFleet(1)) > 0);
    f.restartModels();
    QStandardItemModel *m = f.model(SearchList);
    // With vendor_cap 1, the vendor column is dropped, and the group moves to column 4 and stays
    // editable.
    QCOMPARE(m->columnCount(), 5);
    QCOMPARE(m->horizontalHeaderItem(4)->text(), QStringLiteral("Group"));
    QCOMPARE(search(), 8);
    const int row = rowOf(QStringLiteral("192.0.2.25"));
    QCOMPARE(cell(row, 4), QStringLiteral("Default Group"));
    QCOMPARE(m->item(row, 4)->data(GroupIdRole).toInt(), 0);
    QVERIFY(m->item(row, 4)->isEditable());
}

void TestModelSearch::newSearchEmptiesList()
{
    QCOMPARE(search(), 8);
    QSignalSpy counts(f.manager, &CModelManager::updateAllDevicesNum);
    // A new search empties the list, resets the count and emits the count signal once.
    f.manager->onStartSearchDevice();
    QCOMPARE(f.model(SearchList)->rowCount(), 0);
    QCOMPARE(CModelManager::searchedDeviceCount, 0);
    QCOMPARE(counts.count(), 1);
}

QTEST_MAIN(TestModelSearch)
#include "tst_modelsearch.moc"
