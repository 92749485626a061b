// The network tab container and its pages: the tab row from the ability record, one read
// per show, byte-exact saves of unedited records, every check's refusal, and the requests
// of DDNS apply and of an address change.
#include "tests/devconfig/netpagesfixture.h"
#include "tests/formcheck.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/cnetpmsconfig.h"
#include "devconfig/network/cnettutkconfig.h"
#include "devconfig/network/cnetwificonfig.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cmyippartlineedit.h"

#include <pyxclient/PYXNetRecords.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

// The fleet JSON is cut open inside the abilities array; netDvr joins the ability bytes with
// commas between this head and kFleetTail, so abilities {5, 7} give "abilities": [5,7].
const char kFleetHead[] =
    R"json({"devices": [{"name": "Net DVR", "kind": "DVR", "analog": 4, "ipv4": "192.0.2.15",
  "mask": "255.255.255.0", "gateway": "192.0.2.1", "ipv6": "2001:db8::15", "ipv6_gateway": "2001:db8::1",
  "serial": "5A1D000000000115", "abilities": [)json";
// Closes the abilities array, the device and the device list; "zultaken" is the name that
// ddnsApplyAndStatus expects the DDNS service to refuse as already in use.
const char kFleetTail[] = R"json(]}], "ddns_taken": ["zultaken"]})json";
// Matches the head's ipv4 field, so addByAddress finds this fleet entry.
const char kNetDvr[] = "192.0.2.15";

// Every tab but TCP/IP, by ability byte, in the container's order.
struct Tab
{
    // The tab's title as the registry gives it, used both as a data row name and as the expected
    // tab title.
    QString title;
    // The tab's ability value as an int, written into the fleet's abilities array to make the tab
    // appear.
    int byte;
};
// Walks the registry's tabs for CNetworkConfig in registry order and keeps those whose ability is
// not Always; every other test reads its list of tabs and bytes from here.
QList<Tab> optionalTabs()
{
    QList<Tab> tabs;
    for (const CTabDescriptor *t : CPageRegistry::tabs(QStringLiteral("CNetworkConfig"))) {
        if (t->ability != CTabDescriptor::Always)
            tabs << Tab{QString::fromLatin1(t->title), int(t->ability)};
    }
    return tabs;
}

using R = PYX_NetCommonInfo;

// A TCP/IP-shaped record: seeded noise everywhere, then the addresses and ports the page shows.
// The ports are the ones the port checks collide with: TCP 34567, HTTP 80, RTSP 554, ONVIF 8899.
// Setting TCP to 80 clashes with HTTP, HTTP to 554 clashes with RTSP, and ONVIF to 34567 clashes
// with TCP.
QByteArray netCommon(quint32 seed)
{
    QByteArray r = NetPagesFixture::noise(sizeof(R), seed);
    NetPagesFixture::putAddress(r, offsetof(R, ipAddress), "192.0.2.15");
    NetPagesFixture::putAddress(r, offsetof(R, subnetMask), "255.255.255.0");
    NetPagesFixture::putAddress(r, offsetof(R, gateway), "192.0.2.1");
    NetPagesFixture::putAddress(r, offsetof(R, primaryDns), "192.0.2.2");
    NetPagesFixture::putAddress(r, offsetof(R, secondaryDns), "192.0.2.3");
    NetPagesFixture::putInt(r, offsetof(R, tcpPort), 34567);
    NetPagesFixture::putInt(r, offsetof(R, httpPort), 80);
    NetPagesFixture::putInt(r, offsetof(R, rtspPort), 554);
    NetPagesFixture::putInt(r, offsetof(R, onvifPort), 8899);
    NetPagesFixture::putInt(r, offsetof(R, transferPolicy), 1);
    // With this byte at 1 the ONVIF port is shown and checked; tcpipShowsWhatTheDeviceOffers
    // zeroes it to hide the port.
    r[offsetof(R, onvifPortAvailable)] = 1;
    return r;
}

QByteArray ipv6Record()
{
    QByteArray r = NetPagesFixture::noise(sizeof(PYX_NetIPv6Info), 34);
    // The address is written with width 12, its own length, so the next line sets the zero after
    // it; the gateway gets the same treatment with width 11.
    NetPagesFixture::putText(r, offsetof(PYX_NetIPv6Info, ipv6Address), 12, "2001:db8::77");
    r[offsetof(PYX_NetIPv6Info, ipv6Address) + 12] = 0;
    NetPagesFixture::putText(r, offsetof(PYX_NetIPv6Info, ipv6Gateway), 11, "2001:db8::1");
    r[offsetof(PYX_NetIPv6Info, ipv6Gateway) + 11] = 0;
    // A prefix of 64; the IPv6 check rows move address, gateway or prefix away from this record to
    // make the prefix check refuse.
    NetPagesFixture::putInt(r, offsetof(PYX_NetIPv6Info, prefixLength), 64);
    return r;
}

// A DDNS record with the provider count at offset 0 and three provider name slots: slot 0
// "SimDyn", slot 1 empty, slot 2 "NameRelay". Entry 0 holds a non-ASCII domain, a full-width user
// name and a password of 64 'p' bytes that leaves no room for a terminator.
QByteArray ddnsRecord(int providers)
{
    QByteArray r = NetPagesFixture::noise(sizeof(PYX_NetDDNSInfo), 8);
    NetPagesFixture::putInt(r, 0, providers);
    const int names = offsetof(PYX_NetDDNSInfo, providerNames);
    NetPagesFixture::putText(r, names, 64, "SimDyn");
    NetPagesFixture::putText(r, names + 64, 64, "");
    NetPagesFixture::putText(r, names + 128, 64, "NameRelay");
    const int e0 = offsetof(PYX_NetDDNSInfo, entries);
    // Texts as the device may hold them: accented, full-width, filling the whole field.
    NetPagesFixture::putText(r, e0 + offsetof(PYX_NetDDNSEntry, domain), 64, "d\xC3\xB4main");
    NetPagesFixture::putText(r, e0 + offsetof(PYX_NetDDNSEntry, userName), 64,
                             "\xEF\xBD\x95\xEF\xBD\x93\xEF\xBD\x85\xEF\xBD\x92");
    NetPagesFixture::putText(r, e0 + offsetof(PYX_NetDDNSEntry, password), 64, QByteArray(64, 'p'));
    return r;
}

// A record with the flag bytes the page owns set to 0 or 1, as a save writes them.
QByteArray normalised(QByteArray r, const QList<int> &flags)
{
    // A flag offset of zero or more is a byte; a negative one stands for a 32-bit flag at -at - 1.
    // For example -5 is the int at offset 4, and a stored 7 becomes 1.
    for (int at : flags) {
        if (at >= 0) {
            // Any nonzero byte becomes 1, as a save writes a checked flag; zero stays zero.
            r[at] = r.at(at) ? 1 : 0;
            continue;
        }
        qint32 value = 0;
        // constData() - at - 1 points at offset -at - 1, because at is negative here.
        std::memcpy(&value, r.constData() - at - 1, 4);
        NetPagesFixture::putInt(r, -at - 1, value ? 1 : 0);
    }
    return r;
}

