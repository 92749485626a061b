#include "cpyxconfig.h"

#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <pyxclient/PYXRecords.h>

#include <QDataStream>
#include <QDateTime>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <cmath>

namespace {

// How the library fills a fresh record of an id.
enum class Fill
{
    Zero,
    Ability,
    Version,
    NetCommon,
    Wifi,
    Ipv6,
    Disks,
    SysConfig,
    Serial,
    Uart,
    ChannelMode,
    Defaults,
    Encode,
    Overlay,
    Camera,
    Counts,
    Motion,
    AlarmIn,
    AlarmOut,
    Accounts,
    Digital,
    Remote,
    Search,
    Maintenance,
    Export,
    Decoder,
    Analysis,
    Lighting,
    Sensor,
    LogStorage,
    Region,
    DdnsStatus,
    Save
};

enum Flags : unsigned
{
    R = 1,      // readable
    W = 2,      // writable
    Device = 4, // one record per device: the channel value is ignored
};

struct IdRule
{
    int id;
    unsigned flags;
    Fill fill;
    const char *key; // configuration key of the device log entry a save adds
};

const IdRule kRules[] = {
    {PYXConfig::Ability, R | Device, Fill::Ability, "General"},
    {PYXConfig::SystemVersion, R, Fill::Version, "General"},
    {PYXConfig::NetTcpIp, R | W, Fill::NetCommon, "NetCommon"},
    {PYXConfig::NetDas, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetCloud, R | W, Fill::Zero, "Nat"},
    {PYXConfig::NetEmail, R | W, Fill::Zero, "NetEmail"},
    {PYXConfig::NetEmailTest, W, Fill::Save, "NetEmail"},
    {PYXConfig::NetFtp, R | W, Fill::Zero, "FtpAutoUpload"},
    {PYXConfig::NetDdns, R | W, Fill::Zero, "NetDDNS"},
    {PYXConfig::NetDdnsStatus, R, Fill::DdnsStatus, "NetDDNS"},
    {PYXConfig::NetDdnsApply, W, Fill::Save, "NetDDNS"},
    {PYXConfig::NetPppoe, R | W, Fill::Zero, "NetPPPoE"},
    {PYXConfig::NetRtsp, R | W, Fill::NetCommon, "NetCommon"},
    {PYXConfig::NetIpFilter, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetNtp, R | W, Fill::Zero, "NetNTP"},
    {PYXConfig::NetArsp, R | W, Fill::Zero, "AlarmServer"},
    {PYXConfig::Net3G, R | W, Fill::Zero, "Net3G"},
    {PYXConfig::NetMobileMonitor, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetUpnp, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetWifi, R | W, Fill::Zero, "Wifi"},
    {PYXConfig::WifiApList, R, Fill::Wifi, "Wifi"},
    {PYXConfig::NetAlarmCentre, R | W, Fill::Zero, "AlarmServer"},
    {PYXConfig::NetPms, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetPmsClear, W, Fill::Save, "NetCommon"},
    {PYXConfig::NetPhoneAlarm, R | W, Fill::Zero, "NetAlarm"},
    {PYXConfig::NetMms, R | W, Fill::Zero, "NetAlarm"},
    {PYXConfig::NetDomainServer, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetGodEye, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetKeyboard, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetLocalSdk, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetSpvmn, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetVpn, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::NetIpv6, R | W, Fill::Ipv6, "NetCommon"},
    {PYXConfig::P2pUid, R | W, Fill::Zero, "NetCommon"},
    {PYXConfig::DiskManage, R | W, Fill::Disks, "StorageNotExist"},
    {PYXConfig::RecordSchedule, R | W, Fill::Zero, "Record"},
    {PYXConfig::SnapshotSchedule, R | W, Fill::Zero, "Snapshot"},
    {PYXConfig::SystemConfig, R | W, Fill::SysConfig, "General"},
    {PYXConfig::RestoreDefaults, R | W, Fill::Defaults, "General"},
    {PYXConfig::Encode, R | W, Fill::Encode, "Encode"},
    {PYXConfig::Overlay, R | W, Fill::Overlay, "VideoWidget"},
    {PYXConfig::SnapshotEncode, R | W, Fill::Encode, "Snapshot"},
    {PYXConfig::PtzSerial, R | W, Fill::Serial, "PTZAlarmProtocol"},
    {PYXConfig::CameraImage, R | W, Fill::Camera, "Param"},
    {PYXConfig::ExceptionHandling, R | W, Fill::Zero, "NetAbort"},
    {PYXConfig::MotionDetect, R | W, Fill::Motion, "MotionDetect"},
    {PYXConfig::CameraMask, R | W, Fill::Counts, "BlindDetect"},
    {PYXConfig::VideoLoss, R | W, Fill::Counts, "LossDetect"},
    {PYXConfig::AlarmIn, R | W, Fill::AlarmIn, "LocalAlarm"},
    {PYXConfig::AlarmOut, R | W, Fill::AlarmOut, "AlarmOut"},
    {PYXConfig::DeviceUsers, R | W | Device, Fill::Accounts, "AccountManual"},
    {PYXConfig::AddUser, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::AddGroup, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::ModifyUser, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::ModifyGroup, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::ModifyPassword, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::DeleteUser, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::DeleteGroup, W | Device, Fill::Save, "AccountManual"},
    {PYXConfig::DeviceUsersRefresh, R | Device, Fill::Accounts, "AccountManual"},
    {PYXConfig::DigitalChannels, R | W | Device, Fill::Digital, "RemoteDeviceV3"},
    {PYXConfig::RemoteChannel, R | Device, Fill::Remote, "RemoteDeviceV3"},
    {PYXConfig::RemoteSearch, R | Device, Fill::Search, "RemoteDeviceV3"},
    {PYXConfig::RemoteAddress, W | Device, Fill::Save, "RemoteDeviceV3"},
    {PYXConfig::Uart, R | W, Fill::Uart, "RS485"},
    {PYXConfig::Maintenance, R | W, Fill::Maintenance, "General"},
    {PYXConfig::ConfigExport, R | W | Device, Fill::Export, "ParameterEx"},
    {PYXConfig::ChannelStatus, R | Device, Fill::Decoder, "RemoteDeviceV3"},
    {PYXConfig::ChannelMode, R | W, Fill::ChannelMode, "ParamEx"},
    {PYXConfig::PlateDetect, R | W, Fill::Counts, "CarPlate"},
    {PYXConfig::BlurDetect, R | W, Fill::Counts, "Analyze"},
    {PYXConfig::FaceDetect, R | W, Fill::Counts, "Analyze"},
    {PYXConfig::SecurityQuestions, R | W, Fill::Zero, "AccountManual"},
    {PYXConfig::VideoAnalysis, R | W, Fill::Analysis, "Analyze"},
    {PYXConfig::SerialTransfer, R | W, Fill::Zero, "TranCommData"},
    {PYXConfig::TimedSnapshot, R | W, Fill::Zero, "Snapshot"},
    {PYXConfig::LightingControl, R | W | Device, Fill::Lighting, "ParameterEx"},
    {PYXConfig::LightingSensors, R | Device, Fill::Sensor, "ParameterEx"},
    {PYXConfig::LogStorage, R | W | Device, Fill::LogStorage, "General"},
    {PYXConfig::ManualAlarmOut, W | Device, Fill::Save, "AlarmOut"},
    {PYXConfig::LiveRegion, R, Fill::Region, "MotionDetect"},
};

const IdRule *ruleOf(int id)
{
    for (const IdRule &r : kRules)
        if (r.id == id)
            return &r;
    return nullptr;
}

// Categories of the restore-defaults record (id 40, bytes 3 to 12) and the ids they reset.
struct Category
{
    int byte;
    std::initializer_list<int> ids;
};
const Category kCategories[] = {
    {3, {39, 68, 71}},
    {4, {41, 43}},
    {5, {37, 38, 252}},
    {6, {3, 4, 5, 7, 8, 11, 13, 16, 17, 18, 19, 20, 21, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 35, 188}},
    {7, {2, 34}},
    {8, {46, 47, 48, 49, 50, 51, 72, 73, 74, 75, 76}},
    {9, {44, 67}},
    {10, {}},
    {11, {42}},
    {12, {45}},
};

// Device account right keys, in the order devices report them.
QList<QByteArray> rightVocabulary()
{
    QList<QByteArray> keys = {"Account",      "AlarmConfig",   "AlarmIO",        "AutoMaintain",   "Backup",
                              "ChannelTitle", "CommConfig",    "CtrlPanel",      "DefaultConfig",  "DelLog",
                              "EncodeConfig", "GeneralConfig", "ModifyLanguage", "ModifyVideoMode"};
    for (int i = 1; i <= 32; ++i)
        keys.append("Monitor_" + QByteArray::number(i).rightJustified(2, '0'));
    keys += {"NetConfig", "OutputConfig", "PTZControl", "PtzConfig",
             "QueryLog",  "TourConfig",   "Record",     "RecordConfig"};
    const int replay[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                          18, 19, 20, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int i : replay)
        keys.append("Replay_" + QByteArray::number(i).rightJustified(2, '0'));
    keys += {"ShutDown",       "StorageManager", "SysInfo",        "SysUpgrade",  "Talk_01",
             "VideoConfig",    "IPCCamera",      "DigitalManager", "ColorConfig", "TVadjustConfig",
             "AlarmOutConfig", "Monitor",        "Replay",         "ImExport"};
    return keys;
}

template <class T>
T *as(QByteArray &block)
{
    return reinterpret_cast<T *>(block.data());
}

template <class T>
const T *as(const QByteArray &block)
{
    return reinterpret_cast<const T *>(block.constData());
}

uint32_t ipWord(const QByteArray &text)
{
    uint32_t v = 0;
    pyx::parseIPv4(text, &v);
    return v;
}

int localUtcOffsetMinutes(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc() / 60;
}

bool ownFamily(int vendor)
{
    return vendor == 0 || vendor == 8 || vendor == 9 || vendor == 10;
}

const QByteArray kExportMagic("PYXCFG1");

} // namespace

