// Network configuration records (ids 2 to 35 and 188): fixed byte layouts, checked
// at compile time against the sizes of their ids.
#ifndef PYXNETRECORDS_H
#define PYXNETRECORDS_H

#include "PYXConfigIds.h"
#include "PYXRecordChecks.h"
#include "PYXResults.h"

// Answers of the DDNS service to an apply (id 10), besides those of PYXResults.h.
namespace PYXResult {
// Equal to PYXResult::Offline (-3) in PYXResults.h, so a -3 result means "connecting" only when it
// answers an id 10 apply.
inline constexpr int DdnsConnecting = -3;
inline constexpr int DdnsRemoved = -601;
inline constexpr int DdnsNoRecord = -701;
inline constexpr int DdnsFlood = -803;
// The CreateFailed constants differ only in value (-902, -904, -905, -906, -911), so code that
// checks for a failed create must list every one.
inline constexpr int DdnsCreateFailed902 = -902;
inline constexpr int DdnsNotAllowed = -903;
inline constexpr int DdnsCreateFailed904 = -904;
inline constexpr int DdnsCreateFailed905 = -905;
inline constexpr int DdnsCreateFailed906 = -906;
inline constexpr int DdnsReplaced = -909;
inline constexpr int DdnsCreateFailed911 = -911;
inline constexpr int DdnsServerDown = -912;
} // namespace PYXResult

// Ids 2 (TCP/IP) and 12 (RTSP): the network-common record. Addresses in network order.
struct PYX_NetCommonInfo
{
    // The six flags plus reserved6[66] fill bytes 0 to 71, so ipAddress lands on 72, a 4-byte
    // boundary, and the compiler adds no padding.
    uint8_t dhcpAvailable;
    uint8_t adapAvailable;
    uint8_t reserved2;
    uint8_t onvifPortAvailable;
    uint8_t reserved4;
    uint8_t onvifProtectAvailable;
    uint8_t reserved6[66];
    uint32_t ipAddress;
    uint32_t subnetMask;
    uint32_t gateway;
    int32_t httpPort;
    int32_t tcpPort;
    uint8_t reserved92[20];
    // reserved92[20] bridges from the end of tcpPort at 92 to 112, which keeps transferPolicy
    // aligned.
    int32_t transferPolicy;
    uint8_t highSpeedDownload;
    // highSpeedDownload at 116 plus macAddress[35] ends at 152, the checked offset of dhcpEnable;
    // changing either length shifts every later field.
    char macAddress[35];
    uint8_t dhcpEnable;
    uint8_t reserved153[164];
    // 153 + 164 reserved bytes put adapEnable at 317; reserved318[2] then pads to 320 so
    // primaryDns is aligned.
    uint8_t adapEnable;
    uint8_t reserved318[2];
    uint32_t primaryDns;
    uint32_t secondaryDns;
    uint8_t reserved328[224];
    // secondaryDns ends at 328, and with reserved328[224] onvifPort sits at 552.
    int32_t onvifPort;
    uint8_t reserved556[2052];
    // 556 + 2052 = 2608 for rtspEnable; rtspPort follows at 2609 + 71 = 2680.
    uint8_t rtspEnable;
    uint8_t reserved2609[71];
    int32_t rtspPort;
    uint8_t reserved2684[336];
    // 2684 + 336 = 3020; the last three reserved bytes bring the total to the checked 3024.
    uint8_t onvifProtectEnable;
    uint8_t reserved3021[3];
};
PYX_CHECK_SIZE(PYX_NetCommonInfo, 3024);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, ipAddress, 72);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, transferPolicy, 112);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, macAddress, 117);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, dhcpEnable, 152);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, adapEnable, 317);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, primaryDns, 320);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, onvifPort, 552);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, rtspEnable, 2608);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, rtspPort, 2680);
PYX_CHECK_OFFSET(PYX_NetCommonInfo, onvifProtectEnable, 3020);
// Ids 2 and 12 share this struct, so both sizes in PYXConfig must equal it; resizing it for one id
// breaks the other id's check.
static_assert(PYXConfig::sizeOf(PYXConfig::NetTcpIp) == sizeof(PYX_NetCommonInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::NetRtsp) == sizeof(PYX_NetCommonInfo));