// A record as a device may send it: noise in every byte the page does not show, and
// values the page shows as they would stand (ports in range, texts in several scripts).
QByteArray servedRecord(int id)
{
    using F = NetPagesFixture;
    // Every config id first gets seeded noise of its record size, and the cases below overwrite
    // only the fields the page shows; ids without a case keep pure noise.
    QByteArray r = F::noise(PYXConfig::sizeOf(id), quint32(id));
    switch (id) {
    case ConfigTcpIp:
    // TCP/IP and RTSP share one record layout, so both come from netCommon, seeded with their id.
    case ConfigRtsp: return netCommon(quint32(id));
    case ConfigIpv6: return ipv6Record();
    // Three providers, so the list reads slots 0 to 2 of ddnsRecord's names.
    case ConfigDdns: return ddnsRecord(3);
    case ConfigFtp:
        F::putInt(r, offsetof(PYX_NetFTPInfo, port), 21);
        F::putInt(r, offsetof(PYX_NetFTPInfo, maxFileLength), 128);
        F::putText(r, offsetof(PYX_NetFTPInfo, remotePath), 260,
                   "/\xE4\xB8\x8A\xE4\xBC\xA0"); // full-width path
        break;
    case ConfigWifi: {
        using W = PYX_NetWifiInfo;
        r[offsetof(W, dhcpAvailable)] = 1;
        r[offsetof(W, enable)] = 1;
        F::putText(r, offsetof(W, encrypType), 32, "WEP");
        F::putInt(r, offsetof(W, keyType), 0);
        F::putText(r, offsetof(W, ssid), 36, "Caf\xC3\xA9-Netz");
        F::putAddress(r, offsetof(W, ipAddress), "192.0.2.40");
        F::putAddress(r, offsetof(W, subnetMask), "255.255.255.0");
        F::putAddress(r, offsetof(W, gateway), "192.0.2.1");
        break;
    }
    // Entry 0 is named "None" and entry 1 has a type name in another script; entry 1 also gets a
    // server name further into the entry.
    case ConfigArsp:
        F::putText(r, 0 * 344 + 1, 67, "None");
        F::putText(r, 1 * 344 + 1, 67,
                   "\xC3\x9C"
                   "berwachung");
        F::putText(r, 1 * 344 + 136, 68, "arsp.zul.example"); // a server name survives
        break;
    // The alarm centre record has the same shape: "NONE" in entry 0, and a type name and a server
    // name in entry 1.
    case ConfigAlarmCenter:
        F::putText(r, 0 * 276 + 1, 67, "NONE");
        F::putText(r, 1 * 276 + 1, 67, "Zentrale");
        F::putText(r, 1 * 276 + 68, 68, "alarm.zul.example");
        break;
    case ConfigNtp:
        F::putText(r, offsetof(PYX_NetNTPInfo, serverAddress), 68, "ntp.zul.example");
        F::putInt(r, offsetof(PYX_NetNTPInfo, timeZone), 13);
        break;
    // Two transfer protocols are offered with UDP chosen, and one protocol whose name has a
    // non-ASCII letter, chosen as well.
    case ConfigKeyBoard: {
        using K = PYX_NetKeyBoardInfo;
        F::putInt(r, offsetof(K, transferProtocolCount), 2);
        F::putText(r, offsetof(K, transferProtocols), 32, "TCP");
        F::putText(r, offsetof(K, transferProtocols) + 32, 32, "UDP");
        F::putText(r, offsetof(K, transferProtocol), 4, "UDP");
        F::putInt(r, offsetof(K, protocolCount), 1);
        F::putText(r, offsetof(K, protocols), 32, "Z\xC3\x9CL");
        F::putText(r, offsetof(K, protocol), 5, "Z\xC3\x9CL");
        break;
    }
    default: break;
    }
    return r;
}

} // namespace

// Each slot works on a Net DVR loaded with a chosen ability list and uses the fixture's helpers
// (showTab, saved, journalCalls, toastText) through inheritance.
class TestNetworkPages : public QObject, public NetPagesFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void tabsFollowTheAbilityRecord_data();
    void tabsFollowTheAbilityRecord();
    void pagesAreMadeOnceAndKeptAcrossBindings();
    void unchangedApplySendsTheRecordRead_data();
    void unchangedApplySendsTheRecordRead();
    void nothingIsSentAfterAFailedRead();
    void checksRefuseBadInput_data();
    void checksRefuseBadInput();
    void tcpipShowsWhatTheDeviceOffers();
    void addressChangeOffersARestart();
    void ddnsApplyAndStatus();
    void ddnsProvidersAndDomainChecks();
    void passwordEditsAreMasked();
    void wifiScanFillsTheListAndAPickIsForgotten();
    void emailTestReportsTheDevicesAnswer();
    void pmsClearEmptiesTheCount();
    void ipFilterRefusesBadAddresses();
    void entryListsKeepTheEditsOfEveryType();
    void p2pUidPageShowsAndKeepsItsRecord();
    void alarmCentreShowsItsAddressAsTyped();

private:
    // Returns to the main panel first so that openNetwork shows the container anew, loads a
    // one-device fleet with these ability bytes, adds that device by address, binds it to channel
    // -1 and keeps the screen in m_screen for tests that need it later.
    CNetworkConfig *netDvr(const QList<int> &abilities)
    {
        CDeviceConfigWidget *screen = freshNetScreen();
        screen->onReturnMainPanel(); // the container is shown anew below
        QStringList bytes;
        for (int b : abilities)
            bytes << QString::number(b);
        PYXSim_LoadFleet(
            (QByteArray(kFleetHead) + bytes.join(QLatin1Char(',')).toLatin1() + kFleetTail).constData());
        settle();
        const long id = addByAddress(QString::fromLatin1(kNetDvr), QStringLiteral("Net DVR"));
        bind(screen, id, -1);
        m_screen = screen;
        return openNetwork(screen);
    }

    // The ability bytes of every optional tab, which together show all 27 tabs.
    static QList<int> allBytes()
    {
        QList<int> all;
        for (const Tab &t : optionalTabs())
            all << t.byte;
        return all;
    }

    // The screen of the latest netDvr call; tests that rebind or read signals go through it.
    CDeviceConfigWidget *m_screen = nullptr;
};

// Rows: no ability gives TCP/IP alone; each optional tab alone gives TCP/IP and that tab; all
// bytes give every tab in registry order. With 26 optional tabs there are 28 rows.
void TestNetworkPages::tabsFollowTheAbilityRecord_data()
{
    QTest::addColumn<QList<int>>("abilities");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("none") << QList<int>() << QStringList{QStringLiteral("TCP/IP")};
    const QList<Tab> tabs = optionalTabs();
    // Pins the registry at 26 optional tabs, so a tab added to or dropped from the registry fails
    // here rather than shrinking the rows in silence.
    QCOMPARE(tabs.size(), 26);
    for (const Tab &t : tabs)
        QTest::newRow(qPrintable(t.title))
            << QList<int>{t.byte} << QStringList{QStringLiteral("TCP/IP"), t.title};
    QStringList all{QStringLiteral("TCP/IP")};
    for (const Tab &t : tabs)
        all << t.title;
    QTest::newRow("all") << allBytes() << all;
}

void TestNetworkPages::tabsFollowTheAbilityRecord()
{
    QFETCH(QList<int>, abilities);
    QFETCH(QStringList, titles);
    // The journal is cleared before netDvr, so the reads counted below include the ones the
    // container's show makes.
    PYXSim_JournalClear();
    CNetworkConfig *net = netDvr(abilities);
    QVERIFY(net);
    QCOMPARE(tabTitles(net), titles);
    // The TCP/IP tab is current, and only its record was read on the show.
    QCOMPARE(net->tabs()->currentIndex(), 0);
    QStringList netReads;
    for (const QString &line : journalCalls("GetDeviceConfig")) {
        // Reads with config id 0 are left out; of the others exactly one may remain, the read with
        // id 2, 3024 bytes and channel -1.
        if (!line.contains(QStringLiteral(", 0, ptr")))
            netReads << line;
    }
    QCOMPARE(netReads.size(), 1);
    QVERIFY(netReads.first().contains(QStringLiteral(", 2, ptr, 3024, -1)")));
}

