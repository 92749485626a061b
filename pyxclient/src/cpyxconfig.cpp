/*
 * Maps configuration ids to rules and keeps each device's configuration records. The rules say
 * whether an id is readable, writable, device-wide or all-channel, how its default is filled and
 * which log key it uses. Records are held compressed in a map keyed by serial, channel, kind and
 * id, and the config_records table mirrors that map. read checks the size and answers from a
 * computed value, a stored record or a default. write passes through store, which applies each
 * id's checks and side effects before saving, then adds a device log entry when the save succeeds.
 */
#include "cpyxconfig.h"
#include "cpyxconfigalarm.h"
#include "cpyxconfigmedia.h"

#include "cpyxconfignet.h"

#include "cpyxconfigrules.h"
#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <pyxclient/PYXMediaRecords.h>
#include <pyxclient/PYXNetRecords.h>
#include <pyxclient/PYXRecords.h>

#include <QDataStream>
#include <QDateTime>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pyxconfig {

namespace {

// One entry per supported id. R and W allow reads and writes. Device marks ids that apply to the
// whole device, and AllChannels marks ids that keep every channel in one record. The Fill tag
// picks how a default is made, and the string is the key for the device log. An id missing here is
// refused by known, readable, writable and check.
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
    {PYXConfig::DiskManage, R | W | AllChannels, Fill::Disks, "StorageNotExist"},
    {PYXConfig::RecordSchedule, R | W, Fill::Zero, "Record"},
    {PYXConfig::SnapshotSchedule, R | W, Fill::Zero, "Snapshot"},
    {PYXConfig::SystemConfig, R | W, Fill::SysConfig, "General"},
    {PYXConfig::RestoreDefaults, R | W, Fill::Defaults, "General"},
    {PYXConfig::Encode, R | W | AllChannels, Fill::Encode, "Encode"},
    {PYXConfig::Overlay, R | W | AllChannels, Fill::Overlay, "VideoWidget"},
    {PYXConfig::SnapshotEncode, R | W | AllChannels, Fill::Encode, "Snapshot"},
    {PYXConfig::PtzSerial, R | W, Fill::Serial, "PTZAlarmProtocol"},
    {PYXConfig::CameraImage, R | W | AllChannels, Fill::Camera, "Param"},
    {PYXConfig::ExceptionHandling, R | W, Fill::Alarm, "NetAbort"},
    {PYXConfig::MotionDetect, R | W, Fill::Alarm, "MotionDetect"},
    {PYXConfig::CameraMask, R | W, Fill::Alarm, "BlindDetect"},
    {PYXConfig::VideoLoss, R | W, Fill::Alarm, "LossDetect"},
    {PYXConfig::AlarmIn, R | W, Fill::Alarm, "LocalAlarm"},
    {PYXConfig::AlarmOut, R | W, Fill::Alarm, "AlarmOut"},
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
    {PYXConfig::PlateDetect, R | W, Fill::Alarm, "CarPlate"},
    {PYXConfig::BlurDetect, R | W, Fill::Alarm, "Analyze"},
    {PYXConfig::FaceDetect, R | W, Fill::Alarm, "Analyze"},
    {PYXConfig::SecurityQuestions, R | W, Fill::SafeQuestion, "AccountManual"},
    {PYXConfig::VideoAnalysis, R | W, Fill::Analysis, "Analyze"},
    {PYXConfig::SerialTransfer, R | W, Fill::Zero, "TranCommData"},
    {PYXConfig::TimedSnapshot, R | W | AllChannels, Fill::Zero, "Snapshot"},
    {PYXConfig::LightingControl, R | W | Device, Fill::Lighting, "ParameterEx"},
    {PYXConfig::LightingSensors, R | Device, Fill::Sensor, "ParameterEx"},
    {PYXConfig::LogStorage, R | W | Device, Fill::LogStorage, "General"},
    {PYXConfig::ManualAlarmOut, W | Device, Fill::Save, "AlarmOut"},
    {PYXConfig::LiveRegion, R, Fill::Region, "MotionDetect"},
};

} // namespace