CPyxConfig::CPyxConfig(CPyxLibrary &lib)
    : m_lib(lib)
{
}

QByteArray CPyxConfig::key(const QByteArray &serial, int channel, int kind, int id)
{
    return serial + '/' + QByteArray::number(channel) + '/' + QByteArray::number(kind) + '/'
           + QByteArray::number(id);
}

void CPyxConfig::clear()
{
    m_records.clear();
    pendingAddress.clear();
}

void CPyxConfig::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT serial, channel, kind, id, data FROM config_records"));
    while (q.next())
        m_records.insert(
            key(q.value(0).toString().toUtf8(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()),
            q.value(4).toByteArray());
}

bool CPyxConfig::has(const QByteArray &serial, int channel, int kind, int id) const
{
    return m_records.contains(key(serial, channel, kind, id));
}

QByteArray CPyxConfig::get(const QByteArray &serial, int channel, int kind, int id) const
{
    const auto it = m_records.constFind(key(serial, channel, kind, id));
    if (it == m_records.constEnd())
        return {};
    return qUncompress(*it);
}

void CPyxConfig::put(const QByteArray &serial, int channel, int kind, int id, const QByteArray &data)
{
    const QByteArray packed = qCompress(data);
    m_records.insert(key(serial, channel, kind, id), packed);
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO config_records (serial, channel, kind, id, data)"
                       " VALUES (?, ?, ?, ?, ?)"),
        {QString::fromUtf8(serial), channel, kind, id, packed});
}

void CPyxConfig::remove(const QByteArray &serial, int channel, int kind, int id)
{
    m_records.remove(key(serial, channel, kind, id));
    m_lib.store().exec(
        QStringLiteral("DELETE FROM config_records WHERE serial = ? AND channel = ? AND kind = ? AND id = ?"),
        {QString::fromUtf8(serial), channel, kind, id});
}

bool CPyxConfig::known(int id)
{
    return ruleOf(id) != nullptr;
}

int CPyxConfig::sizeOf(int id)
{
    return PYXConfig::sizeOf(id);
}

bool CPyxConfig::readable(int id)
{
    const IdRule *r = ruleOf(id);
    return r && (r->flags & R);
}

bool CPyxConfig::writable(int id)
{
    const IdRule *r = ruleOf(id);
    return r && (r->flags & W);
}

const char *CPyxConfig::logKey(int id)
{
    const IdRule *r = ruleOf(id);
    return r ? r->key : "ParameterEx";
}