// Pages must survive rebinding: the DDNS page pointer and the count of pages under the container
// stay the same after a device without the tab is bound and the full device is bound again.
void TestNetworkPages::pagesAreMadeOnceAndKeptAcrossBindings()
{
    CNetworkConfig *net = netDvr(allBytes());
    CConfigPageBase *ddns = net->page("CNetDDNSConfig");
    QVERIFY(ddns);
    const int children = net->findChildren<CConfigPageBase *>().size();
    // Another device without the tab: the tab goes, the page stays.
    CDeviceConfigWidget *screen = m_screen;
    screen->onReturnMainPanel();
    const long lobby = addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
    Q_UNUSED(lobby);
    // A fleet with an empty abilities array, so Net DVR now shows only the TCP/IP tab.
    PYXSim_LoadFleet(QByteArray(QByteArray(kFleetHead) + kFleetTail).constData());
    settle(1000);
    bind(screen, deviceId("Net DVR"), -1);
    net = openNetwork(screen);
    QCOMPARE(tabTitles(net), QStringList{QStringLiteral("TCP/IP")});
    QCOMPARE(net->page("CNetDDNSConfig"), ddns);
    QStringList bytes;
    for (int b : allBytes())
        bytes << QString::number(b);
    screen->onReturnMainPanel();
    PYXSim_LoadFleet(
        (QByteArray(kFleetHead) + bytes.join(QLatin1Char(',')).toLatin1() + kFleetTail).constData());
    settle(1000);
    bind(screen, deviceId("Net DVR"), -1);
    net = openNetwork(screen);
    QVERIFY(tabTitles(net).contains(QStringLiteral("DDNS")));
    QCOMPARE(net->page("CNetDDNSConfig"), ddns);
    QCOMPARE(net->findChildren<CConfigPageBase *>().size(), children);
    // The scan relays were made once: one reply fills the list once.
    CConfigPageBase *wifi = showTab(net, QStringLiteral("Wifi"));
    auto *table = wifi->findChild<QTableView *>(QStringLiteral("tableViewAPList"));
    // With the relays connected once, the scan reply of the fleet's three networks inserts rows
    // three times; a second connection would double the count.
    QSignalSpy rows(table->model(), &QAbstractItemModel::rowsInserted);
    wifi->findChild<QToolButton *>(QStringLiteral("NormalFunctionToolButton"))->click();
    settle(1500);
    QCOMPARE(rows.count(), 3);
}

void TestNetworkPages::unchangedApplySendsTheRecordRead_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("configId");
    // The flags column lists flag offsets the page writes itself, beside its bound flags.
    QTest::addColumn<QByteArray>("served"); // empty: the library's default record
    // Flag offsets the page writes itself, beside its bound flags; a negative one is a
    // 32-bit flag at -offset - 1.
    QTest::addColumn<QList<int>>("flags");
    struct Row
    {
        const char *tab;
        int id;
        QList<int> flags = {};
    };
    // Each tab's title is paired with its config id; only Wifi names an extra flag, the dhcpEnable
    // byte.
    const Row rows[] = {
        {"TCP/IP", ConfigTcpIp},
        {"IPV6", ConfigIpv6},
        {"DAS", ConfigDas},
        {"Cloud", ConfigCloud},
        {"Email", ConfigEmail},
        {"FTP", ConfigFtp},
        {"DDNS", ConfigDdns},
        {"PPPoE", ConfigPppoe},
        {"RTSP", ConfigRtsp},
        {"IPFiliter", ConfigIpFilter},
        {"NTP", ConfigNtp},
        {"3G", Config3G},
        {"Alarm Center", ConfigAlarmCenter},
        {"ARSP", ConfigArsp},
        {"TransFunction", ConfigSerialTrans},
        {"Mobile", ConfigMobile},
        {"UPNP", ConfigUpnp},
        {"Wifi", ConfigWifi, {offsetof(PYX_NetWifiInfo, dhcpEnable)}},
        {"Domain Server", ConfigDomainServer},
        {"God Eye", ConfigGodEye},
        {"Key Board", ConfigKeyBoard},
        {"LocalSDKPlatForm", ConfigLocalSdkPlatform},
        {"Phone", ConfigPhone},
        {"PhoneMultiMsg", ConfigPhoneMultiMsg},
        {"SPVMN", ConfigSpvmn},
        {"VPN", ConfigVpn},
        {"PMS", ConfigPms},
    };
    // Each tab gets two rows: one reading the library's default record and one reading a scripted
    // servedRecord.
    for (const Row &row : rows) {
        // The library's defaults hold flags as 0 or 1 already.
        QTest::newRow(qPrintable(QStringLiteral("%1 default").arg(QLatin1String(row.tab))))
            << QString::fromLatin1(row.tab) << row.id << QByteArray() << row.flags;
        QTest::newRow(qPrintable(QStringLiteral("%1 served").arg(QLatin1String(row.tab))))
            << QString::fromLatin1(row.tab) << row.id << servedRecord(row.id) << row.flags;
    }
}

