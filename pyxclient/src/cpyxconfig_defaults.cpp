// Fresh records of the configuration ids, built from the fleet: one filler per
// kind of record, chosen through the id table; channel names and decoder status.
#include "cpyxconfig.h"
#include "cpyxconfigalarm.h"
#include "cpyxconfiganalysis.h"
#include "cpyxconfigmedia.h"
#include "cpyxconfignet.h"

#include "cpyxconfigrules.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <pyxclient/PYXMediaRecords.h>
#include <pyxclient/PYXNetRecords.h>
#include <pyxclient/PYXRecords.h>

#include <QDateTime>

#include <iterator>

using namespace pyxconfig;

namespace pyx {
void fillSafeQuestion(QByteArray &r);
} // namespace pyx

namespace {

// Bundles everything a filler may need, so every filler has the one FillFn signature and can sit
// in kFills. It holds references, so it lives only as the temporary that defaultRecord builds for
// a single call.
struct FillArgs
{
    CPyxConfig &config;
    CPyxLibrary &lib;
    PyxDevice &d;
    const FleetEntry &e;
    int channel;
    // Host wall-clock seconds from nowSeconds(), not the device clock from deviceSeconds() that
    // the media defaults and the lighting and sensor records use.
    int64_t now;
    // Lets one filler serve several ids; fillAlarm passes it on to pick the alarm record.
    int id;
};

using FillFn = void (*)(const FillArgs &a, QByteArray &r);

// Offset of the system's local time from UTC at instant t, in minutes. For example, an offset of
// +7200 seconds gives 120.
int localUtcOffsetMinutes(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc() / 60;
}

// Replaces r outright: the fleet's ability bytes are cut or NUL-padded to exactly
// PYX_AbilityBytes. defaultRecord then sizes the result back to the requested length.
void fillAbility(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    r = e.abilities.left(PYX_AbilityBytes).leftJustified(PYX_AbilityBytes, '\0');
}

void fillVersion(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    PyxDevice &d = a.d;
    // Views the zeroed record bytes as the struct. Fields not set below keep the zeros that
    // defaultRecord allocated.
    auto *v = as<PYX_SystemVersionInfo>(r);
    pyx::copyText(v->firmware, sizeof(v->firmware), e.firmware);
    v->analogCount = e.analog;
    v->digitalCount = e.digital;
    v->alarmIn = e.alarmIn;
    v->alarmOut = e.alarmOut;
    // Uptime counts from the entry's boot time, plus one hour. For example, booting 1,000,000 ms
    // ago gives 1000 + 3600 = 4600 seconds.
    v->runSeconds =
        int32_t((a.lib.clock().nowMs() - a.lib.devices().entryState(d.fleetIndex).bootMs) / 1000 + 3600);
    v->buildYear = 2024;
    v->buildMonth = 1;
    v->buildDay = 15;
    v->buildHour = 10;
    pyx::copyText(v->cloudId, sizeof(v->cloudId), e.cloudId);
    v->natStatus = 3;
    pyx::copyText(v->natText, sizeof(v->natText), "P2P");
    // Only loginType 4 gets the module version, model and uuid fields. For other logins these stay
    // zero.
    if (d.info.loginType == 4) {
        v->moduleVersion = 0x1020304;
        v->buildValid = 1;
        pyx::copyText(v->model, sizeof(v->model), e.kindText);
        v->serialValid = 1;
        pyx::copyText(v->uuid, sizeof(v->uuid), e.uuid);
    }
}

void fillNetCommon(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *n = as<PYX_NetCommonInfo>(r);
    n->ipAddress = ipWord(e.ipv4);
    n->subnetMask = ipWord(e.mask);
    n->gateway = ipWord(e.gateway);
    n->httpPort = e.httpPort;
    n->tcpPort = e.port;
    pyx::copyText(n->macAddress, 20, e.mac); // the device fills 20 of the field's bytes
}

void fillWifi(const FillArgs &a, QByteArray &r)
{
    r = a.config.wifiList();
}

void fillIpv6(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *v = as<PYX_NetIPv6Info>(r);
    pyx::copyText(v->ipv6Address, sizeof(v->ipv6Address), e.ipv6);
    pyx::copyText(v->ipv6Gateway, sizeof(v->ipv6Gateway), e.ipv6Gateway);
    // The prefix length is 64 whenever any IPv6 address is set, and 0 when there is none.
    v->prefixLength = e.ipv6.isEmpty() ? 0 : 64;
}

void fillDisks(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *s = as<PYX_StorageInfo>(r);
    s->operations = 1;
    // The clamp to PYX_MaxDisks keeps the loop inside the disks array. Fleet disks beyond that
    // count are not reported.
    s->diskCount = int32_t(qMin<qsizetype>(e.disks.size(), PYX_MaxDisks));
    for (int i = 0; i < s->diskCount; ++i) {
        PYX_DiskInfo &disk = s->disks[i];
        disk.number = i;
        disk.partitionCount = 1;
        // Each disk is reported as a single partition that carries the disk's whole total and free
        // sizes.
        disk.partitions[0].type = 0;
        disk.partitions[0].totalMB = e.disks[i].totalMB;
        disk.partitions[0].freeMB = e.disks[i].freeMB;
    }
}

void fillSysConfig(const FillArgs &a, QByteArray &r)
{
    auto *c = as<PYX_SystemConfigInfo>(r);
    c->timeZoneFlag = 1;
    // The sign is flipped, so zones east of UTC give a negative value. For example, UTC+1 is 60
    // minutes and gives timeZone = -60.
    c->timeZone = -localUtcOffsetMinutes(a.now);
    const char *const languages[] = {"English", "SimpChinese", "German", "Dutch"};
    c->languageCount = 4;
    for (int i = 0; i < 4; ++i)
        pyx::copyText(c->languages[i], sizeof(c->languages[i]), languages[i]);
    c->videoStandardCount = 2;
    pyx::copyText(c->videoStandards[0], sizeof(c->videoStandards[0]), "PAL");
    pyx::copyText(c->videoStandards[1], sizeof(c->videoStandards[1]), "NTSC");
    c->diskFullAction = 1;
    c->standbyMinutes = 10;
    c->dateSeparator = 1;
    // Last Sunday of March 02:00 to last Sunday of October 03:00.
    c->dstBegin = {2026, 3, 5, 0, 2, 0};
    c->dstEnd = {2026, 10, 5, 0, 3, 0};
}

void fillSerial(const FillArgs &, QByteArray &r)
{
    auto *p = as<PYX_PTZConfigInfo>(r);
    const char *const protocols[] = {"NONE", "PELCOD", "PELCOP"};
    p->ptzProtocolCount = 3;
    p->rs485ProtocolCount = 3;
    for (int i = 0; i < 3; ++i) {
        pyx::copyText(p->ptzProtocols[i], 32, protocols[i]);
        pyx::copyText(p->rs485Protocols[i], 32, protocols[i]);
    }
    // Iterates the two 64-entry port arrays through pointers to their first elements, so one body
    // fills both the PTZ and the RS485 ports alike.
    for (PYX_PTZSerialInfo *port : {p->ptz, p->rs485}) {
        for (int ch = 0; ch < 64; ++ch) {
            pyx::copyText(port[ch].protocol, 32, "PELCOD");
            port[ch].address = 1;
            port[ch].dataBits = 8;
            port[ch].stopBits = 1;
            port[ch].baudRate = 9600;
        }
    }
}

void fillUart(const FillArgs &, QByteArray &r)
{
    auto *u = as<PYX_UartConfigInfo>(r);
    const char *const functions[] = {"None", "GPS", "General", "Ranging", "Transparent"};
    u->functionCount = 5;
    for (int i = 0; i < 5; ++i)
        pyx::copyText(u->functions[i], 32, functions[i]);
    pyx::copyText(u->function, 32, "None");
    u->dataBits = 8;
    u->stopBits = 1;
    u->baudRate = 115200;
}

// Recorders: all local, half and half, all network; 1080P locally, 4M over the network.
void fillChannelMode(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *m = as<PYX_ChannelModeInfo>(r);
    // Devices other than DVRs and NVRs get an all-zero record.
    if (e.kind != FleetKind::DVR && e.kind != FleetKind::NVR)
        return;
    // qMax keeps at least one channel, so a recorder listed with no channels still reports modes
    // for 1.
    const int channels = qMax(1, e.analog + e.digital);
    m->playbackInfo = 1;
    m->modeCount = 3;
    // Three modes: all channels local, half local (integer division, so 5 gives 2), and none
    // local. The network count is the remainder. For example, 16 channels give local 16/8/0 and
    // network 0/8/16.
    const int local[] = {channels, channels / 2, 0};
    for (int i = 0; i < 3; ++i) {
        PYX_ChannelModeEntry &mode = m->modes[i];
        mode.counts[35] = uint8_t(local[i]);
        mode.counts[13] = uint8_t(channels - local[i]);
        mode.counts[6] = uint8_t(qMin(channels, 8));
        // Only the first mode follows the channel count, capped at 8; the other two modes are
        // fixed at 4.
        mode.counts[38] = uint8_t(i == 0 ? qMin(channels, 8) : 4);
    }
    // NVRs start in mode 2 (all network) and DVRs in mode 0 (all local).
    m->currentMode = e.kind == FleetKind::NVR ? 2 : 0;
}

void fillDefaults(const FillArgs &, QByteArray &r)
{
    // Only the first three bytes are set to 1; everything after them stays zero.
    r[0] = 1;
    r[1] = 1;
    r[2] = 1;
}

void fillEncode(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *c = as<PYX_EncodeConfigAll>(r);
    c->analogCount = e.analog;
    // Records only whether the device has any digital channel, not how many.
    c->digitalInUse = e.digital > 0 ? 1 : 0;
}

void fillOverlay(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *o = as<PYX_OverlayConfigAll>(r);
    o->analogChannelCount = e.analog;
    o->digitalChannelCount = e.digital;
}

void fillCamera(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    const int channel = a.channel;
    constexpr int kFisheyeCapability = 4;
    // A negative channel asks about the whole device: the flag is set when any fisheye channel is
    // listed. Otherwise it reflects only the given channel.
    as<PYX_CameraParamAll>(r)->capabilities[kFisheyeCapability] =
        (channel >= 0 ? e.isFisheye(channel) : !e.fisheyeChannels.isEmpty()) ? 1 : 0;
}

void fillCounts(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    // Raw offsets: the counts go to bytes 8, 12 and 16, and the first 8 bytes stay zero.
    pyx::putInt(r, 8, e.analog);
    pyx::putInt(r, 12, e.digital);
    pyx::putInt(r, 16, e.alarmOut);
}

void fillAlarm(const FillArgs &a, QByteArray &r)
{
    pyxFillAlarmRecord(a.e, a.id, r);
}

void fillAnalysis(const FillArgs &a, QByteArray &r)
{
    pyxFillAnalysisRecord(a.e, r);
}

void fillDigital(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *c = as<PYX_DigitalChannelConfig>(r);
    c->channelCount = e.digital;
    // Digital channels are numbered after the analog ones, so the first digital channel equals the
    // analog count.
    c->firstChannel = e.analog;
    for (const FleetSource &src : e.decoderSources) {
        // Each decoder source is looked up in the fleet. Sources missing from the fleet, or mapped
        // to a channel outside 0..63, are skipped so the channels index stays in range.
        const int i = a.lib.fleet().indexOf(src.source);
        if (i < 0 || src.channel < 0 || src.channel >= 64)
            continue;
        const FleetEntry &s = a.lib.fleet().entries()[i];
        PYX_DigitalChannelInfo &ch = c->channels[src.channel];
        ch.enabled = 1;
        ch.tourSeconds = 10;
        ch.currentConfig = 1;
        // Only the first of the channel's configs is filled. currentConfig = 1 points at it,
        // because sourceState and decoderSource read currentConfig as 1-based.
        PYX_DigitalNetConfig &n = ch.configs[0];
        pyx::copyText(n.user, sizeof(n.user), s.user);
        pyx::copyText(n.password, sizeof(n.password), s.password);
        // The source is addressed by its IPv4 when set, else by its domain. sourceState and
        // decoderSource match on the same two fields.
        pyx::copyText(n.address, sizeof(n.address), s.ipv4.isEmpty() ? s.domain : s.ipv4);
        n.port = s.port;
        n.remoteChannel = src.sourceChannel;
        pyx::copyText(n.name, sizeof(n.name), s.name);
        n.deviceType = s.kind == FleetKind::DVR ? 1 : s.kind == FleetKind::NVR ? 4 : 0;
    }
    // NVRs enable every digital channel, up to 64, even without a source. Such a channel has an
    // empty address, which sourceState reports as Connected for recorders.
    if (e.kind == FleetKind::NVR) {
        for (int k = 0; k < e.digital && k < 64; ++k)
            c->channels[k].enabled = 1;
    }
}

void fillRemote(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    auto *c = as<PYX_DigRemoteChannelConfig>(r);
    pyx::copyText(c->ident, sizeof(c->ident), e.name);
    c->protocolsEnabled = 1;
    c->macProtocol = 1;
    c->natProtocol = 0;
    c->countedLayout = 1;
    c->netConfigButton = 1;
    c->ipv4 = ipWord(e.ipv4);
    c->mask = ipWord(e.mask);
    c->gateway = ipWord(e.gateway);
}

void fillMaintenance(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    // Raw offsets: firmware text goes at byte 96 (at most 64 bytes), and three build ints go at
    // 160, 164 and 168.
    pyx::putBytes(r, 96, e.firmware, 64);
    pyx::putInt(r, 160, 2024);
    pyx::putInt(r, 164, 1);
    pyx::putInt(r, 168, 15);
    // The online-update fields are filled only when the fleet lists an online version. The version
    // text is kindText + "_V" + version; for example "NVR" and "2.1" give "NVR_V2.1".
    if (!e.onlineVersion.isEmpty()) {
        r[0] = 1;
        r[16] = 1;
        pyx::putInt(r, 192, 1);
        r[196] = 1;
        pyx::putInt(r, 200, 1);
        pyx::putBytes(r, 204, e.kindText + "_V" + e.onlineVersion, 128);
        pyx::putBytes(r, 332, "2025-01-15", 16);
    }
}

void fillDecoder(const FillArgs &a, QByteArray &r)
{
    // Writes straight into r's buffer. fillDecoderStatus clears sizeof(PYX_DecoderStatusBlock)
    // bytes, so r must be at least that long.
    a.config.fillDecoderStatus(a.e, r.data());
}

void fillLogStorage(const FillArgs &, QByteArray &r)
{
    auto *s = as<PYX_LogStorageInfo>(r);
    s->memory = 1;
    s->flash = 1;
}

void fillDdnsStatus(const FillArgs &a, QByteArray &r)
{
    const FleetEntry &e = a.e;
    // The state holds the registered domain (empty: none).
    const QByteArray state = a.config.get(e.serial, -1, CPyxConfig::State, PYXConfig::NetDdnsStatus);
    const bool connected = !state.isEmpty();
    auto *s = as<PYX_NetDDNSStatus>(r);
    // A registered domain is shown as the status text itself; otherwise the text "Disconnected" is
    // used.
    pyx::copyText(s->statusText, sizeof(s->statusText), connected ? state : QByteArray("Disconnected"));
    s->connected = connected ? 1 : 0;
}

void fillQuestions(const FillArgs &, QByteArray &r)
{
    pyx::fillSafeQuestion(r); // cpyxconfigmaintenance.cpp
}

// The filler of each kind of fresh record, in the order of Fill; null leaves zeros.
const FillFn kFills[] = {
    nullptr,          // Zero
    &fillAbility,     // Ability
    &fillVersion,     // Version
    &fillNetCommon,   // NetCommon
    &fillWifi,        // Wifi
    &fillIpv6,        // Ipv6
    &fillDisks,       // Disks
    &fillSysConfig,   // SysConfig
    &fillSerial,      // Serial
    &fillUart,        // Uart
    &fillChannelMode, // ChannelMode
    &fillDefaults,    // Defaults
    &fillEncode,      // Encode
    &fillOverlay,     // Overlay
    &fillCamera,      // Camera
    &fillCounts,      // Counts
    &fillAlarm,       // Alarm
    nullptr,          // Accounts
    &fillDigital,     // Digital
    &fillRemote,      // Remote
    nullptr,          // Search
    &fillMaintenance, // Maintenance
    nullptr,          // Export
    &fillDecoder,     // Decoder
    &fillAnalysis,    // Analysis
    nullptr,          // Lighting
    nullptr,          // Sensor
    &fillLogStorage,  // LogStorage
    nullptr,          // Region
    &fillDdnsStatus,  // DdnsStatus
    nullptr,          // Save
    &fillQuestions,   // SafeQuestion
};
// Ties the table's length to Fill's enumerator count, so adding a kind without a table entry fails
// to compile. The order still has to match by hand.
static_assert(std::size(kFills) == size_t(Fill::Count));

// Device account right keys, in the order devices report them.
QList<QByteArray> rightVocabulary()
{
    // The order here becomes the order of rightKeys and of every group's and user's rights that
    // accounts() copies from it. There are 100 keys in all.
    QList<QByteArray> keys = {"Account",      "AlarmConfig",   "AlarmIO",        "AutoMaintain",   "Backup",
                              "ChannelTitle", "CommConfig",    "CtrlPanel",      "DefaultConfig",  "DelLog",
                              "EncodeConfig", "GeneralConfig", "ModifyLanguage", "ModifyVideoMode"};
    // Produces Monitor_01 through Monitor_32, zero-padded to two digits.
    for (int i = 1; i <= 32; ++i)
        keys.append("Monitor_" + QByteArray::number(i).rightJustified(2, '0'));
    keys += {"NetConfig", "OutputConfig", "PTZControl", "PtzConfig",
             "QueryLog",  "TourConfig",   "Record",     "RecordConfig"};
    // The replay numbers are not ascending: 16 follows 20. The keys are emitted in exactly this
    // order.
    const int replay[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                          18, 19, 20, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int i : replay)
        keys.append("Replay_" + QByteArray::number(i).rightJustified(2, '0'));
    keys += {"ShutDown",       "StorageManager", "SysInfo",        "SysUpgrade",  "Talk_01",
             "VideoConfig",    "IPCCamera",      "DigitalManager", "ColorConfig", "TVadjustConfig",
             "AlarmOutConfig", "Monitor",        "Replay",         "ImExport"};
    return keys;
}

} // namespace