int CPyxConfig::check(PyxDevice &d, int channel, int id, bool forWrite) const
{
    const IdRule *rule = ruleOf(id);
    if (!rule || !(rule->flags & (forWrite ? W : R)))
        return PYXResult::NotSupported;
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e)
        return PYXResult::Offline;
    if (!(rule->flags & Device) && (channel < -1 || channel >= e->channelCount()))
        return PYXResult::InvalidParam;
    switch (id) {
    case PYXConfig::LightingControl:
    case PYXConfig::LightingSensors:
        if (e->kind != FleetKind::Lighting)
            return PYXResult::NotSupported;
        break;
    case PYXConfig::LogStorage:
        if (!e->abilities.at(195))
            return PYXResult::NotSupported;
        break;
    case PYXConfig::ManualAlarmOut:
        if (e->alarmOut < 1)
            return PYXResult::NotSupported;
        break;
    default: break;
    }
    return 1;
}

// ---------------------------------------------------------------- names and decoder status

QByteArray CPyxConfig::channelName(const FleetEntry &e, int channel) const
{
    const QByteArray names = get(e.serial, -1, State, PYXConfig::Overlay);
    if (names.size() == 4096 && channel >= 0 && channel < 64) {
        const QByteArray n = pyx::fieldText(names.constData() + 64 * channel, 64);
        if (!n.isEmpty())
            return n;
    }
    if (channel >= 0 && channel < e.channelNames.size())
        return e.channelNames[channel].toUtf8();
    return {};
}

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
        const int current = ch.currentConfig >= 1 && ch.currentConfig <= 32 ? ch.currentConfig - 1 : 0;
        const QByteArray address = pyx::fieldText(ch.configs[current].address);
        if (!ch.enabled || address.isEmpty())
            return recorder && ch.enabled ? Connected : NoConfig;
        for (const FleetEntry &s : fleet) {
            if ((!s.ipv4.isEmpty() && s.ipv4 == address)
                || (!s.domain.isEmpty() && s.domain == address.toLower())) {
                *sourceName = s.name.toUtf8();
                return s.online ? Connected : Offline;
            }
        }
        return Offline;
    }
    for (const FleetSource &src : e.decoderSources) {
        if (src.channel != digitalChannel)
            continue;
        const int i = m_lib.fleet().indexOf(src.source);
        if (i < 0)
            return Offline;
        *sourceName = src.source.toUtf8();
        return fleet[i].online ? Connected : Offline;
    }
    return recorder ? Connected : NoConfig;
}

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
    std::memset(block, 0, sizeof(PYX_DecoderStatusBlock));
    auto *status = reinterpret_cast<PYX_DecoderStatusBlock *>(block);
    static const char *const kStates[] = {"Connected", "Offline", "NoConfig"};
    for (int j = 0; j < e.digital && j < 64; ++j) {
        PYX_DigitalChannelStatus &s = status->channels[j];
        QByteArray source;
        const int state = sourceState(e, j, &source);
        pyx::copyText(s.name, sizeof(s.name), channelName(e, e.analog + j));
        if (state == 0) {
            pyx::copyText(s.maxResolution, sizeof(s.maxResolution), "1920x1080");
            pyx::copyText(s.curResolution, sizeof(s.curResolution), "1920x1080");
        }
        pyx::copyText(s.state, sizeof(s.state), kStates[state]);
    }
}

QByteArray CPyxConfig::wifiList() const
{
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

// ---------------------------------------------------------------- default records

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
    std::memcpy(admin.rights, a->rightKeys, sizeof(admin.rights));
    PYX_AccountGroupInfo &user = a->groups[1];
    pyx::copyText(user.name, 32, "user");
    pyx::copyText(user.memo, 32, "user group");
    for (const QByteArray &k : keys)
        if (k.startsWith("Monitor") || k.startsWith("Replay") || k == "QueryLog")
            pyx::copyText(user.rights[user.rightCount++], 32, k);
    a->userCount = 1;
    PYX_AccountUserInfo &u = a->users[0];
    pyx::copyText(u.name, 32, e.user);
    pyx::copyText(u.password, 32, e.password);
    pyx::copyText(u.group, 32, "admin");
    pyx::copyText(u.memo, 32, "admin's account");
    u.rightCount = admin.rightCount;
    std::memcpy(u.rights, admin.rights, sizeof(u.rights));
    return block;
}

QByteArray CPyxConfig::lightingRecord(PyxDevice &d, const FleetEntry &e)
{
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
    QByteArray version = e.firmware.mid(1, 1) + e.firmware.mid(3, 1) + e.firmware.mid(5, 1);
    std::memcpy(c->version, version.leftJustified(3, '0').constData(), 3);
    c->refresh = 1;
    const int minuteOfDay = c->hour * 60 + c->minute;
    for (int k = 0; k < 4; ++k) {
        PYX_EBM_Cfg &b = c->cfg[k];
        const int on = b.onHour * 60 + b.onMinute;
        const int off = b.offHour * 60 + b.offMinute;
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
        s->ballastPower[k] = b.runStatus ? b.power : 0;
        s->ballastOnTime[k] = b.onHour * 100 + b.onMinute;
        s->ballastOffTime[k] = b.offHour * 100 + b.offMinute;
        s->ballastTemperature[k] = s->temperature1 + (b.runStatus ? 8 : 0);
        s->ballastIllumination[k] = s->illumination1 + (b.runStatus ? 300 : 0);
    }
    s->year = cfg->year;
    s->month = cfg->month;
    s->day = cfg->day;
    s->hour = cfg->hour;
    s->minute = cfg->minute;
    return block;
}