void TestNetworkPages::unchangedApplySendsTheRecordRead()
{
    QFETCH(QString, tab);
    QFETCH(int, configId);
    QFETCH(QByteArray, served);
    QFETCH(QList<int>, flags);
    // Answers No to a restart prompt, so a served address that differs from the device's own does
    // not reboot it.
    BoxAnswerer no(1); // a served address other than the device's asks for a restart
    CNetworkConfig *net = netDvr(allBytes());
    QByteArray read;
    // Captures the bytes of the first good read of this config id as the page receives them, sized
    // by the record size of that id.
    auto c = connect(m_screen, &CDeviceConfigWidget::updateConfig, this,
                     [&read, configId](int id, long, int, char *data, int ok) {
                         if (id == configId && ok)
                             read = QByteArray(data, PYXConfig::sizeOf(id));
                     });
    // The TCP/IP tab is current after the show: leave it, so that showing it reads again.
    if (tab == QLatin1String("TCP/IP")) {
        // Moves to tab 1 so that showing TCP/IP again makes a new read.
        net->tabs()->setCurrentIndex(1);
        settle(200);
    }
    if (!served.isEmpty())
        PYXSim_ScriptReply("GetDeviceConfig", configId, 1, served.constData(), int(served.size()), 1);
    PYXSim_JournalClear();
    read.clear();
    CConfigPageBase *page = showTab(net, tab);
    disconnect(c);
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    const QStringList reads = journalCalls("GetDeviceConfig");
    // A show makes exactly one read, with this id, this id's record size and channel -1.
    QCOMPARE(reads.size(), 1);
    QVERIFY(reads.first().contains(
        QStringLiteral(", %1, ptr, %2, -1)").arg(configId).arg(PYXConfig::sizeOf(configId))));
    if (!served.isEmpty())
        QCOMPARE(read, served);
    PYXSim_JournalClear();
    const QByteArray sent = saved(page, [net] { net->onApply(); });
    QCOMPARE(journalCalls("SetDeviceConfig").size(), 1);
    // The page's bound flags, in the entry it shows.
    for (const CFieldBinding &b : page->bindings()) {
        if (b.mapping == CFieldBinding::Flag)
            flags << (b.width == 4 ? -page->fieldOffset(b) - 1 : page->fieldOffset(b));
    }
    // The expected save is the read with only flag bytes reduced to 0 or 1; every other byte,
    // noise included, must come back unchanged.
    const QByteArray expected = normalised(read, flags);
    QCOMPARE(sent.size(), expected.size());
    // Compares byte by byte so that the failure names the first changed offset.
    for (int i = 0; i < expected.size(); ++i) {
        if (sent.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }
    settle(500);
}

// For RTSP and then DDNS, a 100-byte reply is served instead of a full record; the page must
// report ReadFailed, and both Apply and OK must send nothing and leave the container visible.
void TestNetworkPages::nothingIsSentAfterAFailedRead()
{
    CNetworkConfig *net = netDvr(allBytes());
    // A reply of the wrong length is a failed read: Apply and OK send nothing.
    const QByteArray shortReply(100, '\x7F');
    for (const QString &tab : {QStringLiteral("RTSP"), QStringLiteral("DDNS")}) {
        const int id = tab == QLatin1String("RTSP") ? ConfigRtsp : ConfigDdns;
        PYXSim_ScriptReply("GetDeviceConfig", id, 1, shortReply.constData(), int(shortReply.size()), 1);
        CConfigPageBase *page = showTab(net, tab);
        QVERIFY(page);
        QCOMPARE(page->readState(), CConfigPageBase::ReadFailed);
        PYXSim_JournalClear();
        QVERIFY(saved(page, [net] { net->onApply(); }).isEmpty());
        QVERIFY(saved(page, [net] { net->onOk(); }).isEmpty());
        settle(300);
        QVERIFY(journalCalls("SetDeviceConfig").isEmpty());
        QVERIFY(toastText().contains(QStringLiteral("Nothing was saved")));
        QVERIFY(net->isVisible()); // a refused OK stays on the page
    }
}

// Each row edits one tab and names the toast Apply must show. Edits come in pairs of object name
// and text, and "name.N" writes only part N of an address edit.
void TestNetworkPages::checksRefuseBadInput_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("edits"); // object name, text; "name.N" is part N of an address
    QTest::addColumn<QString>("message");
    // An empty third part of the IP leaves the address incomplete.
    QTest::newRow("incomplete IP") << "TCP/IP" << QStringList{"lineEditIP.2", ""} << "IP address error";
    QTest::newRow("mask with a gap") << "TCP/IP" << QStringList{"lineEditSubmask", "255.255.0.255"}
                                     << "SetSubMarkFailed";
    QTest::newRow("mask of zeros") << "TCP/IP" << QStringList{"lineEditSubmask", "0.0.0.0"}
                                   << "SetSubMarkFailed";
    QTest::newRow("incomplete mask") << "TCP/IP" << QStringList{"lineEditSubmask.0", ""}
                                     << "Submask address error";
    QTest::newRow("gateway outside") << "TCP/IP" << QStringList{"lineEditGateway", "192.0.3.1"}
                                     << "SetGatewayFailed";
    QTest::newRow("incomplete gateway")
        << "TCP/IP" << QStringList{"lineEditGateway.3", ""} << "Gateway address error";
    QTest::newRow("incomplete DNS") << "TCP/IP" << QStringList{"lineEditSecDNS.1", ""} << "DNS address error";
    QTest::newRow("reserved TCP port")
        << "TCP/IP" << QStringList{"lineEditTCPPort", "34568"} << "Port Conflict";
    // 80 is the record's HTTP port, so TCP 80 clashes with it.
    QTest::newRow("TCP and HTTP") << "TCP/IP" << QStringList{"lineEditTCPPort", "80"}
                                  << "TCP Port and Http Port Conflict";
    // 554 is the RTSP port of the TCP/IP record itself, not of the RTSP tab.
    QTest::newRow("HTTP and RTSP of the record")
        << "TCP/IP" << QStringList{"lineEditHttpPort", "554"} << "Http Port and RTSP Port Conflict";
    QTest::newRow("TCP and ONVIF") << "TCP/IP" << QStringList{"lineEditOnvifPort", "34567"}
                                   << "TCP Port and Onvif Port Conflict";
    QTest::newRow("reserved RTSP port") << "RTSP" << QStringList{"lineEditPort", "34569"} << "Port Conflict";
    QTest::newRow("RTSP and HTTP") << "RTSP" << QStringList{"lineEditPort", "80"}
                                   << "Http Port and RTSP Port Conflict";
    QTest::newRow("IPv6 address") << "IPV6" << QStringList{"lineEditIpv6Address", "2001:db8::g"}
                                  << "IPv6 invalid";
    QTest::newRow("IPv6 empty address") << "IPV6" << QStringList{"lineEditIpv6Address", ""} << "IPv6 invalid";
    QTest::newRow("IPv6 long address")
        << "IPV6" << QStringList{"lineEditIpv6Address", QString(100, QLatin1Char('1'))} << "IPv6 invalid";
    QTest::newRow("IPv6 empty gateway")
        << "IPV6" << QStringList{"lineEditDefaultGateWay", ""} << "Gateway invalid";
    // The address moves to ::10 with prefix 124 while the gateway stays at 2001:db8::1.
    QTest::newRow("IPv6 prefix past the gateway")
        << "IPV6" << QStringList{"lineEditIpv6Address", "2001:db8::10", "lineEditEffctive", "124"}
        << "Set prefix error";
    QTest::newRow("IPv6 other prefix")
        << "IPV6" << QStringList{"lineEditIpv6Address", "fe80::1"} << "Set prefix error";
    // The gateway is set to the address and the prefix to 129, one past the largest IPv6 prefix.
    QTest::newRow("IPv6 prefix 129") << "IPV6"
                                     << QStringList{"lineEditDefaultGateWay", "2001:db8::77",
                                                    "lineEditEffctive", "129"}
                                     << "Set prefix error";
    QTest::newRow("Wi-Fi gateway outside")
        << "Wifi" << QStringList{"lineEditDefaultGateWay", "192.0.3.1"} << "SetGatewayFailed!";
    QTest::newRow("NTP incomplete server")
        << "NTP" << QStringList{"lineEditHostIP", "192.0.2.9", "lineEditHostIP.3", ""} << "IP address error";
    QTest::newRow("ARSP incomplete server")
        << "ARSP" << QStringList{"lineEditHostIP", "192.0.2.9", "lineEditHostIP.0", ""} << "IP address error";
    // A server address that ends in a dot.
    QTest::newRow("alarm centre incomplete server")
        << "Alarm Center" << QStringList{"lineEditServerName", "192.0.2."} << "IP address error";
}

// Serves a known record for the tab, applies the row's edits, and requires Apply to show the row's
// message, send no SetDeviceConfig and leave the page record as it was read.
void TestNetworkPages::checksRefuseBadInput()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, edits);
    QFETCH(QString, message);
    CNetworkConfig *net = netDvr(allBytes());
    const QHash<QString, int> ids = {{QStringLiteral("TCP/IP"), ConfigTcpIp},
                                     {QStringLiteral("RTSP"), ConfigRtsp},
                                     {QStringLiteral("IPV6"), ConfigIpv6},
                                     {QStringLiteral("Wifi"), ConfigWifi},
                                     {QStringLiteral("NTP"), ConfigNtp},
                                     {QStringLiteral("ARSP"), ConfigArsp},
                                     {QStringLiteral("Alarm Center"), ConfigAlarmCenter}};
    // Every tab used by the rows is in the hash; a tab missing from it would give id 0.
    const int id = ids.value(tab);
    // TCP/IP is read from netCommon(7), a seed no other test uses for it; the other tabs use
    // servedRecord.
    const QByteArray record = id == ConfigTcpIp ? netCommon(7) : servedRecord(id);
    // TCP/IP is the current tab after the container opens, so RTSP is shown first to make TCP/IP
    // read again on its show.
    if (id == ConfigTcpIp)
        showTab(net, QStringLiteral("RTSP"));
    PYXSim_ScriptReply("GetDeviceConfig", id, 1, record.constData(), int(record.size()), 1);
    CConfigPageBase *page = showTab(net, tab);
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    // Walks the pairs and ignores a trailing unpaired name; address edits take the whole text or
    // one part's text, and other names must resolve to a QLineEdit.
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        const QStringList name = edits.at(i).split(QLatin1Char('.'));
        if (auto *ip = page->findChild<CMyIpAddrEdit *>(name.first())) {
            if (name.size() > 1)
                ip->part(name.at(1).toInt())->setText(edits.at(i + 1));
            else
                ip->setText(edits.at(i + 1));
        } else {
            auto *edit = page->findChild<QLineEdit *>(name.first());
            QVERIFY2(edit, qPrintable(name.first()));
            edit->setText(edits.at(i + 1));
        }
    }
    // The toast is cleared first, so the compare sees only the message of this Apply.
    toast()->clear();
    PYXSim_JournalClear();
    QVERIFY(saved(page, [net] { net->onApply(); }).isEmpty());
    QCOMPARE(toastText(), message);
    QVERIFY(journalCalls("SetDeviceConfig").isEmpty());
    // The record keeps what was read; the form keeps the input.
    QCOMPARE(QByteArray(page->record(), page->recordSize()), record);
}