// A linear search over kRules; it returns null for an id that has no rule.
const IdRule *ruleOf(int id)
{
    for (const IdRule &r : kRules)
        if (r.id == id)
            return &r;
    return nullptr;
}

int storeChannel(int id, int channel)
{
    const IdRule *rule = ruleOf(id);
    // Ids flagged Device or AllChannels, and those pyxnet::deviceWide reports, are stored under
    // channel -1; any other id keeps its channel. For example, Encode on channel 3 is stored under
    // -1.
    return (rule && (rule->flags & (Device | AllChannels))) || pyxnet::deviceWide(id) ? -1 : channel;
}

} // namespace pyxconfig

using namespace pyxconfig;

namespace {

// An address a device can take: unicast, neither 0.x.x.x nor loopback.
bool unicastAddress(const QByteArray &text)
{
    uint32_t networkOrder = 0;
    if (!pyx::parseIPv4(text, &networkOrder))
        return false;
    const int first = text.split('.').first().toInt();
    return first >= 1 && first <= 223 && first != 127;
}

} // namespace

CPyxConfig::CPyxConfig(CPyxLibrary &lib)
    : m_lib(lib)
{
}

QByteArray CPyxConfig::key(const QByteArray &serial, int channel, int kind, int id)
{
    // Joins the four parts with '/': key("AB", -1, 2, 5) gives "AB/-1/2/5".
    return serial + '/' + QByteArray::number(channel) + '/' + QByteArray::number(kind) + '/'
           + QByteArray::number(id);
}

void CPyxConfig::clear()
{
    m_records.clear();
    // Pending address changes are dropped together with the records.
    pendingAddress.clear();
}

void CPyxConfig::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT serial, channel, kind, id, data FROM config_records"));
    // Rows are loaded still compressed, the form put stores; get uncompresses them on each read.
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
    // A missing key gives an empty array, which callers take as a size mismatch and replace with a
    // default.
    return qUncompress(*it);
}

void CPyxConfig::put(const QByteArray &serial, int channel, int kind, int id, const QByteArray &data)
{
    // The same compressed bytes go to memory and to the table, and INSERT OR REPLACE lets a later
    // put for the same key overwrite the row.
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
    // Ids without a rule are logged under "ParameterEx".
    return r ? r->key : "ParameterEx";
}

