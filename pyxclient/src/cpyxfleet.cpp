/*
 * Builds the simulated fleet from JSON: a client section, Wi-Fi networks, taken DDNS names and a
 * device list. Each device becomes a FleetEntry through the parse helpers, run in order: identity,
 * address, channels, schedules, abilities. Missing fields fall back to defaults, and each helper
 * stops at the first invalid value with a message naming the device. parse replaces the stored
 * entries, client, Wi-Fi list, taken names and time scale only after the whole document passes, so
 * a failed load keeps the previous fleet. The constructor loads the built-in fleet, and loadFile
 * reads another.
 */
#include "cpyxfleet.h"

#include "pyxtext.h"

#include "platform/cregularfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// The built-in fleet parsed by the constructor. It covers each kind, alarm schedules, PTZ and
// fisheye channels, decoder sources, an entry marked offline and one without LAN access.
const char kDefaultFleet[] = R"json({
  "version": 1,
  "client": {"platform_cap": 1, "vendor_cap": 3, "cloud_server": "cloud.zul.example"},
  "wifi": [
    {"ssid": "SIM-NET-1", "signal": 5, "encryption": "WPA2", "auth": "WPA2-PSK"},
    {"ssid": "SIM-NET-2", "signal": 3, "encryption": "WEP", "auth": "OPEN"},
    {"ssid": "SIM-NET-3", "signal": 1, "encryption": "NONE", "auth": "OPEN"}
  ],
  "ddns_taken": ["taken.zul.example", "zultaken"],
  "devices": [
    {"name": "Lobby DVR", "kind": "DVR", "analog": 8, "digital": 0,
     "ipv4": "192.0.2.10", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "ipv6": "2001:db8::10", "ipv6_prefix": "64", "ipv6_gateway": "2001:db8::1",
     "serial": "5A1D000000000010", "online_version": "2.1.0", "alarm_in": 4, "alarm_out": 2, "ptz_channels": [1],
     "alarms": [{"channel": 0, "kind": 2, "every_s": 600, "duration_s": 20, "offset_s": 600}]},
    {"name": "Yard NVR", "kind": "NVR", "analog": 0, "digital": 16,
     "ipv4": "192.0.2.20", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "ipv6": "2001:db8::20", "ipv6_prefix": "64", "ipv6_gateway": "2001:db8::1",
     "serial": "5A1D000000000020", "password": "sim1234"},
    {"name": "Gate IPC", "kind": "IPC", "analog": 1,
     "ipv4": "192.0.2.31", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "ipv6": "2001:db8::31", "ipv6_prefix": "64", "ipv6_gateway": "2001:db8::1",
     "domain": "gate.zul.example", "serial": "5A1D000000000031", "alarm_in": 1, "alarm_out": 1,
     "ptz_channels": [0],
     "alarms": [{"channel": 0, "kind": 1, "every_s": 900, "duration_s": 30, "offset_s": 900}]},
    {"name": "Hall Fisheye", "kind": "IPC", "analog": 1,
     "ipv4": "192.0.2.32", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "serial": "5A1D000000000032", "fisheye_channels": [0]},
    {"name": "Plate Cam", "kind": "plate", "analog": 1,
     "ipv4": "192.0.2.40", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "serial": "5A1D000000000040", "plate_interval_s": 120},
    {"name": "Wall Decoder", "kind": "decoder", "analog": 0, "digital": 16,
     "ipv4": "192.0.2.50", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "serial": "5A1D000000000050",
     "decoder_sources": [
       {"channel": 0, "source": "Gate IPC", "source_channel": 0},
       {"channel": 1, "source": "Hall Fisheye", "source_channel": 0},
       {"channel": 2, "source": "Lobby DVR", "source_channel": 0},
       {"channel": 3, "source": "Lobby DVR", "source_channel": 1}]},
    {"name": "Light Controller", "kind": "lighting", "analog": 1, "vendor": 8,
     "ipv4": "192.0.2.60", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "serial": "5A1D000000000060"},
    {"name": "Spare NVR", "kind": "NVR", "analog": 0, "digital": 4,
     "ipv4": "192.0.2.70", "mask": "255.255.255.0", "gateway": "192.0.2.1",
     "serial": "5A1D000000000070", "online": false},
    {"name": "Remote Cam", "kind": "IPC", "analog": 1, "lan": false,
     "serial": "5A1D000000000099", "uuid": "SIM-UUID-0099"}
  ]
})json";