void TestNetworkPages::tcpipShowsWhatTheDeviceOffers()
{
    // No abilities: only the TCP/IP tab exists. The availability bytes are zeroed so the matching
    // widgets hide; DHCP is on and the stored transfer policy is 3.
    CNetworkConfig *net = netDvr({});
    showTab(net, QStringLiteral("TCP/IP"));
    QByteArray r = netCommon(3);
    r[offsetof(R, dhcpAvailable)] = 0;
    r[offsetof(R, adapAvailable)] = 0;
    r[offsetof(R, onvifPortAvailable)] = 0;
    r[offsetof(R, onvifProtectAvailable)] = 0;
    r[offsetof(R, dhcpEnable)] = 1;
    r[offsetof(R, adapEnable)] = 0;
    putInt(r, offsetof(R, onvifPort), 34567);
    putInt(r, offsetof(R, transferPolicy), 3);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigTcpIp, 1, r.constData(), int(r.size()), 1);
    // Hiding and showing the container makes the read that gets this reply.
    net->hide();
    net->show();
    settle(200);
    auto *page = net->page("CNetTCPIPConfig");
    QVERIFY(page->isVisible());
    for (const char *name : {"checkBoxEnableDHCP", "checkBoxEnableADAP", "checkBoxEnableOnvifProtect",
                             "lineEditOnvifPort", "labelOnvifPort"})
        QVERIFY2(page->findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
    // DHCP on: the address edits wait; off: they can be edited.
    auto *ip = page->findChild<CMyIpAddrEdit *>(QStringLiteral("lineEditIP"));
    // While DHCP is on the IP parts are disabled but the DNS parts are not; unchecking DHCP
    // enables the IP parts at once.
    QVERIFY(!ip->part(0)->isEnabled());
    QVERIFY(page->findChild<CMyIpAddrEdit *>(QStringLiteral("lineEditPrimaryDNS"))->part(0)->isEnabled());
    page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnableDHCP"))->setChecked(false);
    QVERIFY(ip->part(0)->isEnabled());
    // A DVR offers three policies; the stored fourth keeps its value.
    auto *policy = page->findChild<QComboBox *>(QStringLiteral("comboBoxTransPolicy"));
    QCOMPARE(policy->count(), 3);
    // Only three policies are listed, so the stored 3 has no item and the combo has no current
    // index.
    QCOMPARE(policy->currentIndex(), -1);
    BoxAnswerer no(1);
    const QByteArray sent = saved(page, [net] { net->onApply(); });
    const auto *s = reinterpret_cast<const R *>(sent.constData());
    QCOMPARE(s->transferPolicy, 3);
    QCOMPARE(s->dhcpEnable, uint8_t(0));
    // 34567 equals the TCP port, yet the save goes through: the ONVIF port is unavailable, so it
    // is neither checked nor written.
    QCOMPARE(s->onvifPort, 34567); // unavailable: neither checked nor written
    settle(500);
    // A port of 0 is shown, and so saved, as 1.
    auto *tcp = page->findChild<QLineEdit *>(QStringLiteral("lineEditTCPPort"));
    // The port edit clamps what is typed: 0 shows as 1 and 70000 as 65535.
    tcp->setText(QStringLiteral("0"));
    QCOMPARE(tcp->text(), QStringLiteral("1"));
    tcp->setText(QStringLiteral("70000"));
    QCOMPARE(tcp->text(), QStringLiteral("65535"));
}

void TestNetworkPages::addressChangeOffersARestart()
{
    CDeviceConfigWidget *screen = freshNetScreen({QStringLiteral("Gate IPC")});
    bind(screen, deviceId("Gate IPC"), 0);
    CNetworkConfig *net = openNetwork(screen);
    CConfigPageBase *page = net->page("CNetTCPIPConfig");
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    page->findChild<CMyIpAddrEdit *>(QStringLiteral("lineEditIP"))->setText(QStringLiteral("192.0.2.88"));
    BoxAnswerer yes(0);
    PYXSim_JournalClear();
    net->onApply();
    settle(500);
    QVERIFY(yes.answered >= 1);
    QVERIFY(yes.texts.value(0).contains(QStringLiteral("Whether to restart immediately?")));
    QCOMPARE(journalCalls("RebootDevice").size(), 1);
    // After the reboot the fleet entry answers at its new address.
    settle(6000);
    const long moved = addByAddress(QStringLiteral("192.0.2.88"), QStringLiteral("Moved Gate"));
    QVERIFY(moved > 0);
    settle(1000);
    PYX_DeviceInfo info = {};
    // PYX_Client_GetDeviceInfo returns 1 when it fills info.
    QCOMPARE(PYX_Client_GetDeviceInfo(moved, &info), 1);
    QCOMPARE(info.connState, 1);
}