// Id 34: IPv6 address, gateway and prefix length.
struct PYX_NetIPv6Info
{
    // The 33 reserved bytes put ipv6Address at 33 and ipv6Gateway at 97; char arrays need no
    // alignment.
    uint8_t reserved0[33];
    char ipv6Address[64];
    char ipv6Gateway[64];
    // 161 + 3 = 164 aligns prefixLength. The explicit bytes keep the size check exact.
    uint8_t reserved161[3];
    int32_t prefixLength;
};
PYX_CHECK_SIZE(PYX_NetIPv6Info, 168);
PYX_CHECK_OFFSET(PYX_NetIPv6Info, ipv6Gateway, 97);
PYX_CHECK_OFFSET(PYX_NetIPv6Info, prefixLength, 164);
static_assert(PYXConfig::sizeOf(PYXConfig::NetIpv6) == sizeof(PYX_NetIPv6Info));

// Id 20: UPnP switch and the ports the router mapped.
struct PYX_NetUPnPInfo
{
    // enable, portsValid and two reserved bytes make 4, so the three ports sit at 4, 8 and 12, for
    // the checked 16 bytes.
    uint8_t enable;
    uint8_t portsValid;
    uint8_t reserved2[2];
    int32_t httpPort;
    int32_t tcpPort;
    int32_t mobilePort;
};
PYX_CHECK_SIZE(PYX_NetUPnPInfo, 16);
static_assert(PYXConfig::sizeOf(PYXConfig::NetUpnp) == sizeof(PYX_NetUPnPInfo));

// Id 8 (and 10, the apply): DDNS providers, one entry per provider slot, and the status
// block that id 9 fills.
struct PYX_NetDDNSEntry
{
    // enable plus 65 reserved bytes puts domain at 66; reserved130[74] carries it to userName at
    // 204, and password ends at 332.
    uint8_t enable;
    uint8_t reserved1[65];
    char domain[64];
    uint8_t reserved130[74];
    char userName[64];
    char password[64];
    uint8_t reserved332[4];
};
PYX_CHECK_SIZE(PYX_NetDDNSEntry, 336);
PYX_CHECK_OFFSET(PYX_NetDDNSEntry, domain, 66);
PYX_CHECK_OFFSET(PYX_NetDDNSEntry, userName, 204);

// Its size alone matches id 9, so this block can be read by itself or as the tail of the id 8
// record.
struct PYX_NetDDNSStatus
{
    char statusText[32];
    int32_t connected;
    uint8_t reserved36[8];
};
PYX_CHECK_SIZE(PYX_NetDDNSStatus, 44);
static_assert(PYXConfig::sizeOf(PYXConfig::NetDdnsStatus) == sizeof(PYX_NetDDNSStatus));

struct PYX_NetDDNSInfo
{
    // 4 bytes of count plus 5 names of 64 bytes give 324, the checked start of entries.
    int32_t providerCount;
    char providerNames[5][64];
    PYX_NetDDNSEntry entries[5];
    // 324 + 5 × 336 = 2004, where status begins; 2004 + 44 = 2048 for the whole record.
    PYX_NetDDNSStatus status;
};
PYX_CHECK_SIZE(PYX_NetDDNSInfo, 2048);
PYX_CHECK_OFFSET(PYX_NetDDNSInfo, entries, 324);
PYX_CHECK_OFFSET(PYX_NetDDNSInfo, status, 2004);
static_assert(PYXConfig::sizeOf(PYXConfig::NetDdns) == sizeof(PYX_NetDDNSInfo));