struct KindName
{
    const char *text;
    FleetKind kind;
};
// Kind names must match exactly and with the same case, so "dvr" is refused.
const KindName kKinds[] = {
    {"DVR", FleetKind::DVR},         {"NVR", FleetKind::NVR},     {"IPC", FleetKind::IPC},
    {"decoder", FleetKind::Decoder}, {"plate", FleetKind::Plate}, {"lighting", FleetKind::Lighting},
};

// Ability bytes set for every kind, and what each kind adds.
using A = Ability;
// The network list is set for every kind, Lighting included.
const Ability kAbilityNetwork[] = {A::IpFilter,
                                   A::Ddns,
                                   A::Email,
                                   A::Ntp,
                                   A::Pppoe,
                                   A::Arsp,
                                   A::Net3G,
                                   A::Mobile,
                                   A::Upnp,
                                   A::Ftp,
                                   A::Wifi,
                                   A::AlarmCenter,
                                   A::Rtsp,
                                   A::Phone,
                                   A::PhoneMultiMsg,
                                   A::Das,
                                   A::LocalSdkPlatform,
                                   A::GodEye,
                                   A::Cloud,
                                   A::Vpn,
                                   A::KeyBoard,
                                   A::Spvmn,
                                   A::Pms,
                                   A::DomainServer,
                                   A::Ipv6,
                                   A::TransFunction};
const Ability kAbilityOptions[] = {A::SpvmnSip,     A::EmailTls,   A::AutoReboot,  A::CameraParamMode,
                                   A::SnapBreviary, A::AlarmSound, A::AlarmLights, A::SoftPhotoAdjust,
                                   A::H265X,        A::VerifyCode, A::SafeQuestion};
const Ability kAbilityRecorder[] = {A::Snapshot,     A::MotionDetect, A::CameraMasking, A::VideoLoss,
                                    A::AlarmInOut,   A::AlarmInput,   A::VideoAnalyse,  A::IntelligentAnalyse,
                                    A::Ptz,          A::Uart,         A::DigitalEncode, A::DigitalCameraParam,
                                    A::SnapSchedule, A::LogStorage};
const Ability kAbilityCamera[] = {
    A::MotionDetect,       A::CameraMasking, A::VideoLoss, A::AlarmInOut, A::AlarmInput, A::VideoAnalyse,
    A::IntelligentAnalyse, A::BlurDetect,    A::Humanoid,  A::FaceDetect, A::Dome};

bool inDocRange4(const QByteArray &ip)
{
    // An address passes only when it parses as IPv4 and starts with the fixed prefix named in
    // parseAddress's error message.
    return ip.startsWith("192.0.2.") && pyx::isIPv4(ip);
}

bool inDocRange6(const QByteArray &ip)
{
    // The address is compared after normalizing, so other spellings of the same address pass. An
    // address that does not normalize gives an empty string and fails.
    const QByteArray n = pyx::normalizeIPv6(ip);
    return !n.isEmpty() && n.startsWith("2001:db8:");
}

QByteArray text(const QJsonObject &o, const char *key, const QByteArray &def = QByteArray())
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Only JSON strings count: a number under a text key yields def.
    return v.isString() ? v.toString().toUtf8() : def;
}

int number(const QJsonObject &o, const char *key, int def)
{
    // Non-numbers, numeric strings included, give def.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt(def) : def;
}

bool flag(const QJsonObject &o, const char *key, bool def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : def;
}

QList<int> intList(const QJsonObject &o, const char *key)
{
    QList<int> out;
    // Entries that are not numbers become -1, and a missing key gives an empty list.
    for (const QJsonValue &v : o.value(QLatin1String(key)).toArray())
        out.append(v.toInt(-1));
    return out;
}

