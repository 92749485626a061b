// Saves with rules of their own (accounts, DDNS, remote device address,
// restoring defaults), the remote device search and the export and import of
// a device's records.
#include "cpyxconfig.h"
#include "cpyxconfignet.h"

#include "cpyxconfigrules.h"
#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <pyxclient/PYXNetRecords.h>
#include <pyxclient/PYXRecords.h>

#include <QDataStream>

using namespace pyxconfig;

namespace {

// Categories of the restore-defaults record (bytes 3 to 12) and the ids they reset.
struct Category
{
    // Offset into the restore-defaults record; a non-zero byte at this offset selects the
    // category.
    int byte;
    // Record ids cleared when the category is selected; the list may be empty, as for byte 10,
    // whose reset is done separately in restoreDefaults.
    std::initializer_list<int> ids;
};
// Each entry's byte is read on its own, so the record passed to restoreDefaults must be at least
// 13 bytes long for byte 12 to be read.
const Category kCategories[] = {
    {3, {PYXConfig::SystemConfig, PYXConfig::Maintenance, PYXConfig::ChannelMode}},
    {4, {PYXConfig::Encode, PYXConfig::SnapshotEncode}},
    {5, {PYXConfig::RecordSchedule, PYXConfig::SnapshotSchedule, PYXConfig::TimedSnapshot}},
    {6, {PYXConfig::NetDas,        PYXConfig::NetCloud,         PYXConfig::NetEmail,
         PYXConfig::NetFtp,        PYXConfig::NetDdns,          PYXConfig::NetPppoe,
         PYXConfig::NetIpFilter,   PYXConfig::NetNtp,           PYXConfig::NetArsp,
         PYXConfig::Net3G,         PYXConfig::NetMobileMonitor, PYXConfig::NetUpnp,
         PYXConfig::NetWifi,       PYXConfig::NetAlarmCentre,   PYXConfig::NetPms,
         PYXConfig::NetPhoneAlarm, PYXConfig::NetMms,           PYXConfig::NetDomainServer,
         PYXConfig::NetGodEye,     PYXConfig::NetKeyboard,      PYXConfig::NetLocalSdk,
         PYXConfig::NetSpvmn,      PYXConfig::NetVpn,           PYXConfig::P2pUid,
         PYXConfig::SerialTransfer}},
    {7, {PYXConfig::NetTcpIp, PYXConfig::NetIpv6}},
    {8,
     {PYXConfig::ExceptionHandling, PYXConfig::MotionDetect, PYXConfig::CameraMask, PYXConfig::VideoLoss,
      PYXConfig::AlarmIn, PYXConfig::AlarmOut, PYXConfig::PlateDetect, PYXConfig::BlurDetect,
      PYXConfig::FaceDetect, PYXConfig::SecurityQuestions, PYXConfig::VideoAnalysis}},
    {9, {PYXConfig::PtzSerial, PYXConfig::Uart}},
    {10, {}},
    {11, {PYXConfig::Overlay}},
    {12, {PYXConfig::CameraImage}},
};

// Seven characters; exportRecords appends a zero byte, giving an 8-byte lead before the 16-byte
// serial, so the export header is 24 bytes.
const QByteArray kExportMagic("PYXCFG1");

} // namespace