// Ids 5 (e-mail) and 6 (its test).
struct PYX_NetEmailInfo
{
    // enable with 3 reserved bytes puts serverAddress at 4. reserved68[4] then puts port at 72,
    // userName at 76 and password at 140.
    uint8_t enable;
    uint8_t reserved1[3];
    char serverAddress[64];
    uint8_t reserved68[4];
    int32_t port;
    char userName[64];
    char password[64];
    uint8_t reserved204[4];
    // sslMode at 208 is a single byte, so sender starts at 209, recipient at 273 and subject at
    // 593; reserved657[59] pads to 716.
    int8_t sslMode;
    char sender[64];
    char recipient[320];
    char subject[64];
    uint8_t reserved657[59];
};
PYX_CHECK_SIZE(PYX_NetEmailInfo, 716);
PYX_CHECK_OFFSET(PYX_NetEmailInfo, sslMode, 208);
PYX_CHECK_OFFSET(PYX_NetEmailInfo, recipient, 273);
PYX_CHECK_OFFSET(PYX_NetEmailInfo, subject, 593);
static_assert(PYXConfig::sizeOf(PYXConfig::NetEmail) == sizeof(PYX_NetEmailInfo));

// Id 7: the FTP server the device uploads to.
struct PYX_NetFTPInfo
{
    // The first 204 bytes match the e-mail record: serverAddress at 4, port at 72, userName at 76,
    // password at 140.
    uint8_t enable;
    uint8_t reserved1[3];
    char serverAddress[64];
    uint8_t reserved68[4];
    int32_t port;
    char userName[64];
    char password[64];
    uint8_t anonymous;
    // anonymous at 204 plus three reserved bytes puts remotePath at 208; 208 + 260 = 468 for
    // maxFileLength, 472 in all.
    uint8_t reserved205[3];
    char remotePath[260];
    int32_t maxFileLength;
};
PYX_CHECK_SIZE(PYX_NetFTPInfo, 472);
PYX_CHECK_OFFSET(PYX_NetFTPInfo, remotePath, 208);
PYX_CHECK_OFFSET(PYX_NetFTPInfo, maxFileLength, 468);
static_assert(PYXConfig::sizeOf(PYXConfig::NetFtp) == sizeof(PYX_NetFTPInfo));

// Id 11: PPPoE dial-up.
struct PYX_NetPPOEInfo
{
    // 1 + 75 reserved bytes put userName at 76. password ends at 204, and four reserved bytes
    // align ipAddress at 208.
    uint8_t enable;
    uint8_t reserved1[75];
    char userName[64];
    char password[64];
    uint8_t reserved204[4];
    uint32_t ipAddress;
};
PYX_CHECK_SIZE(PYX_NetPPOEInfo, 212);
PYX_CHECK_OFFSET(PYX_NetPPOEInfo, userName, 76);
static_assert(PYXConfig::sizeOf(PYXConfig::NetPppoe) == sizeof(PYX_NetPPOEInfo));

// Id 21: the wireless client settings.
struct PYX_NetWifiInfo
{
    // dhcpAvailable plus 66 reserved bytes puts dhcpEnable at 67; reserved68[100] brings enable to
    // 168.
    uint8_t dhcpAvailable;
    uint8_t reserved1[66];
    uint8_t dhcpEnable;
    uint8_t reserved68[100];
    uint8_t enable;
    char ssid[36];
    // ssid spans 169 to 205, and these three bytes realign apOption to 208; the three strings then
    // reach keyType at 308, and key runs from 312 to 440.
    uint8_t reserved205[3];
    int32_t apOption;
    char apOptionText[32];
    char encrypType[32];
    char authMode[32];
    int32_t keyType;
    char key[128];
    uint32_t ipAddress;
    uint32_t subnetMask;
    uint32_t gateway;
};
PYX_CHECK_SIZE(PYX_NetWifiInfo, 452);
PYX_CHECK_OFFSET(PYX_NetWifiInfo, enable, 168);
PYX_CHECK_OFFSET(PYX_NetWifiInfo, apOption, 208);
PYX_CHECK_OFFSET(PYX_NetWifiInfo, keyType, 308);
PYX_CHECK_OFFSET(PYX_NetWifiInfo, ipAddress, 440);
static_assert(PYXConfig::sizeOf(PYXConfig::NetWifi) == sizeof(PYX_NetWifiInfo));