FleetStream stream(const QJsonObject &o, FleetStream def)
{
    // Pictures are made at these sizes: kept within what a camera sends.
    def.width = qBound(16, number(o, "width", def.width), 7680);
    // Values are bounded, not refused: a width of 10 becomes 16 and an fps of 120 becomes 60.
    def.height = qBound(16, number(o, "height", def.height), 4320);
    def.fps = qBound(1, number(o, "fps", def.fps), 60);
    def.kbps = qBound(1, number(o, "kbps", def.kbps), 1000000);
    return def;
}

bool isHex(const QByteArray &s)
{
    // An empty string passes this check. The length check in parseIdentity rules that case out.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

int FleetEntry::deviceType() const
{
    // IPC, Plate and Lighting all map to 2.
    switch (kind) {
    case FleetKind::DVR: return 0;
    case FleetKind::NVR: return 1;
    case FleetKind::Decoder: return 3;
    default: return 2;
    }
}

CPyxFleet::CPyxFleet()
{
    loadDefault();
}

QByteArray CPyxFleet::defaultJson()
{
    return QByteArray(kDefaultFleet);
}

void CPyxFleet::loadDefault()
{
    QString error;
    parse(defaultJson(), &error);
}

QByteArray CPyxFleet::defaultAbilities(FleetKind kind)
{
    // Starts from PYX_AbilityBytes zeros and sets each listed byte to 1. Lighting gets only the
    // network list. Every other kind adds the options, DVR and NVR add the recorder list, IPC adds
    // the camera list and Plate adds plate detection.
    QByteArray a(PYX_AbilityBytes, '\0');
    auto set = [&](const Ability *list, size_t n) {
        for (size_t i = 0; i < n; ++i)
            a[int(list[i])] = 1;
    };
    set(kAbilityNetwork, std::size(kAbilityNetwork));
    if (kind == FleetKind::Lighting)
        return a;
    set(kAbilityOptions, std::size(kAbilityOptions));
    if (kind == FleetKind::DVR || kind == FleetKind::NVR)
        set(kAbilityRecorder, std::size(kAbilityRecorder));
    if (kind == FleetKind::DVR)
        a[int(Ability::SnapSchedule)] = 0; // a DVR's snapshots follow the week schedule, not timed uploads
    if (kind == FleetKind::IPC)
        set(kAbilityCamera, std::size(kAbilityCamera));
    if (kind == FleetKind::Plate)
        a[int(Ability::PlateDetect)] = 1;
    return a;
}

bool CPyxFleet::loadFile(const QString &path, QString *error)
{
    QFile f;
    // When the file cannot be opened, parse is never called and the current fleet stays.
    if (CRegularFile::open(f, path) != CRegularFile::Result::Ok) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return parse(f.readAll(), error);
}

int CPyxFleet::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name)
            return i;
    return -1;
}