int CPyxConfig::check(PyxDevice &d, int channel, int id, bool forWrite) const
{
    const IdRule *rule = ruleOf(id);
    // Checks run in this order: the rule and its direction, an online fleet entry, the channel
    // range, and then capabilities specific to the id.
    if (!rule || !(rule->flags & (forWrite ? W : R)))
        return PYXResult::NotSupported;
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e)
        return PYXResult::Offline;
    // Per-channel ids accept -1 up to channelCount()-1; Device ids skip the range check.
    if (!(rule->flags & Device) && (channel < -1 || channel >= e->channelCount()))
        return PYXResult::InvalidParam;
    switch (id) {
    case PYXConfig::LightingControl:
    case PYXConfig::LightingSensors:
        if (e->kind != FleetKind::Lighting)
            return PYXResult::NotSupported;
        break;
    case PYXConfig::LogStorage:
        if (!e->hasAbility(Ability::LogStorage))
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

QByteArray CPyxConfig::currentRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size)
{
    const int keyChannel = storeChannel(id, channel);
    switch (id) {
    case PYXConfig::DeviceUsers:
    // These ids are built afresh and never come from a stored record.
    case PYXConfig::DeviceUsersRefresh: return accounts(e);
    case PYXConfig::ChannelStatus:
    case PYXConfig::NetDdnsStatus:
    case PYXConfig::WifiApList:
    case PYXConfig::RemoteChannel: return defaultRecord(d, e, channel, id, size);
    case PYXConfig::LightingControl: return lightingRecord(d, e);
    case PYXConfig::LightingSensors: return sensorRecord(d, e);
    case PYXConfig::LiveRegion: {
        // LiveRegion returns the channel's own MotionDetect record, read under the raw channel
        // rather than storeChannel. A record of the wrong size falls back to the MotionDetect
        // default.
        QByteArray motion = get(e.serial, channel, Config, PYXConfig::MotionDetect);
        if (motion.size() != sizeOf(PYXConfig::MotionDetect))
            motion = defaultRecord(d, e, channel, PYXConfig::MotionDetect, sizeOf(PYXConfig::MotionDetect));
        return motion;
    }
    default: break;
    }
    // NetRtsp reads and writes the NetTcpIp record, so the two ids share one stored record.
    const int storageId = id == PYXConfig::NetRtsp ? PYXConfig::NetTcpIp : id;
    QByteArray r = get(e.serial, keyChannel, Config, storageId);
    // A stored record of the wrong size counts as missing and is replaced by the default.
    if (r.size() != size)
        r = defaultRecord(d, e, channel, id, size);
    if (id == PYXConfig::AlarmOut)
        pyxAlarmOutStatus(m_lib.devices().entryState(d.fleetIndex).alarmOutputs, r);
    if (id == PYXConfig::Overlay) {
        auto *o = as<PYX_OverlayConfigAll>(r);
        // Channel names always come from channelName, and the overlay is then refreshed with the
        // device's clock.
        for (int ch = 0; ch < int(std::size(o->channelNames)); ++ch)
            pyx::copyText(o->channelNames[ch], sizeof(o->channelNames[ch]), channelName(e, ch));
        pyxmedia::refreshOverlay(r, m_lib.devices().deviceSeconds(d.fleetIndex));
    } else if (id == PYXConfig::SystemConfig) {
        // The date and time fields follow the device's clock, which includes the offset a
        // SystemConfig save sets, on every read.
        const QDateTime t = QDateTime::fromSecsSinceEpoch(m_lib.devices().deviceSeconds(d.fleetIndex));
        auto *s = as<PYX_SystemConfigInfo>(r);
        s->year = t.date().year();
        s->month = t.date().month();
        s->day = t.date().day();
        s->hour = t.time().hour();
        s->minute = t.time().minute();
        s->second = t.time().second();
    } else if (id == PYXConfig::NetTcpIp || id == PYXConfig::NetRtsp) {
        auto *n = as<PYX_NetCommonInfo>(r);
        // The address fields always come from the fleet entry, so a saved pending address is not
        // shown until the entry itself changes.
        n->ipAddress = ipWord(e.ipv4);
        n->subnetMask = ipWord(e.mask);
        n->gateway = ipWord(e.gateway);
        n->tcpPort = e.port;
    }
    return r;
}

// Ids whose reads are made afresh each time (see currentRecord and read).
constexpr int kComputedIds[] = {
    PYXConfig::NetDdnsStatus,      PYXConfig::WifiApList,    PYXConfig::DeviceUsers,
    PYXConfig::DeviceUsersRefresh, PYXConfig::RemoteChannel, PYXConfig::RemoteSearch,
    PYXConfig::ConfigExport,       PYXConfig::ChannelStatus, PYXConfig::LightingControl,
    PYXConfig::LightingSensors,    PYXConfig::LiveRegion};

bool CPyxConfig::putAsSaved(const FleetEntry &e, int channel, int id, const QByteArray &data)
{
    // Stores a record as though it had been saved, without store's checks, side effects or log
    // entry. It refuses unreadable ids, computed ids, records of the wrong size and channels out
    // of range.
    const IdRule *rule = ruleOf(id);
    if (!rule || !(rule->flags & R)
        || std::find(std::begin(kComputedIds), std::end(kComputedIds), id) != std::end(kComputedIds))
        return false;
    if (data.size() != sizeOf(id))
        return false;
    if (!(rule->flags & Device) && (channel < -1 || channel >= e.channelCount()))
        return false;
    put(e.serial, storeChannel(id, channel), Config, id == PYXConfig::NetRtsp ? PYXConfig::NetTcpIp : id,
        data);
    return true;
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
        // RemoteSearch accepts the current size or the old one; an answer of the old size reports
        // length -1.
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
        // Reply layout: the export's byte count at offset 0, the device name in 64 bytes at offset
        // 4, and the data from offset 68, with at most 65536 bytes copied. The count at offset 0
        // is the full size even when the copy is cut short.
        QByteArray r(size, '\0');
        const QByteArray data = exportRecords(*e);
        pyx::putInt(r, 0, int32_t(data.size()));
        pyx::putBytes(r, 4, e->name.toLocal8Bit(), 64);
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

// ---------------------------------------------------------------- writes

int CPyxConfig::write(PyxDevice &d, int channel, int id, const QByteArray &data)
{
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e)
        return PYXResult::Offline;
    const int keyChannel = storeChannel(id, channel);
    // store may clear log. Only Success and SuccessAfterReboot are logged, as type 2 with the id's
    // log key.
    bool log = true;
    const int result = store(d, *e, channel, keyChannel, id, data, log);
    if (log && (result == PYXResult::Success || result == PYXResult::SuccessAfterReboot))
        m_lib.deviceLog().add(*e, 2, 0, logKey(id), channel);
    return result;
}