// Id 13: the black and white lists of IPv4 addresses (network order, 0 = empty slot).
struct PYX_NetIPFiliterInfo
{
    // enable padded to 4 bytes, then two 64-slot tables: 4 + 256 + 256 = 516.
    uint8_t enable;
    uint8_t reserved1[3];
    uint32_t bannedList[64];
    uint32_t trustList[64];
};
PYX_CHECK_SIZE(PYX_NetIPFiliterInfo, 516);
static_assert(PYXConfig::sizeOf(PYXConfig::NetIpFilter) == sizeof(PYX_NetIPFiliterInfo));

// Id 18: the mobile data connection.
struct PYX_Net3GInfo
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t wirelessType;
    char wirelessAP[64];
    char dialNum[64];
    char userName[64];
    char password[64];
    // The four 64-byte strings run from 8 to 264, so ipAddress sits at 264 and 196 reserved bytes
    // end at 464.
    uint32_t ipAddress;
    uint8_t reserved268[196];
};
PYX_CHECK_SIZE(PYX_Net3GInfo, 464);
PYX_CHECK_OFFSET(PYX_Net3GInfo, ipAddress, 264);
static_assert(PYXConfig::sizeOf(PYXConfig::Net3G) == sizeof(PYX_Net3GInfo));

// Id 31: access to a local SDK platform.
struct PYX_NetLocalSDKPlatformInfo
{
    int32_t enable;
    int32_t isp;
    char netService[32];
    char id[32];
    char userName[32];
    char password[32];
    // Two int32 fields, then four 32-byte strings, give 8 + 128 = 136 for ipAddress; port ends the
    // 144-byte record.
    uint32_t ipAddress;
    int32_t port;
};
PYX_CHECK_SIZE(PYX_NetLocalSDKPlatformInfo, 144);
PYX_CHECK_OFFSET(PYX_NetLocalSDKPlatformInfo, ipAddress, 136);
static_assert(PYXConfig::sizeOf(PYXConfig::NetLocalSdk) == sizeof(PYX_NetLocalSDKPlatformInfo));

// Id 28: registration with a domain server.
struct PYX_NetDomainServerInfo
{
    uint8_t enable;
    // Seven reserved bytes put serverName at 8, ending at the checked serverPort offset 72;
    // reserved204[24] pads to 228.
    uint8_t reserved1[7];
    char serverName[64];
    int32_t serverPort;
    char userName[64];
    char password[64];
    uint8_t reserved204[24];
};
PYX_CHECK_SIZE(PYX_NetDomainServerInfo, 228);
PYX_CHECK_OFFSET(PYX_NetDomainServerInfo, serverPort, 72);
static_assert(PYXConfig::sizeOf(PYXConfig::NetDomainServer) == sizeof(PYX_NetDomainServerInfo));

// Id 29: the main and the extra server of the God Eye platform.
struct PYX_NetGodEyeInfo
{
    uint8_t enable;
    char mainAddress[64];
    // mainAddress runs from byte 1 to 65; these three bytes align mainPort at 68, and extraAddress
    // spans 72 to 136, just before extraPort.
    uint8_t reserved65[3];
    int32_t mainPort;
    char extraAddress[64];
    int32_t extraPort;
};
PYX_CHECK_SIZE(PYX_NetGodEyeInfo, 140);
PYX_CHECK_OFFSET(PYX_NetGodEyeInfo, mainPort, 68);
PYX_CHECK_OFFSET(PYX_NetGodEyeInfo, extraPort, 136);
static_assert(PYXConfig::sizeOf(PYXConfig::NetGodEye) == sizeof(PYX_NetGodEyeInfo));