QByteArray CPyxConfig::defaultRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size)
{
    QByteArray r(size, '\0');
    const IdRule *rule = ruleOf(id);
    const int64_t now = m_lib.nowSeconds();
    switch (rule ? rule->fill : Fill::Zero) {
    case Fill::Ability: r = e.abilities.left(200).leftJustified(200, '\0'); break;
    case Fill::Version: {
        auto *v = as<PYX_SystemVersionInfo>(r);
        pyx::copyText(v->firmware, sizeof(v->firmware), e.firmware);
        v->analogCount = e.analog;
        v->digitalCount = e.digital;
        v->alarmIn = e.alarmIn;
        v->alarmOut = e.alarmOut;
        v->runSeconds =
            int32_t((m_lib.clock().nowMs() - m_lib.devices().entryState(d.fleetIndex).bootMs) / 1000 + 3600);
        v->buildYear = 2024;
        v->buildMonth = 1;
        v->buildDay = 15;
        v->buildHour = 10;
        pyx::copyText(v->cloudId, sizeof(v->cloudId), e.cloudId);
        v->natStatus = 3;
        pyx::copyText(v->natText, sizeof(v->natText), "P2P");
        if (d.info.loginType == 4) {
            v->moduleVersion = 0x1020304;
            v->buildValid = 1;
            pyx::copyText(v->model, sizeof(v->model), e.kindText);
            v->serialValid = 1;
            pyx::copyText(v->uuid, sizeof(v->uuid), e.uuid);
        }
        break;
    }
    case Fill::NetCommon:
        pyx::putU32(r, 72, ipWord(e.ipv4));
        pyx::putU32(r, 76, ipWord(e.mask));
        pyx::putU32(r, 80, ipWord(e.gateway));
        pyx::putInt(r, 84, e.httpPort);
        pyx::putInt(r, 88, e.port);
        pyx::putBytes(r, 117, e.mac, 20);
        break;
    case Fill::Wifi: r = wifiList(); break;
    case Fill::Ipv6:
        pyx::putBytes(r, 33, e.ipv6, 64);
        pyx::putBytes(r, 97, e.ipv6Gateway, 64);
        pyx::putInt(r, 164, e.ipv6.isEmpty() ? 0 : 64);
        break;
    case Fill::Disks:
        r[1] = 1;
        pyx::putInt(r, 4, int32_t(qMin<qsizetype>(e.disks.size(), 8)));
        for (int i = 0; i < e.disks.size() && i < 8; ++i) {
            const int base = 8 + 648 * i;
            pyx::putInt(r, base, i);
            pyx::putInt(r, base + 4, 1);
            pyx::putInt(r, base + 8, 0);
            pyx::putInt(r, base + 16, e.disks[i].totalMB);
            pyx::putInt(r, base + 20, e.disks[i].freeMB);
        }
        break;
    case Fill::SysConfig: {
        auto *c = as<PYX_SystemConfigInfo>(r);
        c->timeZoneFlag = 1;
        c->timeZone = -localUtcOffsetMinutes(now);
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
        break;
    }
    case Fill::Serial: {
        auto *p = as<PYX_PTZConfigInfo>(r);
        const char *const protocols[] = {"NONE", "PELCOD", "PELCOP"};
        p->ptzProtocolCount = 3;
        p->rs485ProtocolCount = 3;
        for (int i = 0; i < 3; ++i) {
            pyx::copyText(p->ptzProtocols[i], 32, protocols[i]);
            pyx::copyText(p->rs485Protocols[i], 32, protocols[i]);
        }
        for (PYX_PTZSerialInfo *port : {p->ptz, p->rs485}) {
            for (int ch = 0; ch < 64; ++ch) {
                pyx::copyText(port[ch].protocol, 32, "PELCOD");
                port[ch].address = 1;
                port[ch].dataBits = 8;
                port[ch].stopBits = 1;
                port[ch].baudRate = 9600;
            }
        }
        break;
    }
    case Fill::Uart: {
        auto *u = as<PYX_UartConfigInfo>(r);
        const char *const functions[] = {"None", "GPS", "General", "Ranging", "Transparent"};
        u->functionCount = 5;
        for (int i = 0; i < 5; ++i)
            pyx::copyText(u->functions[i], 32, functions[i]);
        pyx::copyText(u->function, 32, "None");
        u->dataBits = 8;
        u->stopBits = 1;
        u->baudRate = 115200;
        break;
    }
    case Fill::ChannelMode: {
        // Recorders: all local, half and half, all network; 1080P locally, 4M over the network.
        auto *m = as<PYX_ChannelModeInfo>(r);
        if (e.kind != FleetKind::DVR && e.kind != FleetKind::NVR)
            break;
        const int channels = qMax(1, e.analog + e.digital);
        m->playbackInfo = 1;
        m->modeCount = 3;
        const int local[] = {channels, channels / 2, 0};
        for (int i = 0; i < 3; ++i) {
            PYX_ChannelModeEntry &mode = m->modes[i];
            mode.counts[35] = uint8_t(local[i]);
            mode.counts[13] = uint8_t(channels - local[i]);
            mode.counts[6] = uint8_t(qMin(channels, 8));
            mode.counts[38] = uint8_t(i == 0 ? qMin(channels, 8) : 4);
        }
        m->currentMode = e.kind == FleetKind::NVR ? 2 : 0;
        break;
    }
    case Fill::Defaults:
        r[0] = 1;
        r[1] = 1;
        r[2] = 1;
        break;
    case Fill::Encode:
        pyx::putInt(r, 16, e.analog);
        pyx::putInt(r, 20, e.digital > 0 ? 1 : 0);
        break;
    case Fill::Overlay:
        pyx::putInt(r, 8, e.analog);
        pyx::putInt(r, 12, e.digital);
        break;
    case Fill::Camera:
        r[4] = (channel >= 0 ? e.isFisheye(channel) : !e.fisheyeChannels.isEmpty()) ? 1 : 0;
        break;
    case Fill::Counts:
        pyx::putInt(r, 8, e.analog);
        pyx::putInt(r, 12, e.digital);
        pyx::putInt(r, 16, e.alarmOut);
        break;
    case Fill::Motion:
        pyx::putInt(r, 8, e.analog);
        pyx::putInt(r, 12, e.digital);
        pyx::putInt(r, 16, e.alarmOut);
        pyx::putInt(r, 20, 18);
        pyx::putInt(r, 24, 22);
        break;
    case Fill::AlarmIn:
        pyx::putInt(r, 12, e.alarmIn);
        pyx::putInt(r, 16, e.digital);
        pyx::putInt(r, 20, e.analog);
        pyx::putInt(r, 24, e.alarmOut);
        break;
    case Fill::AlarmOut: pyx::putInt(r, 12, e.alarmOut); break;
    case Fill::Analysis:
        pyx::putInt(r, 8, e.analog);
        pyx::putInt(r, 12, e.digital);
        pyx::putInt(r, 16, e.alarmOut);
        if (e.abilities.at(179)) {
            for (int ch = 0; ch < e.channelCount() && ch < 128; ++ch) {
                r[20 + ch] = 1;
                r[152 + ch] = 1;
                r[284 + ch] = 1;
            }
        }
        break;
    case Fill::Digital: {
        auto *c = as<PYX_DigitalChannelConfig>(r);
        c->channelCount = e.digital;
        c->firstChannel = e.analog;
        for (const FleetSource &src : e.decoderSources) {
            const int i = m_lib.fleet().indexOf(src.source);
            if (i < 0 || src.channel < 0 || src.channel >= 64)
                continue;
            const FleetEntry &s = m_lib.fleet().entries()[i];
            PYX_DigitalChannelInfo &ch = c->channels[src.channel];
            ch.enabled = 1;
            ch.tourSeconds = 10;
            ch.currentConfig = 1;
            PYX_DigitalNetConfig &n = ch.configs[0];
            pyx::copyText(n.user, sizeof(n.user), s.user);
            pyx::copyText(n.password, sizeof(n.password), s.password);
            pyx::copyText(n.address, sizeof(n.address), s.ipv4.isEmpty() ? s.domain : s.ipv4);
            n.port = s.port;
            n.remoteChannel = src.sourceChannel;
            pyx::copyText(n.name, sizeof(n.name), s.name);
            n.deviceType = s.kind == FleetKind::DVR ? 1 : s.kind == FleetKind::NVR ? 4 : 0;
        }
        if (e.kind == FleetKind::NVR) {
            for (int k = 0; k < e.digital && k < 64; ++k)
                c->channels[k].enabled = 1;
        }
        break;
    }
    case Fill::Remote: {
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
        break;
    }
    case Fill::Maintenance: {
        pyx::putBytes(r, 96, e.firmware, 64);
        pyx::putInt(r, 160, 2024);
        pyx::putInt(r, 164, 1);
        pyx::putInt(r, 168, 15);
        if (!e.onlineVersion.isEmpty()) {
            r[0] = 1;
            r[16] = 1;
            pyx::putInt(r, 192, 1);
            r[196] = 1;
            pyx::putInt(r, 200, 1);
            pyx::putBytes(r, 204, e.kindText + "_V" + e.onlineVersion, 128);
            pyx::putBytes(r, 332, "2025-01-15", 16);
        }
        break;
    }
    case Fill::Decoder: fillDecoderStatus(e, r.data()); break;
    case Fill::LogStorage:
        r[0] = 1;
        r[1] = 1;
        break;
    case Fill::DdnsStatus: {
        const QByteArray state = get(e.serial, -1, State, PYXConfig::NetDdnsStatus);
        const bool connected = state == "1";
        pyx::putBytes(r, 0, connected ? "Connected" : "Disconnected", 32);
        pyx::putInt(r, 32, connected ? 1 : 0);
        break;
    }
    default: break;
    }
    if (r.size() != size)
        r = r.leftJustified(size, '\0').left(size);
    return r;
}