// Prefers the device-wide Overlay state, a 4096-byte block of 64 names of 64 bytes each. If that
// block is absent or another size, or the slot is empty, it falls back to the fleet's names. A
// channel outside both gives an empty name.
QByteArray CPyxConfig::channelName(const FleetEntry &e, int channel) const
{
    const QByteArray names = get(e.serial, -1, State, PYXConfig::Overlay);
    if (names.size() == 4096 && channel >= 0 && channel < 64) {
        // Slot channel starts at 64 * channel; for example, channel 3 reads bytes 192 to 255.
        const QByteArray n = pyx::fieldText(names.constData() + 64 * channel, 64);
        if (!n.isEmpty())
            return n;
    }
    if (channel >= 0 && channel < e.channelNames.size())
        return e.channelNames[channel].toUtf8();
    return {};
}

// Returns 0, 1 or 2, which are the indices into kStates in fillDecoderStatus. A stored
// DigitalChannels record of exact size decides; otherwise the fleet's decoderSources decide.
// digitalChannel is not range-checked here, and its one caller passes 0..63.
int CPyxConfig::sourceState(const FleetEntry &e, int digitalChannel, QByteArray *sourceName) const
{
    enum
    {
        Connected = 0,
        Offline = 1,
        NoConfig = 2
    };
    const QList<FleetEntry> &fleet = m_lib.fleet().entries();
    const bool recorder = e.kind == FleetKind::NVR || e.kind == FleetKind::DVR;
    const QByteArray stored = get(e.serial, -1, Config, PYXConfig::DigitalChannels);
    if (stored.size() == int(sizeof(PYX_DigitalChannelConfig))) {
        const PYX_DigitalChannelInfo &ch = as<PYX_DigitalChannelConfig>(stored)->channels[digitalChannel];
        // currentConfig is 1-based, 1..32; any other value falls back to the first config.
        const int current = ch.currentConfig >= 1 && ch.currentConfig <= 32 ? ch.currentConfig - 1 : 0;
        const QByteArray address = pyx::fieldText(ch.configs[current].address);
        if (!ch.enabled || address.isEmpty())
            return recorder && ch.enabled ? Connected : NoConfig;
        for (const FleetEntry &s : fleet) {
            // The first fleet entry matching by exact IPv4, or by domain against the lowercased
            // address, decides. A domain stored with capitals never matches.
            if ((!s.ipv4.isEmpty() && s.ipv4 == address)
                || (!s.domain.isEmpty() && s.domain == address.toLower())) {
                *sourceName = s.name.toUtf8();
                return s.online ? Connected : Offline;
            }
        }
        // An address that matches no fleet entry is reported as Offline.
        return Offline;
    }
    for (const FleetSource &src : e.decoderSources) {
        if (src.channel != digitalChannel)
            continue;
        const int i = m_lib.fleet().indexOf(src.source);
        // The first source listed for the channel decides, and one missing from the fleet is
        // Offline.
        if (i < 0)
            return Offline;
        *sourceName = src.source.toUtf8();
        return fleet[i].online ? Connected : Offline;
    }
    // When no source serves the channel, recorders report Connected and other devices report
    // NoConfig.
    return recorder ? Connected : NoConfig;
}