// Builds a remote search reply of size bytes from the fleet's entries, in one of two layouts;
// unfilled slots stay zero.
QByteArray CPyxConfig::remoteSearch(const FleetEntry &recorder, int size, int extra)
{
    QByteArray r(size, '\0');
    // The layout with an explicit count is used only when the buffer is exactly the size of the
    // RemoteSearch record; any other size gets the old fixed-array layout.
    const bool counted = size == sizeOf(PYXConfig::RemoteSearch);
    int n = 0;
    // Capacity of each layout: 256 devices in the counted list, 500 in the old one.
    const int max = counted ? 256 : 500;
    for (const FleetEntry &c : m_lib.fleet().entries()) {
        // Skips the recorder that asked, and any entry that is off the LAN, offline or has no IPv4
        // address.
        if (&c == &recorder || !c.lan || !c.online || c.ipv4.isEmpty())
            continue;
        if (c.kind != FleetKind::IPC && c.kind != FleetKind::Plate)
            continue;
        // Kind 0 for the own vendor and 1 for any other; only the counted layout lets extra change
        // this below.
        int kind = PYXVendor::isOwnVendor(c.vendor) ? 0 : 1;
        if (counted) {
            // With extra 129 only own-vendor devices are listed; with 65534 only ONVIF devices,
            // all as kind 1; with 65535 every device is listed as kind 2. Any other value leaves
            // filter and kind unchanged.
            if (extra == 129 && !PYXVendor::isOwnVendor(c.vendor))
                continue;
            if (extra == 65534) {
                if (!c.onvif)
                    continue;
                kind = 1;
            }
            if (extra == 65535)
                kind = 2;
        }
        // Checked after the filters, so only listed devices count toward the cap; the scan stops
        // once the layout is full.
        if (n >= max)
            break;
        // Filled once in the old per-device layout, then either stored as it is or copied field by
        // field into the counted layout.
        PYX_DigRemoteDeviceNet net;
        // Zeroing first leaves the words, flag and text padding that are not set below at zero.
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
            // Rewritten after every device, so the count always equals the devices stored so far;
            // with no match it keeps the zero the buffer was created with.
            list->count = n + 1;
        } else {
            as<PYX_DigRemoteSearchListOld>(r)->devices[n] = net;
        }
        ++n;
    }
    return r;
}

// Output is the magic, a zero byte, the serial padded with zeros or cut to 16 bytes, then one
// QDataStream entry of id, channel and stored value per config record of this device.
QByteArray CPyxConfig::exportRecords(const FleetEntry &e)
{
    QByteArray out = kExportMagic;
    out.append('\0');
    out.append(e.serial.leftJustified(16, '\0', true));
    const QByteArray prefix = e.serial + '/';
    for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        // Keys are serial/channel/kind/id; only keys with three parts after the serial, kind
        // Config and an id other than 69 are exported. Example: a key of serial, 2, Config, 47
        // gives channel 2 and id 47.
        const QList<QByteArray> parts = it.key().mid(prefix.size()).split('/');
        if (parts.size() != 3 || parts[1].toInt() != Config || parts[2].toInt() == 69)
            continue;
        QByteArray entry;
        QDataStream s(&entry, QIODevice::WriteOnly);
        s << qint32(parts[2].toInt()) << qint32(parts[0].toInt()) << it.value();
        // An entry that would take the total past 65536 bytes is skipped without ending the loop,
        // so later smaller entries can still fit.
        if (out.size() + entry.size() > 65536)
            continue;
        out.append(entry);
    }
    return out;
}

// Validation is all-or-nothing: every entry is parsed and checked before any record is written, so
// one bad entry leaves the stored records untouched.
int CPyxConfig::importRecords(const FleetEntry &e, const QByteArray &data)
{
    // 24 bytes is the export header: 8 bytes of magic and zero, then 16 of serial.
    if (!data.startsWith(kExportMagic) || data.size() < 24)
        return PYXResult::InvalidParam;
    // The data must come from the same serial, compared after the same padding exportRecords
    // applies.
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
        // Each value is passed through qUncompress and must then have its id's record size;
        // NetRtsp records are checked against the NetTcpIp size.
        const QByteArray record = qUncompress(packed);
        if (record.size() != sizeOf(id == PYXConfig::NetRtsp ? PYXConfig::NetTcpIp : id))
            return PYXResult::InvalidParam;
        records.append({id, channel, record});
    }
    for (const auto &[id, channel, record] : records)
        put(e.serial, channel, Config, id, record);
    // Reported as needing a reboot even for an empty body, which writes nothing.
    return PYXResult::SuccessAfterReboot;
}