QByteArray CPyxConfig::currentRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size)
{
    const IdRule *rule = ruleOf(id);
    const int keyChannel = rule && (rule->flags & Device) ? -1 : channel;
    switch (id) {
    case PYXConfig::DeviceUsers:
    case PYXConfig::DeviceUsersRefresh: return accounts(e);
    case PYXConfig::ChannelStatus:
    case PYXConfig::NetDdnsStatus:
    case PYXConfig::WifiApList:
    case PYXConfig::RemoteChannel: return defaultRecord(d, e, channel, id, size);
    case PYXConfig::LightingControl: return lightingRecord(d, e);
    case PYXConfig::LightingSensors: return sensorRecord(d, e);
    case PYXConfig::LiveRegion: {
        QByteArray motion = get(e.serial, channel, Config, PYXConfig::MotionDetect);
        if (motion.size() != sizeOf(PYXConfig::MotionDetect))
            motion = defaultRecord(d, e, channel, PYXConfig::MotionDetect, sizeOf(PYXConfig::MotionDetect));
        return motion;
    }
    default: break;
    }
    const int storageId = id == PYXConfig::NetRtsp ? PYXConfig::NetTcpIp : id;
    QByteArray r = get(e.serial, keyChannel, Config, storageId);
    if (r.size() != size)
        r = defaultRecord(d, e, channel, id, size);
    if (id == PYXConfig::Overlay) {
        for (int ch = 0; ch < 64; ++ch)
            pyx::putBytes(r, 23056 + 64 * ch, channelName(e, ch), 64);
    } else if (id == PYXConfig::SystemConfig) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(m_lib.devices().deviceSeconds(d.fleetIndex));
        auto *s = as<PYX_SystemConfigInfo>(r);
        s->year = t.date().year();
        s->month = t.date().month();
        s->day = t.date().day();
        s->hour = t.time().hour();
        s->minute = t.time().minute();
        s->second = t.time().second();
    } else if (id == PYXConfig::NetTcpIp || id == PYXConfig::NetRtsp) {
        pyx::putU32(r, 72, ipWord(e.ipv4));
        pyx::putU32(r, 76, ipWord(e.mask));
        pyx::putU32(r, 80, ipWord(e.gateway));
        pyx::putInt(r, 88, e.port);
    }
    return r;
}

// ---------------------------------------------------------------- reads

CPyxConfig::Reply CPyxConfig::read(PyxDevice &d, int channel, int id, int size, int extra)
{
    Reply reply;
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e) {
        reply.result = PYXResult::Offline;
        return reply;
    }
    if (id == PYXConfig::RemoteSearch) {
        if (size != sizeOf(PYXConfig::RemoteSearch) && size != PYXConfig::OldSearchSize) {
            reply.result = PYXResult::InvalidParam;
            return reply;
        }
        reply.data = remoteSearch(*e, size, extra);
        reply.length = size == sizeOf(PYXConfig::RemoteSearch) ? size : -1;
        return reply;
    }
    if (size != sizeOf(id)) {
        reply.result = PYXResult::InvalidParam;
        return reply;
    }
    if (id == PYXConfig::ConfigExport) {
        QByteArray r(size, '\0');
        const QByteArray data = exportRecords(*e);
        pyx::putInt(r, 0, int32_t(data.size()));
        pyx::putBytes(r, 4, "Cfg_" + e->serial, 64);
        std::memcpy(r.data() + 68, data.constData(), size_t(qMin<qsizetype>(data.size(), 65536)));
        reply.data = r;
    } else {
        reply.data = currentRecord(d, *e, channel, id, size);
    }
    reply.length = size;
    if (id == PYXConfig::AlarmIn && extra == -1)
        reply.result = PYXResult::InvalidParam; // counts as good for the page
    return reply;
}