// Id 30: the network keyboard, with the protocol names the device offers.
struct PYX_NetKeyBoardInfo
{
    uint8_t enable;
    // enable and transferProtocol[7] fill 8 bytes, which aligns port at 8 and protocol at 12.
    char transferProtocol[7];
    int32_t port;
    char protocol[32];
    int32_t address;
    // address at 44 and this count at 48 come before the first 32 × 32 table at 52; protocolCount
    // follows at 1076 and protocols at 1080, ending at 2104.
    int32_t transferProtocolCount;
    char transferProtocols[32][32];
    int32_t protocolCount;
    char protocols[32][32];
};
PYX_CHECK_SIZE(PYX_NetKeyBoardInfo, 2104);
PYX_CHECK_OFFSET(PYX_NetKeyBoardInfo, protocol, 12);
PYX_CHECK_OFFSET(PYX_NetKeyBoardInfo, transferProtocols, 52);
PYX_CHECK_OFFSET(PYX_NetKeyBoardInfo, protocols, 1080);
static_assert(PYXConfig::sizeOf(PYXConfig::NetKeyboard) == sizeof(PYX_NetKeyBoardInfo));

// Id 3: the DAS server.
struct PYX_NetDASInfo
{
    uint8_t enable;
    char serverAddress[64];
    // serverAddress spans 1 to 65, and these bytes align port at 68; the three 64-byte strings
    // then end at 264.
    uint8_t reserved65[3];
    int32_t port;
    char userName[64];
    char password[64];
    char serialNumber[64];
};
PYX_CHECK_SIZE(PYX_NetDASInfo, 264);
PYX_CHECK_OFFSET(PYX_NetDASInfo, port, 68);
static_assert(PYXConfig::sizeOf(PYXConfig::NetDas) == sizeof(PYX_NetDASInfo));

// Id 4: the cloud service switch and MTU.
struct PYX_NetCloudInfo
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t mtu;
    uint8_t reserved8[76];
};
PYX_CHECK_SIZE(PYX_NetCloudInfo, 84);
static_assert(PYXConfig::sizeOf(PYXConfig::NetCloud) == sizeof(PYX_NetCloudInfo));

// Id 35: the device's P2P UID.
struct PYX_NetTutkInfo
{
    // A 4-byte enable, where most records here use one byte; with 68 reserved bytes, uid spans 72
    // to 392.
    int32_t enable;
    uint8_t reserved4[68];
    char uid[320];
};
PYX_CHECK_SIZE(PYX_NetTutkInfo, 392);
static_assert(PYXConfig::sizeOf(PYXConfig::P2pUid) == sizeof(PYX_NetTutkInfo));

// Id 33: the VPN client, its server by name and port or by address.
struct PYX_NetVPNInfo
{
    uint8_t useServerName;
    uint8_t reserved1[3];
    uint8_t enable;
    uint8_t reserved5[3];
    // Two single-byte flags, each padded to 4, put address at 8, userName at 12 and password at
    // 76.
    uint32_t address;
    char userName[64];
    char password[64];
    // serverIP at 140 and serverName (144 to 208) both have fixed space; port at 208 closes the
    // record.
    uint32_t serverIP;
    char serverName[64];
    int32_t port;
};
PYX_CHECK_SIZE(PYX_NetVPNInfo, 212);
PYX_CHECK_OFFSET(PYX_NetVPNInfo, serverIP, 140);
PYX_CHECK_OFFSET(PYX_NetVPNInfo, port, 208);
static_assert(PYXConfig::sizeOf(PYXConfig::NetVpn) == sizeof(PYX_NetVPNInfo));

// Id 16: time synchronisation. The time-zone field also keeps the server choice
// (13 named server, 14 picked by the device).
struct PYX_NetNTPInfo
{
    uint8_t enable;
    uint8_t reserved1[3];
    // The 68-byte serverAddress ends at 72, where port sits; reserved76[132] reaches
    // updateInterval at 208.
    char serverAddress[68];
    int32_t port;
    uint8_t reserved76[132];
    int32_t updateInterval;
    int32_t timeZone;
};
PYX_CHECK_SIZE(PYX_NetNTPInfo, 216);
PYX_CHECK_OFFSET(PYX_NetNTPInfo, updateInterval, 208);
static_assert(PYXConfig::sizeOf(PYXConfig::NetNtp) == sizeof(PYX_NetNTPInfo));