// Applies one account operation to a copy of the stored account block and saves the whole block
// only on success; every rejection returns before the save.
int CPyxConfig::writeAccounts(const FleetEntry &e, int id, const QByteArray &data)
{
    QByteArray block = accounts(e);
    auto *a = as<PYX_AccountManageInfo>(block);
    // Counts read from the stored block are clamped to 0..60 users and 0..50 groups, the same caps
    // the add cases enforce, bounding the lookup loops.
    a->userCount = qBound(0, a->userCount, 60);
    a->groupCount = qBound(0, a->groupCount, 50);
    // Returns the index of the first entry with that name, or the InvalidParam code when there is
    // none; callers treat any negative result as not found.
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
    // 1 is the success value, as in modifyRemoteAddress.
    int result = 1;
    switch (id) {
    case PYXConfig::AddUser: {
        const auto *u = as<PYX_AccountUserInfo>(data);
        const QByteArray name = pyx::fieldText(u->name);
        if (name.isEmpty() || a->userCount >= 60 || u->rightCount < 0 || u->rightCount > 200)
            return PYXResult::InvalidParam;
        if (userIndex(name) >= 0)
            return PYXResult::AccountUserExists;
        // A user can be added only to a group that already exists.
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
        // The stored reserved byte survives the overwrite; every other field comes from the
        // request, apart from an empty password.
        const uint8_t reserved = a->users[i].reserved;
        const PYX_AccountUserInfo before = a->users[i];
        a->users[i] = m->user;
        // A modification without a password keeps the one the user has.
        if (pyx::fieldText(m->user.password).isEmpty())
            std::memcpy(a->users[i].password, before.password, sizeof(before.password));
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
        // Renaming a group also rewrites the group field of each of its users, so they still match
        // it in DeleteGroup's in-use check.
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
        // Passwords are compared as text; a wrong old password leaves the block unchanged.
        if (pyx::fieldText(a->users[i].password) != pyx::fieldText(m->oldPassword))
            return PYXResult::AccountWrongPassword;
        pyx::copyText(a->users[i].password, 32, pyx::fieldText(m->newPassword));
        break;
    }
    case PYXConfig::DeleteUser: {
        const auto *u = as<PYX_AccountUserInfo>(data);
        const QByteArray name = pyx::fieldText(u->name);
        // These two names are refused before the lookup, so they can never be deleted.
        if (name == "admin" || name == "default")
            return PYXResult::AccountUserReserved;
        const int i = userIndex(name);
        if (i < 0)
            return PYXResult::AccountUserUnknown;
        // Later users shift down one slot and the freed last slot is zeroed; e.g. deleting index 1
        // of 3 moves user 2 into slot 1, clears slot 2 and leaves a count of 2.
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
        // A group that any user still names cannot be deleted.
        for (int u = 0; u < a->userCount; ++u)
            if (pyx::fieldText(a->users[u].group) == name)
                return PYXResult::AccountGroupInUse;
        for (int k = i; k + 1 < a->groupCount; ++k)
            a->groups[k] = a->groups[k + 1];
        std::memset(&a->groups[--a->groupCount], 0, sizeof(PYX_AccountGroupInfo));
        break;
    }
    // Unknown ids return without saving.
    default: return PYXResult::NotSupported;
    }
    // Accounts are stored as device state at channel -1, not as config.
    put(e.serial, -1, State, PYXConfig::DeviceUsers, block);
    return result;
}