// Follows the same two paths as sourceState but succeeds only for an online match. It writes the
// match's serial and remote channel, and leaves the outputs untouched when it returns false.
bool CPyxConfig::decoderSource(const FleetEntry &e, int digitalChannel, QByteArray *serial,
                               int *channel) const
{
    if (digitalChannel < 0 || digitalChannel >= 64)
        return false;
    const QList<FleetEntry> &fleet = m_lib.fleet().entries();
    const QByteArray stored = get(e.serial, -1, Config, PYXConfig::DigitalChannels);
    if (stored.size() == int(sizeof(PYX_DigitalChannelConfig))) {
        const PYX_DigitalChannelInfo &ch = as<PYX_DigitalChannelConfig>(stored)->channels[digitalChannel];
        const int current = ch.currentConfig >= 1 && ch.currentConfig <= 32 ? ch.currentConfig - 1 : 0;
        const QByteArray address = pyx::fieldText(ch.configs[current].address);
        if (!ch.enabled || address.isEmpty())
            return false;
        for (const FleetEntry &s : fleet) {
            // Unlike sourceState, offline matches are skipped and the search goes on, so a later
            // online entry with the same address can still be found.
            if (((!s.ipv4.isEmpty() && s.ipv4 == address)
                 || (!s.domain.isEmpty() && s.domain == address.toLower()))
                && s.online) {
                *serial = s.serial;
                *channel = ch.configs[current].remoteChannel;
                return true;
            }
        }
        return false;
    }
    for (const FleetSource &src : e.decoderSources) {
        if (src.channel != digitalChannel)
            continue;
        const int i = m_lib.fleet().indexOf(src.source);
        if (i < 0 || !fleet[i].online)
            return false;
        *serial = fleet[i].serial;
        *channel = src.sourceChannel;
        return true;
    }
    return false;
}