// The device's rules for a save of id: checks, side effects, the stored record.
// log is cleared for saves that add no configuration entry to the device log.
// Long because it holds one case per id that has rules of its own.
int CPyxConfig::store(PyxDevice &d, const FleetEntry &e, int channel, int keyChannel, int id,
                      const QByteArray &data, bool &log)
{
    int result = PYXResult::Success;
    switch (id) {
    case PYXConfig::NetTcpIp:
    case PYXConfig::NetRtsp: {
        const auto *n = as<PYX_NetCommonInfo>(data);
        const QByteArray ip = pyx::ipv4Text(n->ipAddress);
        const QByteArray mask = pyx::ipv4Text(n->subnetMask);
        const QByteArray gateway = pyx::ipv4Text(n->gateway);
        if (n->tcpPort != e.port)
            result = PYXResult::SuccessAfterReboot; // the port as well takes effect at the next reboot
        // The address as the device holds it (a device known by no IPv4 address holds 0.0.0.0):
        // an unchanged one is no change of address.
        if (ip != pyx::ipv4Text(ipWord(e.ipv4))) {
            // A changed address must be unicast with a valid mask; otherwise the write fails and
            // nothing is stored.
            if (!unicastAddress(ip) || !pyx::isMask(mask))
                return PYXResult::InvalidParam;
            // Takes effect at the next reboot.
            pendingAddress[e.serial] = {ip, mask, gateway};
            result = PYXResult::SuccessAfterReboot;
        }
        // The record is saved under NetTcpIp even for a NetRtsp write, matching how currentRecord
        // reads it.
        put(e.serial, keyChannel, Config, PYXConfig::NetTcpIp, data);
        break;
    }
    case PYXConfig::NetEmailTest: {
        const auto *m = as<PYX_NetEmailInfo>(data);
        // The test only checks fields: a non-empty server address and a port from 1 to 65535.
        // Nothing is stored or logged.
        const bool ok = !pyx::fieldText(m->serverAddress).isEmpty() && m->port >= 1 && m->port <= 65535;
        log = false;
        return ok ? PYXResult::Success : PYXResult::ConnectServerError;
    }
    case PYXConfig::NetDdnsApply: result = writeDdns(e, channel, data); break;
    case PYXConfig::NetPmsClear: {
        // The clear empties the PMS record's subscriber count.
        QByteArray pms = currentRecord(d, e, -1, PYXConfig::NetPms, sizeOf(PYXConfig::NetPms));
        // Only maxSub is zeroed, in the PMS record as it currently reads, and the result is stored
        // device-wide.
        as<PYX_NetPMSInfo>(pms)->maxSub = 0;
        put(e.serial, -1, Config, PYXConfig::NetPms, pms);
        log = false;
        return PYXResult::Success;
    }
    case PYXConfig::NetIpv6:
        put(e.serial, keyChannel, Config, id, data);
        result = PYXResult::SuccessAfterReboot;
        break;
    case PYXConfig::DiskManage: {
        QByteArray stored = data;
        // applyStorageOperation may change the record. Only InvalidParam stops the save; any other
        // result is stored and returned.
        result = pyxmedia::applyStorageOperation(stored);
        if (result == PYXResult::InvalidParam)
            return result;
        put(e.serial, keyChannel, Config, id, stored);
        break;
    }
    case PYXConfig::RecordSchedule:
        // A record length below 1 is refused, and nothing is stored.
        if (as<PYX_RecordConfig>(data)->recordLength < 1)
            return PYXResult::ConfigRefused;
        put(e.serial, keyChannel, Config, id, data);
        break;
    case PYXConfig::SystemConfig: {
        const auto *s = as<PYX_SystemConfigInfo>(data);
        const QDateTime t(QDate(s->year, s->month, s->day), QTime(s->hour, s->minute, s->second));
        // A valid date sets the device's clock offset to the given time minus the library's time;
        // for example, 100 s ahead gives an offset of 100. An invalid date leaves the offset as it
        // was, but the record is still stored.
        if (t.isValid())
            m_lib.devices().entryState(d.fleetIndex).clockOffset = t.toSecsSinceEpoch() - m_lib.nowSeconds();
        const QByteArray before = get(e.serial, keyChannel, Config, PYXConfig::SystemConfig);
        // Without a stored record of the same size, the old standard counts as 0, so any nonzero
        // standard asks for a reboot.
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
        // Names go into 64-byte slots, one per channel, and are stored as a device-wide State
        // record. A name over 31 bytes refuses the whole write before anything is stored.
        QByteArray names(4096, '\0');
        const auto *o = as<PYX_OverlayConfigAll>(data);
        for (int ch = 0; ch < int(std::size(o->channelNames)); ++ch) {
            const QByteArray n = pyx::fieldText(o->channelNames[ch]);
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
    case PYXConfig::RemoteAddress: log = false; return modifyRemoteAddress(data);
    case PYXConfig::Uart: {
        QByteArray before = get(e.serial, keyChannel, Config, id);
        if (before.size() != data.size())
            before = defaultRecord(d, e, channel, id, data.size());
        // A change of the port's function name asks for a reboot; the default stands in for the
        // old record when none of the right size is stored.
        const QByteArray oldName = before.size() == data.size()
                                       ? pyx::fieldText(as<PYX_UartConfigInfo>(before)->function)
                                       : QByteArray();
        if (pyx::fieldText(as<PYX_UartConfigInfo>(data)->function) != oldName)
            result = PYXResult::SuccessAfterReboot;
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::ConfigExport: {
        // The byte count at offset 0 must lie between 0 and 65536; the data imported starts at
        // offset 68, the layout read produces.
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
        // As with Uart, only a change of the current mode asks for a reboot.
        const int oldMode = before.size() == data.size() ? as<PYX_ChannelModeInfo>(before)->currentMode : 0;
        if (as<PYX_ChannelModeInfo>(data)->currentMode != oldMode)
            result = PYXResult::SuccessAfterReboot;
        put(e.serial, keyChannel, Config, id, data);
        break;
    }
    case PYXConfig::LightingControl: {
        const auto *c = as<PYX_EBM_CfgAll>(data);
        // The year is taken modulo 100 into the 2000s: both 2024 and 24 give 2024. A valid time
        // sets the clock offset as SystemConfig does.
        const QDateTime t(QDate(2000 + (c->year % 100), c->month, c->day), QTime(c->hour, c->minute));
        if (t.isValid())
            m_lib.devices().entryState(d.fleetIndex).clockOffset = t.toSecsSinceEpoch() - m_lib.nowSeconds();
        put(e.serial, -1, Config, id, data);
        break;
    }
    case PYXConfig::ManualAlarmOut: {
        PyxEntryState &st = m_lib.devices().entryState(d.fleetIndex);
        // The output list grows to alarmOut entries, and only output 0 is set.
        while (st.alarmOutputs.size() < e.alarmOut)
            st.alarmOutputs.append(0);
        st.alarmOutputs[0] = as<PYX_AlarmOutBlock>(data)->state;
        // The log code is 2 when the output is switched on and 14 when it is switched off.
        m_lib.deviceLog().add(e, 4, (st.alarmOutputs[0] ? 0 : 1) * 12 + 2, "1", 0);
        log = false;
        return PYXResult::Success;
    }
    // Ids with no rules of their own are stored as given.
    default: put(e.serial, keyChannel, Config, id, data); break;
    }
    return result;
}