void TestNetworkPages::ddnsApplyAndStatus()
{
    CNetworkConfig *net = netDvr(allBytes());
    // A device that lists no provider: Apply and the status are shown for its own service.
    QByteArray record = ddnsRecord(0);
    // Zeroes the first byte of entries 1 to 4; entry 0 keeps its noise.
    for (int i = 1; i < 5; ++i)
        record[int(offsetof(PYX_NetDDNSInfo, entries) + i * sizeof(PYX_NetDDNSEntry))] = 0;
    PYXSim_ScriptReply("GetDeviceConfig", ConfigDdns, 1, record.constData(), int(record.size()), 1);
    auto *page = showTab(net, QStringLiteral("DDNS"));
    QVERIFY(page);
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("NormalControlButton"));
    auto *enable = page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"));
    auto *domain = page->findChild<QLineEdit *>(QStringLiteral("lineEditDomain"));
    auto *status = page->findChild<QLabel *>(QStringLiteral("labelDDNSStatusText"));
    QVERIFY(apply && !apply->isHidden());
    const auto *ddns = reinterpret_cast<const PYX_NetDDNSInfo *>(page->record());
    // Each step sets the switch and the domain, optionally scripts the apply result, and states
    // the toast, the domain shown afterwards and the status label. A scripted value of 0 leaves
    // the answer to the library.
    struct Step
    {
        bool on;
        const char *domain;
        int scripted; // 0: the library's own answer
        const char *message;
        const char *domainAfter;
        const char *status;
    };
    const Step steps[] = {
        {true, "lobbyname", 0, "Domain name successfully created (910)", "lobbyname", "Connected(lobbyname)"},
        {true, "lobbyname", 0, "Domain name successfully updated (908)", "lobbyname", "Connected(lobbyname)"},
        {true, "zultaken", 0,
         "The Domain name is already in use, please choose a different Domain name (907)", "lobbyname",
         "Connected(lobbyname)"},
        {false, "lobbyname", 0, "Domain name successfully removed(601)", "lobbyname", "DisConnected"},
        {true, "lobbyname", -912,
         "Server is temporarily down, please try again later or contact support (912)", "lobbyname",
         "DisConnected"},
        {true, "lobbyname", 1, "Failed!", "lobbyname", "DisConnected"},
        {true, "lobbyname", -3, "Connecting...", "lobbyname", "DisConnected"},
    };
    for (const Step &s : steps) {
        enable->setChecked(s.on);
        domain->setText(QLatin1String(s.domain));
        if (s.scripted)
            PYXSim_ScriptReply("SetDeviceConfig", ConfigDdnsApply, s.scripted, nullptr, 0, 1);
        PYXSim_JournalClear();
        apply->click();
        // Apply shows "Connecting..." at once; the result toast arrives within the next 500 ms.
        QCOMPARE(toastText(), QStringLiteral("Connecting..."));
        settle(500);
        QCOMPARE(toastText(), QLatin1String(s.message));
        QCOMPARE(domain->text(), QLatin1String(s.domainAfter));
        settle(300); // the status query that follows every result
        QCOMPARE(journalCalls("SetDeviceConfig").size(), 1);
        // Each Apply sends one SetDeviceConfig with id 10 and 2048 bytes, and then one
        // GetDeviceConfig with id 9, 44 bytes and channel -1 fetches the status.
        QVERIFY(journalCalls("SetDeviceConfig").first().contains(QStringLiteral(", 10, ptr, 2048)")));
        const QStringList query = journalCalls("GetDeviceConfig");
        QCOMPARE(query.size(), 1);
        QVERIFY(query.first().contains(QStringLiteral(", 9, ptr, 44, -1)")));
        QCOMPARE(status->text(), QLatin1String(s.status));
        // The record's connected field must agree with the label: any status other than
        // "DisConnected" means connected.
        QCOMPARE(ddns->status.connected != 0, QLatin1String(s.status) != QLatin1String("DisConnected"));
    }
    // The apply result of another device is not this page's.
    toast()->clear();
    const int result = -910;
    // The event carries a device id 1000 above Net DVR's; the page must ignore it and leave the
    // toast empty.
    QCOMPARE(PYXSim_InjectEvent(4, 1, deviceId("Net DVR") + 1000, -1, ConfigDdnsApply, &result, 4, 0, 0), 1);
    settle();
    QVERIFY(toastText().isEmpty());
}

void TestNetworkPages::ddnsProvidersAndDomainChecks()
{
    CNetworkConfig *net = netDvr(allBytes());
    // Nine providers are claimed, more than there are name slots. Slots 3 and 4 are emptied, so
    // only slots 0 and 2 have names, and entry 2 gets the domain "second" with its first byte set
    // to 1.
    QByteArray record = ddnsRecord(9); // more slots than the record holds
    const int names = offsetof(PYX_NetDDNSInfo, providerNames);
    putText(record, names + 3 * 64, 64, "");
    putText(record, names + 4 * 64, 64, "");
    const int e2 = offsetof(PYX_NetDDNSInfo, entries) + 2 * sizeof(PYX_NetDDNSEntry);
    putText(record, e2 + offsetof(PYX_NetDDNSEntry, domain), 64, "second");
    record[e2] = 1;
    PYXSim_ScriptReply("GetDeviceConfig", ConfigDdns, 1, record.constData(), int(record.size()), 1);
    auto *page = showTab(net, QStringLiteral("DDNS"));
    auto *list = page->findChild<QComboBox *>(QStringLiteral("comboBoxDDNSType"));
    auto *domain = page->findChild<QLineEdit *>(QStringLiteral("lineEditDomain"));
    // Slots 0 and 2 are named; the list skips the empty one, and the items carry the entry.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(1), QStringLiteral("NameRelay"));
    list->setCurrentIndex(1);
    QCOMPARE(domain->text(), QStringLiteral("second"));
    QVERIFY(domain->isEnabled());
    // A save writes the chosen entry only.
    domain->setText(QStringLiteral("third"));
    const QByteArray sent = saved(page, [net] { net->onApply(); });
    // The new domain lands in entry 2, and every byte before entry 2 is sent unchanged.
    QCOMPARE(QByteArray(sent.constData() + e2 + offsetof(PYX_NetDDNSEntry, domain)), QByteArray("third"));
    QCOMPARE(sent.left(e2),
             record.left(e2).replace(offsetof(PYX_NetDDNSInfo, entries), 1,
                                     QByteArray(1, record.at(offsetof(PYX_NetDDNSInfo, entries)))));
    settle(500);

    // The domain rules of Apply, on a device whose own service is in entry 0.
    const QByteArray own = ddnsRecord(0);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigDdns, 1, own.constData(), int(own.size()), 1);
    // RTSP is shown in between so that DDNS reads again and gets the record with no providers.
    showTab(net, QStringLiteral("RTSP"));
    page = showTab(net, QStringLiteral("DDNS"));
    page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"))->setChecked(true);
    domain = page->findChild<QLineEdit *>(QStringLiteral("lineEditDomain"));
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("NormalControlButton"));
    const QString invalid = QStringLiteral("Domain Name is Invalid (Domain Name should be between 3 to 16 "
                                           "characters. No special characters are allowed)");
    // Refused: 2 and 17 characters, an upper-case letter, a hyphen, a dot and a non-ASCII letter.
    // None of them sends a SetDeviceConfig; "abc" then passes.
    for (const char *bad : {"ab", "abcdefghijklmnopq", "Abc", "a-bc", "a.bc",
                            "\xC3\xA4"
                            "bc"}) {
        domain->setText(QString::fromUtf8(bad));
        PYXSim_JournalClear();
        apply->click();
        QCOMPARE(toastText(), invalid);
        QVERIFY(journalCalls("SetDeviceConfig").isEmpty());
    }
    domain->setText(QStringLiteral("abc"));
    apply->click();
    QCOMPARE(toastText(), QStringLiteral("Connecting..."));
    settle(500);
}

void TestNetworkPages::passwordEditsAreMasked()
{
    CNetworkConfig *net = netDvr(allBytes());
    int seen = 0;
    for (const QString &title : tabTitles(net)) {
        CConfigPageBase *page = showTab(net, title);
        // Any line edit whose object name contains "pass" or "pwd", in any case, must echo as a
        // password; at least one such edit must exist across all tabs.
        for (QLineEdit *e : page->findChildren<QLineEdit *>()) {
            if (!e->objectName().contains(QStringLiteral("pass"), Qt::CaseInsensitive)
                && !e->objectName().contains(QStringLiteral("pwd"), Qt::CaseInsensitive))
                continue;
            ++seen;
            QVERIFY2(e->echoMode() == QLineEdit::Password,
                     qPrintable(title + QLatin1Char(' ') + e->objectName()));
        }
    }
    QVERIFY(seen >= 1);
}