int CPyxFleet::indexOfSerial(const QByteArray &serial) const
{
    // Serials are stored in upper case and the comparison ignores case, so a lower-case query
    // still finds its entry.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].serial.compare(serial, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// The client section: capabilities, administrator password, remote users, update.
bool parseClient(const QJsonObject &c, FleetClient *out, QString *error)
{
    FleetClient client;
    // Keeps the low four bits with bit 0 forced on: 6 gives 7, and 16 gives 1.
    client.platformCap = (number(c, "platform_cap", 1) & 0x0F) | 1;
    client.vendorCap = number(c, "vendor_cap", 3);
    // A missing admin password differs from an empty one: hasAdminPassword is set only when the
    // key holds a string.
    if (c.value(QLatin1String("admin_password")).isString()) {
        client.hasAdminPassword = true;
        client.adminPassword = text(c, "admin_password");
    }
    client.cloudServer = text(c, "cloud_server", client.cloudServer);
    for (const QJsonValue &v : c.value(QLatin1String("remote_users")).toArray()) {
        const QJsonObject u = v.toObject();
        FleetRemoteUser ru;
        ru.type = number(u, "type", 1);
        ru.name = text(u, "name");
        ru.password = text(u, "password");
        // One bad remote user fails the client section and so the whole parse.
        if (ru.type < 1 || ru.type > 3 || ru.name.isEmpty()) {
            *error = QStringLiteral("remote user needs a name and a type 1 to 3");
            return false;
        }
        client.remoteUsers.append(ru);
    }
    const QJsonObject up = c.value(QLatin1String("update")).toObject();
    // Any non-empty update object turns on hasUpdate, even when its fields are missing.
    if (!up.isEmpty()) {
        client.hasUpdate = true;
        client.updateVersion = text(up, "version");
        client.updatePackage = text(up, "package");
        client.updateWhatsNew = text(up, "whats_new");
    }

    *out = client;
    return true;
}

// The Wi-Fi networks a device search finds; three made up when the fleet names none.
bool parseWifi(const QJsonObject &root, QList<FleetWifi> *out, QString *error)
{
    QList<FleetWifi> wifi;
    for (const QJsonValue &v : root.value(QLatin1String("wifi")).toArray()) {
        const QJsonObject w = v.toObject();
        FleetWifi fw;
        fw.ssid = text(w, "ssid");
        fw.signal = qBound(0, number(w, "signal", 3), 5);
        fw.encryption = text(w, "encryption");
        fw.auth = text(w, "auth");
        wifi.append(fw);
    }
    // Only an absent key brings the three made-up networks. An empty array means no networks, and
    // each signal is bounded to 0 to 5.
    if (!root.contains(QLatin1String("wifi"))) {
        for (int i = 1; i <= 3; ++i)
            wifi.append(FleetWifi{"SIM-NET-" + QByteArray::number(i), 3, "WPA2", "WPA2-PSK"});
    }
    if (wifi.size() > 32) {
        *error = QStringLiteral("at most 32 Wi-Fi networks");
        return false;
    }
    *out = wifi;
    return true;
}

// Name, kind and serial of a device, each checked against the devices before it.
bool parseIdentity(const QJsonObject &d, int index, const QSet<QString> &names,
                   const QSet<QByteArray> &serials, FleetEntry &e, QString &where, QString *error)
{
    e.name = d.value(QLatin1String("name")).toString();
    where = e.name.isEmpty() ? QStringLiteral("device %1").arg(index + 1)
                             : QStringLiteral("device \"%1\"").arg(e.name);
    // The limit counts UTF-8 bytes, so a name of 32 two-byte characters is refused.
    if (e.name.isEmpty() || e.name.toUtf8().size() > 63) {
        *error = where + QStringLiteral(": name missing or longer than 63 bytes");
        return false;
    }
    if (names.contains(e.name)) {
        *error = where + QStringLiteral(": name used twice");
        return false;
    }
    e.kindText = text(d, "kind");
    bool kindOk = false;
    for (const KindName &k : kKinds) {
        if (e.kindText == k.text) {
            e.kind = k.kind;
            kindOk = true;
        }
    }
    if (!kindOk) {
        *error = where + QStringLiteral(": unknown kind \"%1\"").arg(QString::fromUtf8(e.kindText));
        return false;
    }
    // The serial is upper-cased before the duplicate check, so serials that differ only in case
    // collide.
    e.serial = text(d, "serial").toUpper();
    if (e.serial.size() != 16 || !isHex(e.serial) || serials.contains(e.serial)) {
        *error = where + QStringLiteral(": serial must be 16 hexadecimal digits, unique");
        return false;
    }
    return true;
}

// Addresses, ports, login and identifiers of a device.
bool parseAddress(const QJsonObject &d, FleetEntry &e, const QString &where, QString *error)
{
    e.ipv4 = text(d, "ipv4");
    // The mask and gateway defaults, and the IPv4 checks, apply only to entries that have an IPv4
    // address.
    e.mask = text(d, "mask", e.ipv4.isEmpty() ? QByteArray() : QByteArray("255.255.255.0"));
    e.gateway = text(d, "gateway", e.ipv4.isEmpty() ? QByteArray() : QByteArray("192.0.2.1"));
    if (!e.ipv4.isEmpty() && (!inDocRange4(e.ipv4) || !pyx::isMask(e.mask) || !pyx::isIPv4(e.gateway))) {
        *error =
            where + QStringLiteral(": IPv4 address must lie in 192.0.2.0/24 with a valid mask and gateway");
        return false;
    }
    e.ipv6 = text(d, "ipv6");
    if (!e.ipv6.isEmpty()) {
        if (!inDocRange6(e.ipv6)) {
            *error = where + QStringLiteral(": IPv6 address must lie in 2001:db8::/32");
            return false;
        }
        // Stored in normalized form once the range check passed.
        e.ipv6 = pyx::normalizeIPv6(e.ipv6);
    }
    e.ipv6Prefix = text(d, "ipv6_prefix", e.ipv6.isEmpty() ? QByteArray() : QByteArray("64"));
    e.ipv6Gateway = text(d, "ipv6_gateway");
    // Lower-cased first, so an upper-case suffix still passes.
    e.domain = text(d, "domain").toLower();
    if (!e.domain.isEmpty() && !e.domain.endsWith(".example")) {
        *error = where + QStringLiteral(": domain must end in .example");
        return false;
    }
    e.port = number(d, "port", 34567);
    e.httpPort = number(d, "http_port", 80);
    if (e.port < 1 || e.port > 65535 || e.httpPort < 1 || e.httpPort > 65535) {
        *error = where + QStringLiteral(": port out of range");
        return false;
    }
    e.user = text(d, "user", "admin");
    e.password = text(d, "password");
    e.mac = text(d, "mac");
    // Without a mac key, the last six serial digits, split into pairs, become the last three
    // octets after a fixed prefix, so each unique serial gives its own address.
    if (e.mac.isEmpty()) {
        const QByteArray tail = e.serial.right(6);
        e.mac = "02:5A:55:" + tail.mid(0, 2) + ':' + tail.mid(2, 2) + ':' + tail.mid(4, 2);
    }
    // The cloud id defaults to the serial.
    e.cloudId = text(d, "cloud_id", e.serial);
    e.uuid = text(d, "uuid");
    e.vendor = number(d, "vendor", 0);
    return true;
}

// Channels, alarm ports, streams, recording and disks of a device.
bool parseChannels(const QJsonObject &d, FleetEntry &e, const QString &where, QString *error)
{
    // ONVIF defaults to on for IPC and NVR. Camera-like kinds default to one analog channel, and
    // the others to none.
    e.onvif = flag(d, "onvif", e.kind == FleetKind::IPC || e.kind == FleetKind::NVR);
    const bool camera =
        e.kind == FleetKind::IPC || e.kind == FleetKind::Plate || e.kind == FleetKind::Lighting;
    e.analog = number(d, "analog", camera ? 1 : 0);
    e.digital = number(d, "digital", 0);
    // Analog 8 with digital 0 passes, while 40 plus 30 is refused although each is within 64.
    if (e.analog < 0 || e.digital < 0 || e.analog > 64 || e.digital > 64 || e.analog + e.digital > 64
        || e.analog + e.digital < 1) {
        *error = where + QStringLiteral(": channel counts must give 1 to 64 channels");
        return false;
    }
    e.alarmIn = qBound(0, number(d, "alarm_in", 0), 64);
    e.alarmOut = qBound(0, number(d, "alarm_out", 0), 64);
    e.online = flag(d, "online", true);
    e.lan = flag(d, "lan", true);
    e.dhcp = flag(d, "dhcp", true);
    e.firmware = text(d, "firmware", "V1.0.0.SIM" + e.kindText);
    const QJsonArray namesArray = d.value(QLatin1String("channel_names")).toArray();
    for (int ch = 0; ch < e.channelCount(); ++ch) {
        const QString n = ch < namesArray.size() ? namesArray[ch].toString() : QString();
        // An unnamed channel gets a two-digit number from 1: channel 0 becomes CAM01 and channel
        // 11 becomes CAM12.
        e.channelNames.append(n.isEmpty() ? QStringLiteral("CAM%1").arg(ch + 1, 2, 10, QLatin1Char('0')) : n);
    }
    e.ptzChannels = intList(d, "ptz_channels");
    e.fisheyeChannels = intList(d, "fisheye_channels");
    const QJsonObject streams = d.value(QLatin1String("streams")).toObject();
    e.mainStream = stream(streams.value(QLatin1String("main")).toObject(), FleetStream{1920, 1080, 25, 4096});
    e.subStream = stream(streams.value(QLatin1String("sub")).toObject(), FleetStream{704, 576, 25, 512});
    // Recording defaults to on except for decoders and lighting. History is bounded to 0 to 366
    // days and packets to 1 to 1440 minutes.
    e.record = flag(d, "record", e.kind != FleetKind::Decoder && e.kind != FleetKind::Lighting);
    e.historyDays = qBound(0, number(d, "history_days", 30), 366);
    e.packetMinutes = qBound(1, number(d, "packet_minutes", 60), 24 * 60);
    for (const QJsonValue &dv : d.value(QLatin1String("disks")).toArray()) {
        const QJsonObject dd = dv.toObject();
        FleetDisk disk;
        disk.totalMB = qMax(0, number(dd, "total_mb", 1048576));
        // Free space defaults to two fifths of the total and cannot exceed it: a total of 1048576
        // MB gives 419430 MB free.
        disk.freeMB = qBound(0, number(dd, "free_mb", int(qint64(disk.totalMB) * 2 / 5)), disk.totalMB);
        e.disks.append(disk);
    }
    // Only an absent disks key adds the default disk, and never for decoders or lighting. An empty
    // array leaves the entry with no disks.
    if (!d.contains(QLatin1String("disks")) && e.kind != FleetKind::Decoder && e.kind != FleetKind::Lighting)
        e.disks.append(FleetDisk{1048576, 1048576 * 2 / 5});
    if (e.disks.size() > 8) {
        *error = where + QStringLiteral(": at most 8 disks");
        return false;
    }
    return true;
}

// Scheduled alarms, decoder sources and the other timed behaviour of a device.
bool parseSchedules(const QJsonObject &d, FleetEntry &e, const QString &where, QString *error)
{
    for (const QJsonValue &av : d.value(QLatin1String("alarms")).toArray()) {
        const QJsonObject a = av.toObject();
        FleetAlarm al;
        al.channel = number(a, "channel", 0);
        al.kind = number(a, "kind", 2);
        al.everyS = number(a, "every_s", 0);
        al.durationS = qMax(0, number(a, "duration_s", 10));
        al.offsetS = qMax(0, number(a, "offset_s", 0));
        // Kind 7 and anything outside 0 to 8 are refused, as is an alarm with no positive period
        // or on a channel the device lacks.
        if (al.everyS < 1 || al.channel < 0 || al.channel >= e.channelCount() || al.kind < 0 || al.kind > 8
            || al.kind == 7) {
            *error = where + QStringLiteral(": alarm needs a channel, a kind 0 to 8 (not 7) and every_s");
            return false;
        }
        e.alarms.append(al);
    }
    for (const QJsonValue &sv : d.value(QLatin1String("decoder_sources")).toArray()) {
        const QJsonObject s = sv.toObject();
        FleetSource src;
        src.channel = number(s, "channel", -1);
        src.source = s.value(QLatin1String("source")).toString();
        src.sourceChannel = number(s, "source_channel", 0);
        // A decoder with no digital channels still accepts source channel 0.
        if (src.channel < 0 || src.channel >= qMax(1, e.digital)) {
            *error = where + QStringLiteral(": decoder source channel out of range");
            return false;
        }
        e.decoderSources.append(src);
    }
    // Negative plate and sub-stream drop intervals become 0.
    e.plateIntervalS = qMax(0, number(d, "plate_interval_s", 0));
    e.subDropEveryS = qMax(0, number(d, "sub_drop_every_s", 0));
    e.onlineVersion = text(d, "online_version");

    return true;
}

// The 200 ability bytes: a list of set bytes, 400 hexadecimal digits, or the kind's defaults.
bool parseAbilities(const QJsonObject &d, FleetEntry &e, const QString &where, QString *error)
{
    const QJsonValue ab = d.value(QLatin1String("abilities"));
    // A list sets only the bytes it names. A string must decode from hex to exactly 200 bytes.
    // Otherwise the kind's defaults apply, with PTZ added for an IPC that names PTZ channels.
    if (ab.isArray()) {
        e.abilities = QByteArray(200, '\0');
        for (const QJsonValue &bv : ab.toArray()) {
            const int b = bv.toInt(-1);
            if (b < 0 || b >= 200) {
                *error = where + QStringLiteral(": ability byte out of range");
                return false;
            }
            e.abilities[b] = 1;
        }
    } else if (ab.isString()) {
        e.abilities = QByteArray::fromHex(ab.toString().toLatin1());
        if (e.abilities.size() != 200) {
            *error = where + QStringLiteral(": abilities must be 400 hexadecimal digits");
            return false;
        }
    } else {
        e.abilities = CPyxFleet::defaultAbilities(e.kind);
        if (e.kind == FleetKind::IPC && !e.ptzChannels.isEmpty())
            e.abilities[int(Ability::Ptz)] = 1;
    }
    return true;
}

} // namespace