// Id 17: five ARSP server entries, one per server type the device names.
struct PYX_NetARSPEntry
{
    uint8_t enable;
    // enable plus the 67-byte typeName fill 68 bytes, which aligns updateInterval; reserved72[64]
    // then puts serverAddress at 136.
    char typeName[67];
    int32_t updateInterval;
    uint8_t reserved72[64];
    char serverAddress[68];
    int32_t port;
    // port sits at 204; userName spans 208 to 272, and the 72-byte password closes the 344-byte
    // entry.
    char userName[64];
    char password[72];
};
PYX_CHECK_SIZE(PYX_NetARSPEntry, 344);
PYX_CHECK_OFFSET(PYX_NetARSPEntry, serverAddress, 136);
PYX_CHECK_OFFSET(PYX_NetARSPEntry, userName, 208);
struct PYX_NetARSPInfo
{
    // Five entries back to back with no header: 5 × 344 = 1720.
    PYX_NetARSPEntry entries[5];
};
PYX_CHECK_SIZE(PYX_NetARSPInfo, 1720);
static_assert(PYXConfig::sizeOf(PYXConfig::NetArsp) == sizeof(PYX_NetARSPInfo));

// Id 23: five alarm-centre entries, one per protocol the device names.
struct PYX_NetAlarmCenterEntry
{
    uint8_t enable;
    char typeName[67];
    // Here serverAddress follows typeName directly at 68, so port lands at 136.
    char serverAddress[68];
    int32_t port;
    uint8_t reserved140[132];
    // 140 + 132 reserved bytes = 272 for the two report flags; two more bytes round the entry to
    // 276, and five entries make 1380.
    uint8_t alarmReport;
    uint8_t logReport;
    uint8_t reserved274[2];
};
PYX_CHECK_SIZE(PYX_NetAlarmCenterEntry, 276);
PYX_CHECK_OFFSET(PYX_NetAlarmCenterEntry, port, 136);
PYX_CHECK_OFFSET(PYX_NetAlarmCenterEntry, alarmReport, 272);
struct PYX_NetAlarmCenterInfo
{
    PYX_NetAlarmCenterEntry entries[5];
};
PYX_CHECK_SIZE(PYX_NetAlarmCenterInfo, 1380);
static_assert(PYXConfig::sizeOf(PYXConfig::NetAlarmCentre) == sizeof(PYX_NetAlarmCenterInfo));

// Id 26: phone reports.
struct PYX_NetPhoneInfo
{
    uint8_t enable;
    char phoneNumber1[16];
    char phoneNumber2[16];
    char phoneNumber3[16];
    // The three 16-byte numbers after enable end at 49, and these bytes align sendTimes at 52.
    uint8_t reserved49[3];
    int32_t sendTimes;
};
PYX_CHECK_SIZE(PYX_NetPhoneInfo, 56);
static_assert(PYXConfig::sizeOf(PYXConfig::NetPhoneAlarm) == sizeof(PYX_NetPhoneInfo));

// Id 27: multimedia messages.
struct PYX_NetPhoneMultiMediaMsgInfo
{
    uint8_t enable;
    char phoneNumber1[16];
    char phoneNumber2[16];
    char phoneNumber3[16];
    // The 43-byte gatewayDomain spans 49 to 92, so gatewayPort is aligned with no reserved bytes;
    // mmscDomain spans 96 to 136.
    char gatewayDomain[43];
    int32_t gatewayPort;
    char mmscDomain[40];
    int32_t mmscPort;
};
PYX_CHECK_SIZE(PYX_NetPhoneMultiMediaMsgInfo, 140);
PYX_CHECK_OFFSET(PYX_NetPhoneMultiMediaMsgInfo, gatewayPort, 92);
PYX_CHECK_OFFSET(PYX_NetPhoneMultiMediaMsgInfo, mmscPort, 136);
static_assert(PYXConfig::sizeOf(PYXConfig::NetMms) == sizeof(PYX_NetPhoneMultiMediaMsgInfo));