void CPyxConfig::fillDecoderStatus(const FleetEntry &e, char *block)
{
    // Clears the whole block first, so channels beyond the digital count and any unset fields read
    // as empty.
    std::memset(block, 0, sizeof(PYX_DecoderStatusBlock));
    auto *status = reinterpret_cast<PYX_DecoderStatusBlock *>(block);
    static const char *const kStates[] = {"Connected", "Offline", "NoConfig"};
    // Digital channel j is named at e.analog + j, because digital channels follow the analog ones.
    for (int j = 0; j < e.digital && j < 64; ++j) {
        PYX_DigitalChannelStatus &s = status->channels[j];
        QByteArray source;
        const int state = sourceState(e, j, &source);
        pyx::copyText(s.name, sizeof(s.name), channelName(e, e.analog + j));
        // Only connected channels report a resolution; the others leave it empty.
        if (state == 0) {
            pyx::copyText(s.maxResolution, sizeof(s.maxResolution), "1920x1080");
            pyx::copyText(s.curResolution, sizeof(s.curResolution), "1920x1080");
        }
        pyx::copyText(s.state, sizeof(s.state), kStates[state]);
    }
}

QByteArray CPyxConfig::wifiList() const
{
    // The list starts zeroed and takes at most 32 fleet networks; any beyond that are not listed.
    QByteArray block(sizeof(PYX_NetWifiAPList), '\0');
    auto *list = as<PYX_NetWifiAPList>(block);
    const QList<FleetWifi> &wifi = m_lib.fleet().wifi();
    list->count = qMin<int>(int(wifi.size()), 32);
    for (int i = 0; i < list->count; ++i) {
        PYX_NetWifiAPEntry &a = list->entries[i];
        pyx::copyText(a.ssid, sizeof(a.ssid), wifi[i].ssid);
        a.signalLevel = wifi[i].signal;
        pyx::copyText(a.encrypType, sizeof(a.encrypType), wifi[i].encryption);
        pyx::copyText(a.authMode, sizeof(a.authMode), wifi[i].auth);
    }
    return block;
}