bool CPyxFleet::parse(const QByteArray &json, QString *error)
{
    // Checks run in this order: JSON syntax, top-level object, version 1 when given, time scale,
    // client, Wi-Fi, devices, decoder sources.
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not valid JSON at offset %1: %2").arg(pe.offset).arg(pe.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the fleet is not a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    // A missing version is accepted.
    if (root.contains(QLatin1String("version")) && number(root, "version", 0) != 1) {
        *error = QStringLiteral("unsupported fleet version");
        return false;
    }
    // A non-numeric time_scale reads as 1.0, and m_hasTimeScale later records whether the key was
    // given at all.
    const double scale = root.value(QLatin1String("time_scale")).toDouble(1.0);
    if (scale < 0 || scale > 1000) {
        *error = QStringLiteral("time_scale out of range");
        return false;
    }

    FleetClient client;
    if (!parseClient(root.value(QLatin1String("client")).toObject(), &client, error))
        return false;

    QList<FleetWifi> wifi;
    if (!parseWifi(root, &wifi, error))
        return false;
    QList<QByteArray> taken;
    for (const QJsonValue &v : root.value(QLatin1String("ddns_taken")).toArray())
        taken.append(v.toString().toUtf8().toLower());

    const QJsonValue devicesValue = root.value(QLatin1String("devices"));
    if (!devicesValue.isArray()) {
        *error = QStringLiteral("the fleet has no device list");
        return false;
    }
    QList<FleetEntry> entries;
    QSet<QString> names;
    QSet<QByteArray> serials;
    // Each device is checked against the names and serials of the devices before it, which are
    // added only after it passes.
    for (const QJsonValue &v : devicesValue.toArray()) {
        const QJsonObject d = v.toObject();
        FleetEntry e;
        QString where;
        if (!parseIdentity(d, int(entries.size()), names, serials, e, where, error)
            || !parseAddress(d, e, where, error) || !parseChannels(d, e, where, error)
            || !parseSchedules(d, e, where, error) || !parseAbilities(d, e, where, error))
            return false;
        names.insert(e.name);
        serials.insert(e.serial);
        entries.append(e);
    }
    // Decoder sources must name fleet entries.
    for (const FleetEntry &e : entries) {
        // Checked after all entries are read, so a source may name a device listed later in the
        // document.
        for (const FleetSource &s : e.decoderSources) {
            if (!names.contains(s.source)) {
                *error = QStringLiteral("device \"%1\": decoder source \"%2\" is not in the fleet")
                             .arg(e.name, s.source);
                return false;
            }
        }
    }
    // The stored fleet changes only here, once every check has passed.
    m_entries = entries;
    m_timeScale = scale;
    m_hasTimeScale = root.contains(QLatin1String("time_scale"));
    m_client = client;
    m_wifi = wifi;
    m_ddnsTaken = taken;
    return true;
}