QByteArray CPyxConfig::remoteSearch(const FleetEntry &recorder, int size, int extra)
{
    QByteArray r(size, '\0');
    const bool counted = size == sizeOf(PYXConfig::RemoteSearch);
    int n = 0;
    const int max = counted ? 256 : 500;
    for (const FleetEntry &c : m_lib.fleet().entries()) {
        if (&c == &recorder || !c.lan || !c.online || c.ipv4.isEmpty())
            continue;
        if (c.kind != FleetKind::IPC && c.kind != FleetKind::Plate)
            continue;
        int kind = ownFamily(c.vendor) ? 0 : 1;
        if (counted) {
            if (extra == 129 && !ownFamily(c.vendor))
                continue;
            if (extra == 65534) {
                if (!c.onvif)
                    continue;
                kind = 1;
            }
            if (extra == 65535)
                kind = 2;
        }
        if (n >= max)
            break;
        PYX_DigRemoteDeviceNet net;
        std::memset(&net, 0, sizeof(net));
        pyx::copyText(net.name, sizeof(net.name), c.name);
        net.ipv4 = ipWord(c.ipv4);
        net.mask = ipWord(c.mask);
        net.gateway = ipWord(c.gateway);
        net.words[0] = c.httpPort;
        net.words[1] = c.port;
        net.words[5] = kind;
        pyx::copyText(net.mac, sizeof(net.mac), c.mac);
        if (counted) {
            auto *list = as<PYX_DigRemoteSearchList>(r);
            PYX_DigRemoteSearchDevice &dev = list->devices[n];
            std::memcpy(dev.name, net.name, sizeof(dev.name));
            dev.ipv4 = net.ipv4;
            dev.mask = net.mask;
            dev.gateway = net.gateway;
            std::memcpy(dev.words, net.words, sizeof(dev.words));
            dev.flag = net.flag;
            std::memcpy(dev.mac, net.mac, sizeof(dev.mac));
            list->count = n + 1;
        } else {
            as<PYX_DigRemoteSearchListOld>(r)->devices[n] = net;
        }
        ++n;
    }
    return r;
}

QByteArray CPyxConfig::exportRecords(const FleetEntry &e)
{
    QByteArray out = kExportMagic;
    out.append('\0');
    out.append(e.serial.leftJustified(16, '\0', true));
    const QByteArray prefix = e.serial + '/';
    for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QList<QByteArray> parts = it.key().mid(prefix.size()).split('/');
        if (parts.size() != 3 || parts[1].toInt() != Config || parts[2].toInt() == 69)
            continue;
        QByteArray entry;
        QDataStream s(&entry, QIODevice::WriteOnly);
        s << qint32(parts[2].toInt()) << qint32(parts[0].toInt()) << it.value();
        if (out.size() + entry.size() > 65536)
            continue;
        out.append(entry);
    }
    return out;
}

int CPyxConfig::importRecords(const FleetEntry &e, const QByteArray &data)
{
    if (!data.startsWith(kExportMagic) || data.size() < 24)
        return PYXResult::InvalidParam;
    if (data.mid(8, 16) != e.serial.leftJustified(16, '\0', true))
        return PYXResult::InvalidParam;
    QByteArray body = data.mid(24);
    QDataStream s(&body, QIODevice::ReadOnly);
    QList<std::tuple<int, int, QByteArray>> records;
    while (!s.atEnd()) {
        qint32 id, channel;
        QByteArray packed;
        s >> id >> channel >> packed;
        if (s.status() != QDataStream::Ok || !known(id))
            return PYXResult::InvalidParam;
        const QByteArray record = qUncompress(packed);
        if (record.size() != sizeOf(id == PYXConfig::NetRtsp ? PYXConfig::NetTcpIp : id))
            return PYXResult::InvalidParam;
        records.append({id, channel, record});
    }
    for (const auto &[id, channel, record] : records)
        put(e.serial, channel, Config, id, record);
    return PYXResult::SuccessAfterReboot;
}

// ---------------------------------------------------------------- writes