// A stored DeviceUsers state of exact size is returned unchanged. Otherwise a default block is
// built and returned without being stored.
QByteArray CPyxConfig::accounts(const FleetEntry &e)
{
    QByteArray block = get(e.serial, -1, State, PYXConfig::DeviceUsers);
    if (block.size() == int(sizeof(PYX_AccountManageInfo)))
        return block;
    block = QByteArray(sizeof(PYX_AccountManageInfo), '\0');
    auto *a = as<PYX_AccountManageInfo>(block);
    const QList<QByteArray> keys = rightVocabulary();
    a->rightCount = int32_t(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        pyx::copyText(a->rightKeys[i], 32, keys[i]);
    a->groupCount = 2;
    PYX_AccountGroupInfo &admin = a->groups[0];
    pyx::copyText(admin.name, 32, "admin");
    pyx::copyText(admin.memo, 32, "administrator group");
    admin.rightCount = a->rightCount;
    // The admin group receives every key, copied from rightKeys as one block.
    std::memcpy(admin.rights, a->rightKeys, sizeof(admin.rights));
    PYX_AccountGroupInfo &user = a->groups[1];
    pyx::copyText(user.name, 32, "user");
    pyx::copyText(user.memo, 32, "user group");
    // The user group starts from zero rights and takes every Monitor and Replay key, including the
    // plain "Monitor" and "Replay" keys, plus QueryLog: 67 rights in all.
    for (const QByteArray &k : keys)
        if (k.startsWith("Monitor") || k.startsWith("Replay") || k == "QueryLog")
            pyx::copyText(user.rights[user.rightCount++], 32, k);
    a->userCount = 1;
    PYX_AccountUserInfo &u = a->users[0];
    pyx::copyText(u.name, 32, e.user);
    pyx::copyText(u.password, 32, e.password);
    pyx::copyText(u.group, 32, "admin");
    pyx::copyText(u.memo, 32, "admin's account");
    // The one real user is the fleet login, placed in the admin group with all of admin's rights.
    u.rightCount = admin.rightCount;
    std::memcpy(u.rights, admin.rights, sizeof(u.rights));
    if (e.kind == FleetKind::DVR || e.kind == FleetKind::NVR) {
        // Recorders keep a reserved user for their channels.
        PYX_AccountUserInfo &reserved = a->users[a->userCount++];
        pyx::copyText(reserved.name, 32, "default");
        pyx::copyText(reserved.group, 32, "admin");
        pyx::copyText(reserved.memo, 32, "reserved");
        reserved.reserved = 1;
        reserved.rightCount = user.rightCount;
        std::memcpy(reserved.rights, user.rights, sizeof(reserved.rights));
    }
    return block;
}

QByteArray CPyxConfig::lightingRecord(PyxDevice &d, const FleetEntry &e)
{
    // A stored record of exact size is reused; otherwise four default ballasts are built. Either
    // way the clock, version and run status below are refreshed from the device clock, and nothing
    // is stored.
    QByteArray block = get(e.serial, -1, Config, PYXConfig::LightingControl);
    if (block.size() != int(sizeof(PYX_EBM_CfgAll))) {
        block = QByteArray(sizeof(PYX_EBM_CfgAll), '\0');
        auto *c = as<PYX_EBM_CfgAll>(block);
        for (int k = 0; k < 4; ++k) {
            PYX_EBM_Cfg &b = c->cfg[k];
            pyx::copyText(b.name, sizeof(b.name), "Ballast" + QByteArray::number(k + 1));
            b.onHour = 18;
            b.offHour = 6;
            b.controlMode = 2;
            b.protectTemperature = 70;
            b.illuminationSet = 100;
            b.levelA = 100;
            b.levelB = 75;
            b.levelC = 50;
            b.levelD = 25;
            b.power = 10000;
        }
    }
    auto *c = as<PYX_EBM_CfgAll>(block);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(m_lib.devices().deviceSeconds(d.fleetIndex));
    c->year = t.date().year() - 2000;
    c->month = t.date().month();
    c->day = t.date().day();
    c->hour = t.time().hour();
    c->minute = t.time().minute();
    // Takes the firmware characters at 1, 3 and 5; for example "V1.2.3" gives "123". Short
    // firmware is padded with '0', so "V1.2" gives "120".
    QByteArray version = e.firmware.mid(1, 1) + e.firmware.mid(3, 1) + e.firmware.mid(5, 1);
    std::memcpy(c->version, version.leftJustified(3, '0').constData(), 3);
    c->refresh = 1;
    const int minuteOfDay = c->hour * 60 + c->minute;
    for (int k = 0; k < 4; ++k) {
        PYX_EBM_Cfg &b = c->cfg[k];
        const int on = b.onHour * 60 + b.onMinute;
        const int off = b.offHour * 60 + b.offMinute;
        // When on is later than off, the window wraps past midnight. The default 18:00 to 06:00
        // gives on = 1080 and off = 360, so 23:00 (1380) runs and 12:00 (720) does not.
        const bool running =
            on <= off ? (minuteOfDay >= on && minuteOfDay < off) : (minuteOfDay >= on || minuteOfDay < off);
        b.runStatus = running ? 1 : 0;
    }
    return block;
}

QByteArray CPyxConfig::sensorRecord(PyxDevice &d, const FleetEntry &e)
{
    const QByteArray cfgBlock = lightingRecord(d, e);
    const auto *cfg = as<PYX_EBM_CfgAll>(cfgBlock);
    QByteArray block(sizeof(PYX_EBMSensorInfo), '\0');
    auto *s = as<PYX_EBMSensorInfo>(block);
    const int64_t secs = m_lib.devices().deviceSeconds(d.fleetIndex);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(secs);
    const double hour = t.time().msecsSinceStartOfDay() / 3600000.0;
    const double day = std::max(0.0, std::sin(M_PI * (hour - 6.0) / 12.0)); // 0 at night, 1 at noon
    const double warm = (std::sin(M_PI * (hour - 9.0) / 12.0) + 1.0) / 2.0; // warmest mid-afternoon
    // Illumination follows day (20 to 1000 and 15 to 975). The temperatures follow warm (15 to 35
    // and 16 to 34), and humidity falls as it warms (70 to 40).
    s->illumination1 = int32_t(20 + 980 * day);
    s->illumination2 = int32_t(15 + 960 * day);
    s->temperature1 = int32_t(std::lround(15 + 20 * warm));
    s->temperature2 = int32_t(std::lround(16 + 18 * warm));
    s->humidity = int32_t(std::lround(70 - 30 * warm));
    s->rs485Ok = 1;
    for (int k = 0; k < 4; ++k) {
        const PYX_EBM_Cfg &b = cfg->cfg[k];
        s->ballastMode[k] = b.controlMode;
        s->ballastRunStatus[k] = b.runStatus;
        // Power is reported only while a ballast runs. Times are encoded as hour * 100 + minute;
        // for example, 18:30 gives 1830.
        s->ballastPower[k] = b.runStatus ? b.power : 0;
        s->ballastOnTime[k] = b.onHour * 100 + b.onMinute;
        s->ballastOffTime[k] = b.offHour * 100 + b.offMinute;
        // Running ballasts read 8 degrees and 300 illumination units above the first sensor.
        s->ballastTemperature[k] = s->temperature1 + (b.runStatus ? 8 : 0);
        s->ballastIllumination[k] = s->illumination1 + (b.runStatus ? 300 : 0);
    }
    // The clock fields are copied from the lighting record, so both records show the same minute.
    s->year = cfg->year;
    s->month = cfg->month;
    s->day = cfg->day;
    s->hour = cfg->hour;
    s->minute = cfg->minute;
    return block;
}

// Starts from a zeroed buffer of the requested size. It applies the id's filler, then the media
// defaults, then restores the size, because fillers such as fillAbility and fillWifi replace r
// with a block of their own length. Device-wide network defaults come last.
QByteArray CPyxConfig::defaultRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size)
{
    QByteArray r(size, '\0');
    const IdRule *rule = ruleOf(id);
    // An id with no rule, or a kind whose table entry is null, leaves the record all zeros.
    const FillFn fill = kFills[int(rule ? rule->fill : Fill::Zero)];
    if (fill)
        fill(FillArgs{*this, m_lib, d, e, channel, m_lib.nowSeconds(), id}, r);
    pyxmedia::fillDefaults(e, id, r, m_lib.devices().deviceSeconds(d.fleetIndex));
    // For example, a shorter block is NUL-padded to size and a longer one is cut, so the reply
    // always matches the request's size.
    if (r.size() != size)
        r = r.leftJustified(size, '\0').left(size);
    // This runs after the resize, so for device-wide ids the network defaults override whatever
    // the filler and the media defaults wrote.
    if (pyxnet::deviceWide(id))
        pyxnet::fillDefaults(e, id, r);
    return r;
}