void TestNetworkPages::wifiScanFillsTheListAndAPickIsForgotten()
{
    CNetworkConfig *net = netDvr(allBytes());
    const QByteArray record = servedRecord(ConfigWifi);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigWifi, 1, record.constData(), int(record.size()), 1);
    CConfigPageBase *page = showTab(net, QStringLiteral("Wifi"));
    auto *table = page->findChild<QTableView *>(QStringLiteral("tableViewAPList"));
    auto *search = page->findChild<QToolButton *>(QStringLiteral("NormalFunctionToolButton"));
    QVERIFY(table && search);
    PYXSim_JournalClear();
    search->click();
    // One SearchWifiDevices call, answered with the fleet's three networks in the device's order.
    settle(1500);
    QCOMPARE(journalCalls("SearchWifiDevices").size(), 1);
    // The fleet's three networks, in the device's order.
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("SIM-NET-1"));
    QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("WPA2-PSK"));
    QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("Good"));
    // A pick is written by the next save.
    auto *wifi = qobject_cast<CNetWifiConfig *>(page);
    // Picking row 2 and saving writes its SSID, encryption, auth mode and key type 1 over the
    // record's WEP network.
    wifi->onClickedRow(table->model()->index(2, 0));
    QByteArray sent = saved(page, [net] { net->onApply(); });
    QCOMPARE(QByteArray(sent.constData() + offsetof(PYX_NetWifiInfo, ssid)), QByteArray("SIM-NET-3"));
    QCOMPARE(QByteArray(sent.constData() + offsetof(PYX_NetWifiInfo, encrypType)), QByteArray("WPA2"));
    QCOMPARE(QByteArray(sent.constData() + offsetof(PYX_NetWifiInfo, authMode)), QByteArray("WPA2-PSK"));
    QCOMPARE(reinterpret_cast<const PYX_NetWifiInfo *>(sent.constData())->keyType, 1);
    settle(500);
    // A new list forgets the pick: the save keeps the network read.
    PYX_NetWifiAPList many = {};
    many.count = 40; // more than the list holds
    for (int i = 0; i < 32; ++i) {
        std::snprintf(many.entries[i].ssid, sizeof(many.entries[i].ssid), "AP-%02d", i);
        many.entries[i].signalLevel = i % 8 - 1; // -1 and 6 have no level of their own
    }
    // Row 0 of the old list is picked before the rescan; the new list drops that pick, so the save
    // keeps SIM-NET-3, which the previous save put in the record.
    wifi->onClickedRow(table->model()->index(0, 0));
    PYXSim_ScriptReply("SearchWifiDevices", -1, 1, &many, sizeof(many), 1);
    search->click();
    settle(1500);
    QCOMPARE(table->model()->rowCount(), 32);
    QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("NoSignal"));
    QCOMPARE(table->model()->index(7, 2).data().toString(), QStringLiteral("NoSignal"));
    QCOMPARE(table->model()->index(6, 2).data().toString(), QStringLiteral("Excellent"));
    sent = saved(page, [net] { net->onApply(); });
    QCOMPARE(QByteArray(sent.constData() + offsetof(PYX_NetWifiInfo, ssid)), QByteArray("SIM-NET-3"));
    settle(500);
}

void TestNetworkPages::emailTestReportsTheDevicesAnswer()
{
    CNetworkConfig *net = netDvr(allBytes());
    CConfigPageBase *page = showTab(net, QStringLiteral("Email"));
    page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"))->setChecked(true);
    auto *test = page->findChild<QPushButton *>(QStringLiteral("PushButtonNormal"));
    auto *status = page->findChild<QLabel *>(QStringLiteral("labelStatus"));
    auto *server = page->findChild<QLineEdit *>(QStringLiteral("lineEditSMTPServerAddr"));
    const struct
    {
        const char *server;
        const char *status;
    } cases[] = {{"mail.zul.example", "Test Success!"}, {"", "Connect Server Failed!"}};
    // One Test press per server: the label shows "Checking..." and the button is disabled until
    // the answer comes; an empty server fails. Each press sends one SetDeviceConfig with id 6 and
    // 716 bytes.
    for (const auto &c : cases) {
        server->setText(QLatin1String(c.server));
        PYXSim_JournalClear();
        test->click();
        QCOMPARE(status->text(), QStringLiteral("Checking..."));
        QVERIFY(!test->isEnabled());
        settle(500);
        QCOMPARE(status->text(), QLatin1String(c.status));
        QVERIFY(test->isEnabled());
        const QStringList sets = journalCalls("SetDeviceConfig");
        QCOMPARE(sets.size(), 1);
        QVERIFY(sets.first().contains(QStringLiteral(", 6, ptr, 716)")));
    }
}

void TestNetworkPages::pmsClearEmptiesTheCount()
{
    CNetworkConfig *net = netDvr(allBytes());
    auto *page = qobject_cast<CNetPMSConfig *>(showTab(net, QStringLiteral("PMS")));
    QVERIFY(page);
    // The library's default record holds 4.
    QCOMPARE(reinterpret_cast<const PYX_NetPMSInfo *>(page->record())->maxSub, 4);
    // Only the switch is shown.
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != page->overlay())
            QCOMPARE(w->isVisible(), w->objectName() == QLatin1String("checkBoxEnable"));
    }
    PYXSim_JournalClear();
    // Clear sends a 4-byte SetDeviceConfig with id 25 and zeroes maxSub in the page record;
    // showing VPN and then PMS again reads 0 back from the device.
    page->onbtnClear();
    settle(500);
    const QStringList sets = journalCalls("SetDeviceConfig");
    QCOMPARE(sets.size(), 1);
    QVERIFY(sets.first().contains(QStringLiteral(", 25, ptr, 4)")));
    QCOMPARE(reinterpret_cast<const PYX_NetPMSInfo *>(page->record())->maxSub, 0);
    // The device keeps the cleared count.
    showTab(net, QStringLiteral("VPN"));
    showTab(net, QStringLiteral("PMS"));
    QCOMPARE(reinterpret_cast<const PYX_NetPMSInfo *>(page->record())->maxSub, 0);
}

void TestNetworkPages::ipFilterRefusesBadAddresses()
{
    CNetworkConfig *net = netDvr(allBytes());
    PYX_NetIPFiliterInfo record = {};
    record.enable = 1;
    // Turns a dotted address into the 32-bit word putAddress lays down, so list slots can be
    // compared as numbers.
    const auto word = [](const char *dotted) {
        QByteArray r(4, '\0');
        putAddress(r, 0, dotted);
        quint32 w = 0;
        std::memcpy(&w, r.constData(), 4);
        return w;
    };
    // The banned address sits in slot 3 with slots 0 to 2 empty, yet the table lists one row.
    record.bannedList[3] = word("192.0.2.66"); // a gap before it
    record.trustList[0] = word("192.0.2.77");
    PYXSim_ScriptReply("GetDeviceConfig", ConfigIpFilter, 1, &record, sizeof(record), 1);
    CConfigPageBase *page = showTab(net, QStringLiteral("IPFiliter"));
    auto *edit = page->findChild<CMyIpAddrEdit *>(QStringLiteral("lineEditIPAddress"));
    auto *add = page->findChild<QToolButton *>(QStringLiteral("toolButtonAddIPAddress"));
    auto *del = page->findChild<QToolButton *>(QStringLiteral("toolButtonDeleteIPaddress"));
    auto *lists = page->findChild<QComboBox *>(QStringLiteral("comboBoxRestrictType"));
    auto *table = page->findChild<QTableView *>(QStringLiteral("tableViewIPAddressList"));
    // When the named add button is missing, the two NormalFunctionToolButton buttons are told
    // apart by the "Add" text.
    if (!add) {
        const auto buttons = page->findChildren<QToolButton *>(QStringLiteral("NormalFunctionToolButton"));
        QCOMPARE(buttons.size(), 2);
        add = buttons.at(0)->text() == QLatin1String("Add") ? buttons.at(0) : buttons.at(1);
        del = add == buttons.at(0) ? buttons.at(1) : buttons.at(0);
    }
    QCOMPARE(table->model()->rowCount(), 1);
    const auto *r = reinterpret_cast<const PYX_NetIPFiliterInfo *>(page->record());
    struct Case
    {
        int list;
        QString address; // "" empties part 2
        const char *message;
    };
    // List 0 is banned and list 1 is trust. Loopback is refused on both, a blank part 2 is
    // refused, and an address already on the other list is refused. Each refusal leaves the record
    // byte-equal to before.
    const Case cases[] = {
        {0, QStringLiteral("127.0.0.1"), "IP is HostIP!"},
        {1, QStringLiteral("127.0.0.1"), "IP is HostIP!"},
        {0, QString(), "Please input IpAdress"},
        {0, QStringLiteral("192.0.2.77"), "IP is existed in TrustList !"},
        {1, QStringLiteral("192.0.2.66"), "IP is existed in BannedList !"},
    };
    for (const Case &c : cases) {
        lists->setCurrentIndex(c.list);
        edit->setText(c.address.isEmpty() ? QStringLiteral("192.0.2.9") : c.address);
        if (c.address.isEmpty())
            edit->part(2)->setText(QString());
        const QByteArray before(page->record(), page->recordSize());
        add->click();
        QCOMPARE(toastText(), QLatin1String(c.message));
        QCOMPARE(QByteArray(page->record(), page->recordSize()), before);
    }
    // Adding stores the shown list from slot 0; deleting with nothing ticked is refused.
    lists->setCurrentIndex(0);
    edit->setText(QStringLiteral("192.0.2.88"));
    add->click();
    QCOMPARE(r->bannedList[0], word("192.0.2.66"));
    QCOMPARE(r->bannedList[1], word("192.0.2.88"));
    QCOMPARE(r->bannedList[3], 0u);
    del->click();
    QCOMPARE(toastText(), QStringLiteral("Please select one item!"));
    // A full list takes no 65th address.
    for (int i = 2; i < 64; ++i) {
        edit->setText(QStringLiteral("198.51.100.%1").arg(i));
        add->click();
    }
    QCOMPARE(table->model()->rowCount(), 64);
    edit->setText(QStringLiteral("203.0.113.1"));
    add->click();
    QCOMPARE(toastText(), QStringLiteral("The number of IP addresses cannot be more than 64"));
    QCOMPARE(table->model()->rowCount(), 64);
    // Ticked rows go; the save sends the lists as the page holds them.
    auto *model = qobject_cast<QStandardItemModel *>(table->model());
    model->item(0, 0)->setCheckState(Qt::Checked);
    model->item(1, 0)->setCheckState(Qt::Checked);
    del->click();
    QCOMPARE(model->rowCount(), 62);
    const QByteArray sent = saved(page, [net] { net->onApply(); });
    const auto *s = reinterpret_cast<const PYX_NetIPFiliterInfo *>(sent.constData());
    QCOMPARE(s->bannedList[0], word("198.51.100.2"));
    QCOMPARE(s->bannedList[62], 0u);
    QCOMPARE(s->trustList[0], word("192.0.2.77"));
    settle(500);
}