int CPyxConfig::writeAccounts(const FleetEntry &e, int id, const QByteArray &data)
{
    QByteArray block = accounts(e);
    auto *a = as<PYX_AccountManageInfo>(block);
    a->userCount = qBound(0, a->userCount, 60);
    a->groupCount = qBound(0, a->groupCount, 50);
    auto userIndex = [&](const QByteArray &name) {
        for (int i = 0; i < a->userCount; ++i)
            if (pyx::fieldText(a->users[i].name) == name)
                return i;
        return PYXResult::InvalidParam;
    };
    auto groupIndex = [&](const QByteArray &name) {
        for (int i = 0; i < a->groupCount; ++i)
            if (pyx::fieldText(a->groups[i].name) == name)
                return i;
        return PYXResult::InvalidParam;
    };
    int result = 1;
    switch (id) {
    case PYXConfig::AddUser: {
        const auto *u = as<PYX_AccountUserInfo>(data);
        const QByteArray name = pyx::fieldText(u->name);
        if (name.isEmpty() || a->userCount >= 60 || u->rightCount < 0 || u->rightCount > 200)
            return PYXResult::InvalidParam;
        if (userIndex(name) >= 0)
            return PYXResult::AccountUserExists;
        if (groupIndex(pyx::fieldText(u->group)) < 0)
            return PYXResult::AccountGroupUnknown;
        a->users[a->userCount++] = *u;
        break;
    }
    case PYXConfig::AddGroup: {
        const auto *g = as<PYX_AccountGroupInfo>(data);
        const QByteArray name = pyx::fieldText(g->name);
        if (name.isEmpty() || a->groupCount >= 50 || g->rightCount < 0 || g->rightCount > 200)
            return PYXResult::InvalidParam;
        if (groupIndex(name) >= 0)
            return PYXResult::AccountGroupExists;
        a->groups[a->groupCount++] = *g;
        break;
    }
    case PYXConfig::ModifyUser: {
        const auto *m = as<PYX_ModifyUserInfo>(data);
        const int i = userIndex(pyx::fieldText(m->presentName));
        if (i < 0)
            return PYXResult::AccountUserUnknown;
        const QByteArray newName = pyx::fieldText(m->user.name);
        if (newName.isEmpty() || m->user.rightCount < 0 || m->user.rightCount > 200)
            return PYXResult::InvalidParam;
        const int other = userIndex(newName);
        if (other >= 0 && other != i)
            return PYXResult::AccountUserExists;
        const uint8_t reserved = a->users[i].reserved;
        a->users[i] = m->user;
        a->users[i].reserved = reserved;
        break;
    }
    case PYXConfig::ModifyGroup: {
        const auto *m = as<PYX_ModifyGroupInfo>(data);
        const QByteArray present = pyx::fieldText(m->presentName);
        const int i = groupIndex(present);
        if (i < 0)
            return PYXResult::AccountGroupUnknown;
        const QByteArray newName = pyx::fieldText(m->group.name);
        if (newName.isEmpty() || m->group.rightCount < 0 || m->group.rightCount > 200)
            return PYXResult::InvalidParam;
        const int other = groupIndex(newName);
        if (other >= 0 && other != i)
            return PYXResult::AccountGroupExists;
        a->groups[i] = m->group;
        for (int u = 0; u < a->userCount; ++u)
            if (pyx::fieldText(a->users[u].group) == present)
                pyx::copyText(a->users[u].group, 32, newName);
        break;
    }
    case PYXConfig::ModifyPassword: {
        const auto *m = as<PYX_ModifyPasswordInfo>(data);
        const int i = userIndex(pyx::fieldText(m->name));
        if (i < 0)
            return PYXResult::AccountUserUnknown;
        if (pyx::fieldText(a->users[i].password) != pyx::fieldText(m->oldPassword))
            return PYXResult::AccountWrongPassword;
        pyx::copyText(a->users[i].password, 32, pyx::fieldText(m->newPassword));
        break;
    }
    case PYXConfig::DeleteUser: {
        const auto *u = as<PYX_AccountUserInfo>(data);
        const QByteArray name = pyx::fieldText(u->name);
        if (name == "admin")
            return PYXResult::AccountUserReserved;
        const int i = userIndex(name);
        if (i < 0)
            return PYXResult::AccountUserUnknown;
        for (int k = i; k + 1 < a->userCount; ++k)
            a->users[k] = a->users[k + 1];
        std::memset(&a->users[--a->userCount], 0, sizeof(PYX_AccountUserInfo));
        break;
    }
    case PYXConfig::DeleteGroup: {
        const auto *g = as<PYX_AccountGroupInfo>(data);
        const QByteArray name = pyx::fieldText(g->name);
        const int i = groupIndex(name);
        if (i < 0)
            return PYXResult::AccountGroupUnknown;
        for (int u = 0; u < a->userCount; ++u)
            if (pyx::fieldText(a->users[u].group) == name)
                return PYXResult::AccountGroupInUse;
        for (int k = i; k + 1 < a->groupCount; ++k)
            a->groups[k] = a->groups[k + 1];
        std::memset(&a->groups[--a->groupCount], 0, sizeof(PYX_AccountGroupInfo));
        break;
    }
    default: return PYXResult::NotSupported;
    }
    put(e.serial, -1, State, PYXConfig::DeviceUsers, block);
    return result;
}

int CPyxConfig::writeDdns(const FleetEntry &e, int channel, const QByteArray &data)
{
    Q_UNUSED(channel);
    const QByteArray before = get(e.serial, -1, Config, PYXConfig::NetDdns);
    int result = PYXResult::DdnsUpdated;
    bool connected = false;
    for (int i = 0; i < 5; ++i) {
        const int base = 324 + 336 * i;
        if (!data.at(base))
            continue;
        const QByteArray domain = pyx::fieldText(data.constData() + base + 66, 64).toLower();
        if (domain.isEmpty())
            return PYXResult::DdnsNoDomain;
        if (m_lib.fleet().ddnsTaken().contains(domain))
            return PYXResult::DdnsDomainTaken;
        const QByteArray old =
            before.size() == data.size() ? pyx::fieldText(before.constData() + base + 66, 64) : QByteArray();
        result = old.isEmpty() ? -910 : -908;
        connected = true;
        break;
    }
    put(e.serial, -1, Config, PYXConfig::NetDdns, data);
    put(e.serial, -1, State, PYXConfig::NetDdnsStatus, connected ? "1" : "0");
    return result;
}

int CPyxConfig::modifyRemoteAddress(const QByteArray &data)
{
    const auto *m = as<PYX_DigModifyDeviceIP>(data);
    const QByteArray mac = pyx::fieldText(m->net.mac);
    const QByteArray name = pyx::fieldText(m->net.name);
    QList<FleetEntry> &fleet = m_lib.fleet().entries();
    for (int i = 0; i < fleet.size(); ++i) {
        const FleetEntry &e = fleet[i];
        if (!e.lan || !e.online || (e.mac.compare(mac, Qt::CaseInsensitive) != 0 && e.name.toUtf8() != name))
            continue;
        if (pyx::fieldText(m->user) != e.user || pyx::fieldText(m->password) != e.password)
            return PYXResult::InvalidPassword;
        const QByteArray ip = pyx::ipv4Text(m->net.ipv4);
        const QByteArray mask = pyx::ipv4Text(m->net.mask);
        const QByteArray gateway = pyx::ipv4Text(m->net.gateway);
        if (!ip.startsWith("192.0.2.") || !pyx::isMask(mask))
            return PYXResult::InvalidParam;
        for (int k = 0; k < fleet.size(); ++k)
            if (k != i && fleet[k].ipv4 == ip)
                return PYXResult::DeviceAddressExists;
        m_lib.devices().changeEntryAddress(i, ip, mask, gateway);
        return 1;
    }
    return PYXResult::InvalidParam;
}

void CPyxConfig::restoreDefaults(const FleetEntry &e, const QByteArray &data)
{
    for (const Category &c : kCategories) {
        if (!data.at(c.byte))
            continue;
        for (int id : c.ids) {
            const IdRule *rule = ruleOf(id);
            if (rule && (rule->flags & Device)) {
                remove(e.serial, -1, Config, id);
                continue;
            }
            for (int ch = -1; ch < e.channelCount(); ++ch)
                remove(e.serial, ch, Config, id);
        }
        if (c.byte == 10)
            remove(e.serial, -1, State, PYXConfig::DeviceUsers);
        if (c.byte == 11)
            remove(e.serial, -1, State, PYXConfig::Overlay);
    }
}