// Saves the DDNS record and reports whether a domain was created, updated or removed; the first
// enabled entry decides the result and ends the scan.
int CPyxConfig::writeDdns(const FleetEntry &e, int channel, const QByteArray &data)
{
    Q_UNUSED(channel);
    const QByteArray before = get(e.serial, -1, Config, PYXConfig::NetDdns);
    int result = PYXResult::DdnsUpdated;
    bool enabled = false;
    // Old entries are compared only when the stored record has the new record's size; otherwise
    // every entry counts as having had no domain.
    const bool hadBefore = before.size() == data.size();
    const PYX_NetDDNSEntry *oldEntries = hadBefore ? as<PYX_NetDDNSInfo>(before)->entries : nullptr;
    const PYX_NetDDNSInfo *info = as<PYX_NetDDNSInfo>(data);
    const PYX_NetDDNSEntry *entries = info->entries;
    for (int i = 0; i < int(std::size(info->entries)); ++i) {
        const QByteArray old = hadBefore ? pyx::fieldText(oldEntries[i].domain) : QByteArray();
        if (!entries[i].enable) {
            // An entry that had a domain and is switched off gives its domain up.
            if (hadBefore && oldEntries[i].enable && !old.isEmpty() && result == PYXResult::DdnsUpdated)
                result = PYXResult::DdnsRemoved;
            // Disabled entries never end the scan, and a later enabled entry replaces Removed.
            // Example: entry 0 had a domain and is now off, entry 1 is on with no old domain:
            // Removed, then Created.
            continue;
        }
        const QByteArray domain = pyx::fieldText(entries[i].domain).toLower();
        if (domain.isEmpty())
            return PYXResult::DdnsNoDomain;
        // The domain is compared in lower case with the fleet's taken set; errors return before
        // anything is saved.
        if (m_lib.fleet().ddnsTaken().contains(domain))
            return PYXResult::DdnsDomainTaken;
        result = old.isEmpty() ? PYXResult::DdnsCreated : PYXResult::DdnsUpdated;
        enabled = true;
        break;
    }
    // Saved even when no entry is enabled; the status then holds an empty domain.
    put(e.serial, -1, Config, PYXConfig::NetDdns, data);
    put(e.serial, -1, State, PYXConfig::NetDdnsStatus,
        enabled ? pyxnet::registeredDomain(data) : QByteArray());
    return result;
}

// Finds the first online LAN fleet entry whose MAC, in any case, or name matches the request,
// checks its credentials and moves it to the requested address.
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
        // Only the first match is checked; a credential mismatch returns without trying later
        // matches.
        if (pyx::fieldText(m->user) != e.user || pyx::fieldText(m->password) != e.password)
            return PYXResult::InvalidPassword;
        const QByteArray ip = pyx::ipv4Text(m->net.ipv4);
        const QByteArray mask = pyx::ipv4Text(m->net.mask);
        const QByteArray gateway = pyx::ipv4Text(m->net.gateway);
        // The new address must begin with 192.0.2. and the mask must pass pyx::isMask; the gateway
        // is not checked.
        if (!ip.startsWith("192.0.2.") || !pyx::isMask(mask))
            return PYXResult::InvalidParam;
        // No other fleet entry may already hold the address; the matched entry may keep its own.
        for (int k = 0; k < fleet.size(); ++k)
            if (k != i && fleet[k].ipv4 == ip)
                return PYXResult::DeviceAddressExists;
        m_lib.devices().changeEntryAddress(i, ip, mask, gateway);
        return 1;
    }
    // Reached when no online LAN entry matches.
    return PYXResult::InvalidParam;
}

// Removes the stored config records of each category whose byte in data is non-zero.
void CPyxConfig::restoreDefaults(const FleetEntry &e, const QByteArray &data)
{
    for (const Category &c : kCategories) {
        if (!data.at(c.byte))
            continue;
        for (int id : c.ids) {
            // Ids whose rule has the Device flag are stored once, at channel -1; all others are
            // removed at -1 and at each channel from 0 to channelCount() - 1.
            const IdRule *rule = ruleOf(id);
            if (rule && (rule->flags & Device)) {
                remove(e.serial, -1, Config, id);
                continue;
            }
            for (int ch = -1; ch < e.channelCount(); ++ch)
                remove(e.serial, ch, Config, id);
        }
        // Byte 10 drops the stored user accounts; byte 11 also drops the Overlay state along with
        // its config.
        if (c.byte == 10)
            remove(e.serial, -1, State, PYXConfig::DeviceUsers);
        if (c.byte == 11)
            remove(e.serial, -1, State, PYXConfig::Overlay);
    }
}