void TestNetworkPages::entryListsKeepTheEditsOfEveryType()
{
    CNetworkConfig *net = netDvr(allBytes());
    // The library's ARSP record names two types among "None" slots, one with a server name.
    CConfigPageBase *page = showTab(net, QStringLiteral("ARSP"));
    // Only two slots carry a type; item data is the slot number, so item 1 is slot 3 ("IPServer").
    auto *types = page->findChild<QComboBox *>(QStringLiteral("comboBoxDDNSType"));
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(1), QStringLiteral("IPServer"));
    QCOMPARE(types->itemData(1).toInt(), 3);
    auto *port = page->findChild<QLineEdit *>(QStringLiteral("lineEditHostPort"));
    auto *ip = page->findChild<CMyIpAddrEdit *>(QStringLiteral("lineEditHostIP"));
    QCOMPARE(ip->text(), QStringLiteral("192.0.2.201"));
    // The port is typed while item 0 is shown and again after switching to slot 3; the save keeps
    // both edits in their own entries, 2001 in slot 1 and 2003 in slot 3, and slot 3's server name
    // and type name come back unchanged.
    port->setText(QStringLiteral("2001"));
    types->setCurrentIndex(1);
    QCOMPARE(ip->text(), QStringLiteral("...")); // a server name is no dotted address
    port->setText(QStringLiteral("2003"));
    const QByteArray sent = saved(page, [net] { net->onApply(); });
    const auto *a = reinterpret_cast<const PYX_NetARSPInfo *>(sent.constData());
    QCOMPARE(a->entries[1].port, 2001);
    QCOMPARE(a->entries[3].port, 2003);
    QCOMPARE(QByteArray(a->entries[3].serverAddress), QByteArray("arsp.zul.example"));
    QCOMPARE(QByteArray(a->entries[3].typeName), QByteArray("NanRui"));
    settle(500);
}

void TestNetworkPages::p2pUidPageShowsAndKeepsItsRecord()
{
    // The TUTK page has no tab, so it is handed the bound device directly and shown by itself.
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // No tab holds the page: a harness shows it as its owner would.
    CNetTutkConfig page;
    screen->boundDevice()->handTo(&page);
    PYXSim_JournalClear();
    page.show();
    settle(300);
    QCOMPARE(journalCalls("GetDeviceConfig").size(), 1);
    // The show makes one read with id 35, 392 bytes and channel -1.
    QVERIFY(journalCalls("GetDeviceConfig").first().contains(QStringLiteral(", 35, ptr, 392, -1)")));
    auto *uid = page.findChild<QLineEdit *>(QStringLiteral("lineEditTUTKUUID"));
    // The UID is shown in a disabled edit with the enable box hidden; a save sends the record
    // exactly as read.
    QCOMPARE(uid->text(), QStringLiteral("P2P5A1D000000000010"));
    QVERIFY(!uid->isEnabled());
    QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"))->isHidden());
    const QByteArray read(page.record(), page.recordSize());
    const QByteArray sent = saved(&page, [&page] { page.onSaveConfig(); });
    QCOMPARE(sent, read);
    settle(500);
}

QTEST_MAIN(TestNetworkPages)
#include "tst_networkpages.moc"

// The alarm centre's server address reads as the device sent it and as the operator types it,
// without an input mask's blanks inside it ("192.0  .2  .202").
void TestNetworkPages::alarmCentreShowsItsAddressAsTyped()
{
    using R = PYX_NetAlarmCenterInfo;
    using E = PYX_NetAlarmCenterEntry;
    // Entry 1's server address is replaced by a dotted address filling the field's full width
    // before the reply is scripted.
    CNetworkConfig *net = netDvr(allBytes());
    QByteArray record = servedRecord(ConfigAlarmCenter);
    NetPagesFixture::putText(record, int(offsetof(R, entries) + sizeof(E) + offsetof(E, serverAddress)),
                             int(sizeof(E::serverAddress)), "192.0.2.202");
    PYXSim_ScriptReply("GetDeviceConfig", ConfigAlarmCenter, 1, record.constData(), int(record.size()), 1);
    CConfigPageBase *page = showTab(net, QStringLiteral("Alarm Center"));
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    auto *type = page->findChild<QComboBox *>(QStringLiteral("comboBoxProtoType"));
    auto *server = page->findChild<QLineEdit *>(QStringLiteral("lineEditServerName"));
    QVERIFY(type && server);
    type->setCurrentIndex(type->findText(QStringLiteral("Zentrale")));
    QCOMPARE(server->displayText(), QStringLiteral("192.0.2.202"));
    // FormCheck lists any line edit whose shown text departs from what it holds; none may be
    // listed after the read.
    QVERIFY2(FormCheck::lineEdits(page, QStringLiteral("read")).isEmpty(),
             qPrintable(FormCheck::lineEdits(page, QStringLiteral("read")).join(QLatin1Char('\n'))));

    // The edit is enabled and emptied so the address can be typed key by key; both the text and
    // the shown text must equal the typed address.
    server->setEnabled(true);
    server->clear();
    server->setFocus();
    QTest::keyClicks(server, QStringLiteral("192.0.2.202"));
    QCOMPARE(server->text(), QStringLiteral("192.0.2.202"));
    QCOMPARE(server->displayText(), QStringLiteral("192.0.2.202"));
}