int CPyxConfig::write(PyxDevice &d, int channel, int id, const QByteArray &data)
{
    const FleetEntry *ep = m_lib.devices().entryOf(d);
    if (!ep)
        return PYXResult::Offline;
    const FleetEntry &e = *ep;
    const IdRule *rule = ruleOf(id);
    const int keyChannel = rule && (rule->flags & Device) ? -1 : channel;
    int result = 1;
    switch (id) {
    case PYXConfig::NetTcpIp:
    case PYXConfig::NetRtsp: {
        const QByteArray ip = pyx::ipv4Text(uint32_t(pyx::getInt(data, 72)));
        const QByteArray mask = pyx::ipv4Text(uint32_t(pyx::getInt(data, 76)));
        const QByteArray gateway = pyx::ipv4Text(uint32_t(pyx::getInt(data, 80)));
        if (ip != e.ipv4) {
            if (!ip.startsWith("192.0.2.") || !pyx::isMask(mask))
                return PYXResult::InvalidParam;
            // Takes effect at the next reboot.
            pendingAddress[e.serial] = {ip, mask, gateway};
            result = PYXResult::SuccessAfterReboot;
        }
        put(e.serial, keyChannel, Config, PYXConfig::NetTcpIp, data);
        break;
    }
    case PYXConfig::NetEmailTest: {
        const bool ok = !pyx::fieldText(data.constData() + 4, 64).isEmpty() && pyx::getInt(data, 72) >= 1
                        && pyx::getInt(data, 72) <= 65535;
        return ok ? 1 : -5;
    }
    case PYXConfig::NetDdnsApply: result = writeDdns(e, channel, data); break;
    case PYXConfig::NetPmsClear: return 1;
    case PYXConfig::NetIpv6:
        put(e.serial, keyChannel, Config, id, data);
        result = PYXResult::SuccessAfterReboot;
        break;
    case PYXConfig::DiskManage: {
        const int op = pyx::getInt(data, 5192);
        QByteArray stored = data;
        std::memset(stored.data() + 5192, 0, 32);
        put(e.serial, keyChannel, Config, id, stored);
        result = op == 2 || op == 3 ? -100 : 1;
        break;
    }
    case PYXConfig::RecordSchedule:
        if (pyx::getInt(data, 16) < 1)
            return PYXResult::ConfigRefused;
        put(e.serial, keyChannel, Config, id, data);
        break;
    case PYXConfig::SystemConfig: {
        const auto *s = as<PYX_SystemConfigInfo>(data);
        const QDateTime t(QDate(s->year, s->month, s->day), QTime(s->hour, s->minute, s->second));
        if (t.isValid())
            m_lib.devices().entryState(d.fleetIndex).clockOffset = t.toSecsSinceEpoch() - m_lib.nowSeconds();
        const QByteArray before = get(e.serial, keyChannel, Config, PYXConfig::SystemConfig);
        const int oldStandard =
            before.size() == data.size() ? as<PYX_SystemConfigInfo>(before)->videoStandard : 0;
        if (s->videoStandard != oldStandard)
            result = PYXResult::SuccessAfterReboot;
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::RestoreDefaults:
        restoreDefaults(e, data);
        result = PYXResult::SuccessAfterReboot;
        break;
    case PYXConfig::Overlay: {
        QByteArray names(4096, '\0');
        for (int ch = 0; ch < 64; ++ch) {
            const QByteArray n = pyx::fieldText(data.constData() + 23056 + 64 * ch, 64);
            if (n.size() > 31)
                return PYXResult::ConfigRefused;
            pyx::copyText(names.data() + 64 * ch, 64, n);
        }
        put(e.serial, -1, State, PYXConfig::Overlay, names);
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::AddUser:
    case PYXConfig::AddGroup:
    case PYXConfig::ModifyUser:
    case PYXConfig::ModifyGroup:
    case PYXConfig::ModifyPassword:
    case PYXConfig::DeleteUser:
    case PYXConfig::DeleteGroup: result = writeAccounts(e, id, data); break;
    case PYXConfig::RemoteAddress: return modifyRemoteAddress(data);
    case PYXConfig::Uart: {
        QByteArray before = get(e.serial, keyChannel, Config, id);
        if (before.size() != data.size())
            before = defaultRecord(d, e, channel, id, data.size());
        const QByteArray oldName =
            before.size() == data.size() ? pyx::fieldText(before.constData(), 32) : QByteArray();
        if (pyx::fieldText(data.constData(), 32) != oldName)
            result = PYXResult::SuccessAfterReboot;
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::ConfigExport: {
        const int length = pyx::getInt(data, 0);
        if (length < 0 || length > 65536)
            return PYXResult::InvalidParam;
        result = importRecords(e, data.mid(68, length));
        break;
    }
    case PYXConfig::ChannelMode: {
        QByteArray before = get(e.serial, keyChannel, Config, id);
        if (before.size() != data.size())
            before = defaultRecord(d, e, channel, id, data.size());
        const int oldMode = before.size() == data.size() ? pyx::getInt(before, 2184) : 0;
        if (pyx::getInt(data, 2184) != oldMode)
            result = PYXResult::SuccessAfterReboot;
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::LightingControl: {
        const auto *c = as<PYX_EBM_CfgAll>(data);
        const QDateTime t(QDate(2000 + (c->year % 100), c->month, c->day), QTime(c->hour, c->minute));
        if (t.isValid())
            m_lib.devices().entryState(d.fleetIndex).clockOffset = t.toSecsSinceEpoch() - m_lib.nowSeconds();
        put(e.serial, -1, Config, id, data);
        break;
    }
    case PYXConfig::ManualAlarmOut: {
        PyxEntryState &st = m_lib.devices().entryState(d.fleetIndex);
        while (st.alarmOutputs.size() < e.alarmOut)
            st.alarmOutputs.append(0);
        st.alarmOutputs[0] = pyx::getInt(data, 12);
        m_lib.deviceLog().add(e, 4, (st.alarmOutputs[0] ? 0 : 1) * 12 + 2, "1", 0);
        return 1;
    }
    default: put(e.serial, keyChannel, Config, id, data); break;
    }
    if (result == 1 || result == -100)
        m_lib.deviceLog().add(e, 2, 0, logKey(id), channel);
    return result;
}