// Id 24: the PMS service; id 25 clears the phone information (4 zero bytes).
struct PYX_NetPMSInfo
{
    uint8_t reserved0[4];
    // enable sits at 4 and serverAddress spans 5 to 72, where port sits; boxId takes 76 to 228.
    uint8_t enable;
    char serverAddress[67];
    int32_t port;
    char boxId[152];
    int32_t maxSub;
};
PYX_CHECK_SIZE(PYX_NetPMSInfo, 232);
PYX_CHECK_OFFSET(PYX_NetPMSInfo, port, 72);
PYX_CHECK_OFFSET(PYX_NetPMSInfo, maxSub, 228);
static_assert(PYXConfig::sizeOf(PYXConfig::NetPms) == sizeof(PYX_NetPMSInfo));

// Id 19: the service for mobile clients.
struct PYX_NetMobileInfo
{
    uint8_t enable;
    uint8_t reserved1[71];
    // enable plus 71 reserved bytes put port at 72; 76 + 132 = 208.
    int32_t port;
    uint8_t reserved76[132];
};
PYX_CHECK_SIZE(PYX_NetMobileInfo, 208);
static_assert(PYXConfig::sizeOf(PYXConfig::NetMobileMonitor) == sizeof(PYX_NetMobileInfo));

// Id 188: serial data passed to a server on the network.
struct PYX_NetSerialTransInfo
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t serialType;
    int32_t protocol;
    // serverName spans 12 to 76, after serialType at 4 and protocol at 8; port is at 76 and four
    // reserved bytes end at 84.
    char serverName[64];
    int32_t port;
    uint8_t reserved80[4];
};
PYX_CHECK_SIZE(PYX_NetSerialTransInfo, 84);
static_assert(PYXConfig::sizeOf(PYXConfig::SerialTransfer) == sizeof(PYX_NetSerialTransInfo));

// Id 32: registration with an SPVMN platform, with one identifier and alarm level per
// video channel and per alarm input.
struct PYX_NetSPVMNInfo
{
    uint8_t enable;
    char serverIp[64];
    // serverIp spans 1 to 65, and this single byte aligns the two uint16 ports at 66 and 68.
    uint8_t reserved65;
    uint16_t serverPort;
    uint16_t localPort;
    uint8_t reserved70[64];
    char serverDomain[64];
    char deviceNo[64];
    char registerPassword[64];
    // After 70 + 64 reserved bytes come serverDomain at 134, deviceNo at 198 and registerPassword
    // at 262; these two bytes align heartbeat at 328.
    uint8_t reserved326[2];
    int32_t heartbeat;
    int32_t registerValidity;
    // 64 identifiers of 64 bytes: 336 + 4096 = 4432 for channelAlarmLevels, whose 64 int32 values
    // end at 4688.
    char channelIds[64][64];
    int32_t channelAlarmLevels[64];
    // The alarm tables follow the same layout: 4688 + 4096 = 8784 for alarmLevels, ending at 9040;
    // 24 reserved bytes make 9064.
    char alarmIds[64][64];
    int32_t alarmLevels[64];
    uint8_t reserved9040[24];
};
PYX_CHECK_SIZE(PYX_NetSPVMNInfo, 9064);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, serverPort, 66);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, serverDomain, 134);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, heartbeat, 328);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, channelIds, 336);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, channelAlarmLevels, 4432);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, alarmIds, 4688);
PYX_CHECK_OFFSET(PYX_NetSPVMNInfo, alarmLevels, 8784);
static_assert(PYXConfig::sizeOf(PYXConfig::NetSpvmn) == sizeof(PYX_NetSPVMNInfo));

#endif // PYXNETRECORDS_H
