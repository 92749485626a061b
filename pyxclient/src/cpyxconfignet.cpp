/*
 * Fills fresh network records in place with fixed defaults plus facts from the fleet entry: name,
 * serial, kind, DHCP and ONVIF. fillDefaults picks a helper by id, and the local as returns null
 * unless the block has exactly the struct's size, so a wrong-sized block or unknown id is left
 * untouched. deviceWide tells which ids are stored once per device, and registeredDomain reads
 * back a saved DDNS record.
 */
#include "cpyxconfignet.h"

#include "cpyxfleet.h"
#include "pyxtext.h"

#include <pyxclient/PYXNetRecords.h>

#include <cstring>

namespace pyxnet {

namespace {

template <typename T>
T *as(QByteArray &block)
{
    return block.size() == sizeof(T) ? reinterpret_cast<T *>(block.data()) : nullptr;
}

uint32_t networkOrder(const QByteArray &dotted)
{
    const QList<QByteArray> parts = dotted.split('.');
    if (parts.size() != 4)
        return 0;
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(parts[i].toUInt());
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// The ONVIF flags and port 8899 are set only for entries with ONVIF; otherwise the port stays 0.
// RTSP is always on at port 554.
void netCommon(const FleetEntry &e, PYX_NetCommonInfo &r)
{
    r.dhcpAvailable = e.dhcp ? 1 : 0;
    r.onvifPortAvailable = e.onvif ? 1 : 0;
    r.onvifProtectAvailable = e.onvif ? 1 : 0;
    r.onvifPort = e.onvif ? 8899 : 0;
    r.primaryDns = networkOrder("192.0.2.1");
    r.secondaryDns = networkOrder("192.0.2.2");
    r.rtspEnable = 1;
    r.rtspPort = 554;
    r.highSpeedDownload = 0;
}

void ddns(PYX_NetDDNSInfo &r)
{
    // Three providers and one empty slot.
    r.providerCount = 4;
    // providerCount covers four slots, and slot 1 is left with the zeroed name of the fresh
    // record.
    pyx::copyText(r.providerNames[0], sizeof(r.providerNames[0]), "SimDyn");
    pyx::copyText(r.providerNames[2], sizeof(r.providerNames[2]), "NameRelay");
    pyx::copyText(r.providerNames[3], sizeof(r.providerNames[3]), "HostBeacon");
}

void upnp(PYX_NetUPnPInfo &r)
{
    r.enable = 1;
    r.portsValid = 1;
    r.httpPort = 8080;
    r.tcpPort = 34567;
    r.mobilePort = 34599;
}

// Email stays disabled. The subject is "Alarm from " followed by the device name in UTF-8, so a
// device named Gate gets "Alarm from Gate".
void email(const FleetEntry &e, PYX_NetEmailInfo &r)
{
    r.enable = 0;
    pyx::copyText(r.serverAddress, sizeof(r.serverAddress), "mail.zul.example");
    r.port = 25;
    r.sslMode = 0;
    pyx::copyText(r.sender, sizeof(r.sender), "camera@zul.example");
    pyx::copyText(r.recipient, sizeof(r.recipient), "none");
    pyx::copyText(r.subject, sizeof(r.subject), QByteArray("Alarm from ") + e.name.toUtf8());
}

void ftp(PYX_NetFTPInfo &r)
{
    pyx::copyText(r.serverAddress, sizeof(r.serverAddress), "ftp.zul.example");
    r.port = 21;
    r.anonymous = 1;
    pyx::copyText(r.remotePath, sizeof(r.remotePath), "/upload");
    r.maxFileLength = 128;
}

void ntp(PYX_NetNTPInfo &r)
{
    r.enable = 1;
    pyx::copyText(r.serverAddress, sizeof(r.serverAddress), "192.0.2.123");
    r.port = 123;
    r.updateInterval = 60;
    r.timeZone = 13; // "Custom": the server named above
}

// All five entries get a type name, port 15000 + i (15000..15004) and interval 10; only entries 1
// and 3 get a server address.
void arsp(PYX_NetARSPInfo &r)
{
    const char *types[5] = {"None", "ZulARSP", "None", "NanRui", "None"};
    for (int i = 0; i < 5; ++i) {
        pyx::copyText(r.entries[i].typeName, sizeof(r.entries[i].typeName), types[i]);
        r.entries[i].port = 15000 + i;
        r.entries[i].updateInterval = 10;
    }
    pyx::copyText(r.entries[1].serverAddress, sizeof(r.entries[1].serverAddress), "192.0.2.201");
    pyx::copyText(r.entries[3].serverAddress, sizeof(r.entries[3].serverAddress), "arsp.zul.example");
}

// Ports run from 7200 to 7204. Only entry 1 gets a server address and alarm reporting.
void alarmCenter(PYX_NetAlarmCenterInfo &r)
{
    const char *types[5] = {"NONE", "ZulCentre", "NONE", "SimAlarmNet", "NONE"};
    for (int i = 0; i < 5; ++i) {
        pyx::copyText(r.entries[i].typeName, sizeof(r.entries[i].typeName), types[i]);
        r.entries[i].port = 7200 + i;
    }
    pyx::copyText(r.entries[1].serverAddress, sizeof(r.entries[1].serverAddress), "192.0.2.202");
    r.entries[1].alarmReport = 1;
}

void keyboard(PYX_NetKeyBoardInfo &r)
{
    const char *transfers[] = {"TCP", "UDP"};
    const char *protocols[] = {"NETIP", "PELCO-K", "ZULKB"};
    // The counts match the lists above, and the selected transfer and protocol are the first entry
    // of each list.
    r.transferProtocolCount = 2;
    for (int i = 0; i < 2; ++i)
        pyx::copyText(r.transferProtocols[i], sizeof(r.transferProtocols[i]), transfers[i]);
    r.protocolCount = 3;
    for (int i = 0; i < 3; ++i)
        pyx::copyText(r.protocols[i], sizeof(r.protocols[i]), protocols[i]);
    pyx::copyText(r.transferProtocol, sizeof(r.transferProtocol), "TCP");
    pyx::copyText(r.protocol, sizeof(r.protocol), "NETIP");
    r.port = 8000;
    r.address = 1;
}

void vpn(const FleetEntry &e, PYX_NetVPNInfo &r)
{
    // Recorders name their server; cameras give its address.
    r.useServerName = e.kind == FleetKind::IPC ? 0 : 1;
    // Both the address and the server name are filled for every kind; useServerName only chooses
    // which one applies.
    r.address = networkOrder("192.0.2.250");
    r.serverIP = networkOrder("192.0.2.251");
    pyx::copyText(r.serverName, sizeof(r.serverName), "vpn.zul.example");
    r.port = 1723;
}

void pms(const FleetEntry &e, PYX_NetPMSInfo &r)
{
    pyx::copyText(r.serverAddress, sizeof(r.serverAddress), "pms.zul.example");
    r.port = 80;
    // The box id is "BOX" followed by the serial, so serial A1 gives "BOXA1"; the P2P uid below is
    // built the same way with "P2P".
    pyx::copyText(r.boxId, sizeof(r.boxId), QByteArray("BOX") + e.serial);
    r.maxSub = 4;
}

void tutk(const FleetEntry &e, PYX_NetTutkInfo &r)
{
    r.enable = 1;
    pyx::copyText(r.uid, sizeof(r.uid), QByteArray("P2P") + e.serial);
}

} // namespace

bool deviceWide(int id)
{
    // Depends on the numeric order of the PYXConfig constants: every id from NetTcpIp through
    // P2pUid counts, plus SerialTransfer outside that range.
    return (id >= PYXConfig::NetTcpIp && id <= PYXConfig::P2pUid) || id == PYXConfig::SerialTransfer;
}

void fillDefaults(const FleetEntry &e, int id, QByteArray &record)
{
    switch (id) {
    // Both ids share the PYX_NetCommonInfo layout and get the same defaults.
    case PYXConfig::NetTcpIp:
    case PYXConfig::NetRtsp:
        if (auto *r = as<PYX_NetCommonInfo>(record))
            netCommon(e, *r);
        break;
    case PYXConfig::NetDdns:
        if (auto *r = as<PYX_NetDDNSInfo>(record))
            ddns(*r);
        break;
    case PYXConfig::NetUpnp:
        if (auto *r = as<PYX_NetUPnPInfo>(record))
            upnp(*r);
        break;
    case PYXConfig::NetEmail:
        if (auto *r = as<PYX_NetEmailInfo>(record))
            email(e, *r);
        break;
    case PYXConfig::NetFtp:
        if (auto *r = as<PYX_NetFTPInfo>(record))
            ftp(*r);
        break;
    case PYXConfig::NetNtp:
        if (auto *r = as<PYX_NetNTPInfo>(record))
            ntp(*r);
        break;
    case PYXConfig::NetArsp:
        if (auto *r = as<PYX_NetARSPInfo>(record))
            arsp(*r);
        break;
    case PYXConfig::NetAlarmCentre:
        if (auto *r = as<PYX_NetAlarmCenterInfo>(record))
            alarmCenter(*r);
        break;
    case PYXConfig::NetPms:
        if (auto *r = as<PYX_NetPMSInfo>(record))
            pms(e, *r);
        break;
    case PYXConfig::NetKeyboard:
        if (auto *r = as<PYX_NetKeyBoardInfo>(record))
            keyboard(*r);
        break;
    case PYXConfig::NetVpn:
        if (auto *r = as<PYX_NetVPNInfo>(record))
            vpn(e, *r);
        break;
    case PYXConfig::P2pUid:
        if (auto *r = as<PYX_NetTutkInfo>(record))
            tutk(e, *r);
        break;
    default: break;
    }
}

QByteArray registeredDomain(const QByteArray &data)
{
    // Only a block of exactly the DDNS record's size is read. The first entry with a nonzero
    // enable wins, and later enabled entries are ignored.
    if (data.size() != sizeof(PYX_NetDDNSInfo))
        return QByteArray();
    const auto *r = reinterpret_cast<const PYX_NetDDNSInfo *>(data.constData());
    for (const PYX_NetDDNSEntry &entry : r->entries) {
        if (entry.enable)
            return pyx::fieldText(entry.domain);
    }
    return QByteArray();
}

} // namespace pyxnet
