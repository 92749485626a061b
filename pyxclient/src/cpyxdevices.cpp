/*
 * Keeps the device and group lists and mirrors them into the groups, devices, meta, fleet_changes
 * and settings tables. It also simulates each device's link to a fleet entry. load() restores
 * state and skips or repairs damaged rows, and fleet_changes rows overlay stored edits onto fleet
 * entries. scheduleLogin() stamps a fresh token and schedules login(), which matches the address
 * to an entry, checks credentials with a lockout, updates connState and posts events; a newer
 * token makes older callbacks return early. armSchedules() starts timers for alarms, plate
 * recognition and sub-connection drops, each tied to the fleet generation. Every scheduled
 * callback takes the library mutex before touching state.
 */
#include "cpyxdevices.h"

#include "cpyxdevicelog.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "cpyxrecording.h"
#include "cpyxwindows.h"
#include "cpyxplate.h"
#include "cpyxrecordhistory.h"
#include "pyxtext.h"

#include <pyxclient/PYXVendor.h>

#include <QSqlQuery>
#include <QVariant>

namespace {
// Used both as the window in which failed passwords are counted and as how long the lock lasts.
constexpr int64_t kLockWindow = 10 * 60; // seconds
// The number of failed passwords inside the window that locks the entry.
constexpr int kLockAfter = 5;
// Cap on alarmRecords per serial; raiseAlarm drops the oldest beyond it.
constexpr int kMaxAlarmRecords = 2000;
} // namespace

CPyxDevices::CPyxDevices(CPyxLibrary &lib)
    : m_lib(lib)
{
}

// Group ids restart at 2 and device ids at 1; group 0 is always known, per groupKnown().
void CPyxDevices::clear()
{
    groups.clear();
    nextGroupId = 2;
    devices.clear();
    nextDeviceId = 1;
    lastSearch.clear();
    autoModifyIP = false;
    talkDevice = 0;
    m_entryStates.clear();
    m_fleetChanges.clear();
    alarmRecords.clear();
}

// Each count must lie in 0..kMaxChannels, and analog plus digital must also fit. Two counts that
// are each valid can still fail together.
bool CPyxDevices::countsFit(const PYX_DeviceInfo &info)
{
    auto fits = [](int32_t n) { return n >= 0 && n <= kMaxChannels; };
    return fits(info.analogCount) && fits(info.digitalCount)
           && info.analogCount + info.digitalCount <= kMaxChannels && fits(info.alarmInCount)
           && fits(info.alarmOutCount);
}

void CPyxDevices::load(QSqlDatabase &db)
{
    // An id of a row: within 1..kMaxId, or 0 when the row's id is damaged.
    auto rowId = [](const QVariant &v) {
        bool ok = false;
        const qlonglong id = v.toLongLong(&ok);
        // For example, 12 gives 12, while -3, a non-number or a value above kMaxId gives 0.
        return ok && id >= 1 && id <= kMaxId ? int(id) : 0;
    };
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT id, name FROM groups"));
    while (q.next()) {
        const int id = rowId(q.value(0));
        if (id == 0) {
            m_lib.skipDamagedRow("groups", q.value(0), "id out of range");
            continue;
        }
        groups.insert(id, q.value(1).toString().toUtf8());
    }
    q.exec(QStringLiteral("SELECT id, record FROM devices"));
    while (q.next()) {
        const QByteArray blob = q.value(1).toByteArray();
        const int id = rowId(q.value(0));
        const char *damage = nullptr;
        PyxDevice d;
        if (id == 0) {
            damage = "id out of range";
        } else if (blob.size() != int(sizeof(PYX_DeviceInfo))) {
            damage = "record size";
        } else {
            std::memcpy(&d.info, blob.constData(), sizeof(PYX_DeviceInfo));
            if (!countsFit(d.info))
                damage = "channel or alarm counts";
            else if (d.info.groupId < 0 || d.info.groupId > kMaxId)
                damage = "group id";
        }
        if (damage) {
            m_lib.skipDamagedRow("devices", q.value(0), damage);
            continue;
        }
        // The row key, not the stored blob, decides the id. Connection fields are reset because no
        // device is connected at load time.
        d.info.deviceId = id;
        d.info.connState = 0;
        d.info.statusHandle = 0;
        devices.insert(d.info.deviceId, d);
    }
    q.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('next_device_id', 'next_group_id')"));
    while (q.next()) {
        bool ok = false;
        const qlonglong next = q.value(1).toLongLong(&ok);
        // kMaxId + 1 is accepted because it marks the counter as used up; allocation then returns
        // -1.
        if (!ok || next < 1 || next > qlonglong(kMaxId) + 1) {
            m_lib.skipDamagedRow("meta", q.value(0), "counter out of range");
            continue;
        }
        // qMax means a stored counter can only raise the current value, never lower it.
        if (q.value(0).toString() == QLatin1String("next_device_id"))
            nextDeviceId = qMax(nextDeviceId, int(next));
        else
            nextGroupId = qMax(nextGroupId, int(next));
    }
    // These rows are only cached here; applyFleetChanges() writes them onto the fleet entries.
    q.exec(QStringLiteral("SELECT serial, key, value FROM fleet_changes"));
    while (q.next())
        m_fleetChanges[q.value(0).toString().toUtf8()][q.value(1).toString().toUtf8()] =
            q.value(2).toString().toUtf8();
    q.exec(QStringLiteral("SELECT value FROM settings WHERE key = 'auto_modify_ip'"));
    if (q.next())
        autoModifyIP = q.value(0).toString() == QLatin1String("1");
    // Raises the counters past every loaded id, even when the meta row is missing or too low, so
    // no id is handed out twice.
    for (const int id : groups.keys())
        nextGroupId = qMax(nextGroupId, id + 1);
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        nextDeviceId = qMax(nextDeviceId, it.key() + 1);
        // Devices of a removed group move to the default group.
        if (it->info.groupId != 0 && !groups.contains(it->info.groupId)) {
            it->info.groupId = 0;
            save(*it);
        }
    }
}

// Overwrites only the five known keys and ignores others. The port goes through toInt, so a
// non-numeric value becomes 0. Running this twice gives the same result.
void CPyxDevices::applyFleetChanges()
{
    for (FleetEntry &e : m_lib.fleet().entries()) {
        const auto it = m_fleetChanges.constFind(e.serial);
        if (it == m_fleetChanges.constEnd())
            continue;
        for (auto kv = it->constBegin(); kv != it->constEnd(); ++kv) {
            if (kv.key() == "ipv4")
                e.ipv4 = kv.value();
            else if (kv.key() == "mask")
                e.mask = kv.value();
            else if (kv.key() == "gateway")
                e.gateway = kv.value();
            else if (kv.key() == "firmware")
                e.firmware = kv.value();
            else if (kv.key() == "port")
                e.port = kv.value().toInt();
        }
    }
}

// Updates the cache, the table and the fleet in that order, so callers reading the entry right
// after this call see the new value.
void CPyxDevices::setFleetChange(const QByteArray &serial, const QByteArray &key, const QByteArray &value)
{
    m_fleetChanges[serial][key] = value;
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO fleet_changes (serial, key, value) VALUES (?, ?, ?)"),
        {QString::fromUtf8(serial), QString::fromUtf8(key), QString::fromUtf8(value)});
    applyFleetChanges();
}

// ---------------------------------------------------------------- groups

bool CPyxDevices::groupKnown(long groupId) const
{
    // Ids outside 0..INT32_MAX are rejected. A group id with no groups row still counts while any
    // device refers to it.
    if (groupId < 0 || groupId > INT32_MAX)
        return false;
    if (groupId == 0 || groups.contains(int(groupId)))
        return true;
    for (const PyxDevice &d : devices)
        if (d.info.groupId == groupId)
            return true;
    return false;
}

// Writes the name currently cached, or an empty name if the id is missing. Saving the counters
// here also persists ids from allocateGroupId(), which does not save them itself.
void CPyxDevices::saveGroup(int id)
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO groups (id, name) VALUES (?, ?)"),
                       {id, QString::fromUtf8(groups.value(id))});
    saveCounters();
}

// Devices of the group are not moved here. load() moves them to group 0 on the next start.
void CPyxDevices::deleteGroup(int id)
{
    groups.remove(id);
    m_lib.store().exec(QStringLiteral("DELETE FROM groups WHERE id = ?"), {id});
}

// ---------------------------------------------------------------- devices

PyxDevice *CPyxDevices::find(long id)
{
    // Only ids from 1 to 0x7FFFFFFF that are present resolve.
    auto it = devices.find(int(id));
    if (id <= 0 || id > 0x7FFFFFFF || it == devices.end())
        return nullptr;
    return &*it;
}

// Returns the first match in QHash order, so with duplicate names the device returned is not
// fixed.
PyxDevice *CPyxDevices::findByName(const QByteArray &name)
{
    for (auto it = devices.begin(); it != devices.end(); ++it)
        if (pyx::fieldText(it->info.name) == name)
            return &*it;
    return nullptr;
}

// Returns -1 once ids are used up. The counter is saved before returning, so a reload never issues
// this id again.
int CPyxDevices::allocateDeviceId()
{
    if (nextDeviceId > kMaxId)
        return -1;
    const int id = nextDeviceId++;
    saveCounters();
    return id;
}

int CPyxDevices::allocateGroupId()
{
    if (nextGroupId > kMaxId)
        return -1;
    return nextGroupId++;
}

void CPyxDevices::saveCounters()
{
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('next_device_id', ?)"),
        {QString::number(nextDeviceId)});
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('next_group_id', ?)"),
                       {QString::number(nextGroupId)});
}

// Saves a copy with the connection fields zeroed, so the stored bytes carry no runtime state.
void CPyxDevices::save(const PyxDevice &d)
{
    PYX_DeviceInfo stored = d.info;
    stored.connState = 0;
    stored.statusHandle = 0;
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO devices (id, record) VALUES (?, ?)"),
        {d.info.deviceId, QByteArray(reinterpret_cast<const char *>(&stored), sizeof(stored))});
}

// Pending login callbacks need no cancelling: login() finds no device and returns.
void CPyxDevices::erase(int id)
{
    devices.remove(id);
    if (talkDevice == id)
        talkDevice = 0;
    m_lib.store().exec(QStringLiteral("DELETE FROM devices WHERE id = ?"), {id});
    m_lib.store().exec(QStringLiteral("DELETE FROM device_users WHERE device = ?"), {id});
}

bool CPyxDevices::isOnline(long id)
{
    PyxDevice *d = find(id);
    // connState holds the last login result, and only 1 means connected.
    return d && d->info.connState == 1;
}

// ---------------------------------------------------------------- fleet matching

bool CPyxDevices::vendorFits(int vendor, const FleetEntry &e)
{
    // Own-vendor devices match any own-vendor entry, and vendor 1 matches any entry with onvif
    // set. Every other vendor must match exactly.
    if (PYXVendor::isOwnVendor(vendor))
        return PYXVendor::isOwnVendor(e.vendor);
    if (vendor == 1)
        return e.onvif;
    return vendor == e.vendor;
}

// Returns the index of the first entry the address reaches, or -1. loginType 2 compares with the
// cloud id or serial, ignoring case, and 4 compares with the uuid exactly. Other types need the
// same port, then compare an IPv4 literal, a normalized IPv6 address, or the domain ignoring case.
int CPyxDevices::matchEntry(const PYX_DeviceInfo &info) const
{
    const QList<FleetEntry> &entries = m_lib.fleet().entries();
    const QByteArray address = pyx::fieldText(info.address);
    if (address.isEmpty())
        return -1;
    const QByteArray v6 = pyx::normalizeIPv6(address);
    for (int i = 0; i < entries.size(); ++i) {
        const FleetEntry &e = entries[i];
        bool reached = false;
        switch (info.loginType) {
        case 2:
            reached = address.compare(e.cloudId, Qt::CaseInsensitive) == 0
                      || address.compare(e.serial, Qt::CaseInsensitive) == 0;
            break;
        case 4: reached = !e.uuid.isEmpty() && address == e.uuid; break;
        default:
            if (info.port != e.port)
                break;
            if (pyx::isIPv4(address))
                reached = address == e.ipv4;
            else if (!v6.isEmpty())
                reached = v6 == e.ipv6;
            else
                reached = !e.domain.isEmpty() && address.compare(e.domain, Qt::CaseInsensitive) == 0;
            break;
        }
        if (reached && vendorFits(info.vendor, e))
            return i;
    }
    return -1;
}

// Checks existence, then online state and bound entry, then channel range, in that order. The
// out-parameters are written only on success.
int CPyxDevices::onlineChannel(long deviceId, int channel, bool checkChannel, PyxDevice **device,
                               const FleetEntry **entry)
{
    PyxDevice *d = find(deviceId);
    if (!d)
        return PYXResult::DeviceNotExist;
    const FleetEntry *e = entryOf(*d);
    if (d->info.connState != 1 || !e)
        return PYXResult::Offline;
    if (checkChannel && (channel < 0 || channel >= e->channelCount()))
        return PYXResult::InvalidParam;
    if (device)
        *device = d;
    if (entry)
        *entry = e;
    return PYXResult::Success;
}

const FleetEntry *CPyxDevices::entryOf(const PyxDevice &d) const
{
    const QList<FleetEntry> &entries = m_lib.fleet().entries();
    if (d.fleetIndex < 0 || d.fleetIndex >= entries.size())
        return nullptr;
    return &entries[d.fleetIndex];
}

PyxEntryState &CPyxDevices::entryState(int fleetIndex)
{
    // Keyed by serial, so the state follows the device even if fleet indexes shift. The index must
    // be valid.
    return m_entryStates[m_lib.fleet().entries().at(fleetIndex).serial];
}

QList<int> CPyxDevices::devicesOfEntry(int fleetIndex, bool onlineOnly) const
{
    QList<int> out;
    for (const PyxDevice &d : devices)
        if (d.fleetIndex == fleetIndex && (!onlineOnly || d.info.connState == 1))
            out.append(d.info.deviceId);
    return out;
}

int64_t CPyxDevices::deviceSeconds(int fleetIndex)
{
    // Shifts the library clock by the entry's own clock offset.
    return m_lib.nowSeconds() + entryState(fleetIndex).clockOffset;
}

// ---------------------------------------------------------------- logins

void CPyxDevices::scheduleLogin(int deviceId, int64_t extraDelayMs)
{
    PyxDevice *d = find(deviceId);
    if (!d)
        return;
    // The new token makes any earlier pending login or retry for this device return early. The
    // delay is chosen by whether an entry matches now.
    const uint64_t token = d->loginToken = ++m_nextToken;
    const bool reachable = matchEntry(d->info) >= 0;
    const int64_t delay = reachable ? m_lib.delayFor("Login", 200) : m_lib.delayFor("LoginTimeout", 3000);
    m_lib.clock().schedule(delay + extraDelayMs, [this, deviceId, token] {
        PyxGuard g(m_lib.mutex());
        login(deviceId, token);
    });
}

void CPyxDevices::loginAll()
{
    // Devices waiting for new credentials are left alone, so a wrong password is not retried on
    // its own.
    for (auto it = devices.begin(); it != devices.end(); ++it)
        if (it->info.connState != 1 && !it->waitCredentials)
            scheduleLogin(it.key());
}

void CPyxDevices::login(int deviceId, uint64_t token)
{
    PyxDevice *d = find(deviceId);
    // A token mismatch means a newer schedule or a drop() superseded this callback.
    if (!d || d->loginToken != token)
        return;
    const int index = matchEntry(d->info);
    int result;
    if (index < 0) {
        result = PYXResult::Timeout;
    } else {
        const FleetEntry &e = m_lib.fleet().entries()[index];
        PyxEntryState &st = entryState(index);
        const int64_t now = m_lib.nowSeconds();
        // The checks run in this order: no entry gives Timeout, then entry offline, then locked,
        // then unknown user (which is not counted as a failure), then wrong password.
        if (!e.online) {
            result = PYXResult::Offline;
        } else if (st.lockedUntil >= 0 && now < st.lockedUntil) {
            result = PYXResult::UserLocked;
        } else if (pyx::fieldText(d->info.user) != e.user) {
            result = PYXResult::UserNotExist;
        } else if (pyx::fieldText(d->info.password) != e.password) {
            // Failures older than the window are pruned before counting. For example, failures at
            // 0, 100, 200, 300 and 400 seconds make five, so the entry is locked until 1000.
            st.failures.append(now);
            while (!st.failures.isEmpty() && now - st.failures.first() > kLockWindow)
                st.failures.removeFirst();
            if (st.failures.size() >= kLockAfter) {
                st.lockedUntil = now + kLockWindow;
                st.failures.clear();
                result = PYXResult::UserLocked;
            } else {
                result = PYXResult::InvalidPassword;
            }
        } else {
            st.failures.clear();
            result = 1;
        }
    }
    // Also stores -1 when nothing matched, which makes entryOf() return null.
    d->fleetIndex = index;
    const int old = d->info.connState;
    if (result == 1) {
        const FleetEntry &e = m_lib.fleet().entries()[index];
        PYX_DeviceInfo before = d->info;
        pyx::copyText(d->info.serial, sizeof(d->info.serial), e.serial);
        pyx::copyText(d->info.mac, sizeof(d->info.mac), e.mac);
        // Vendor 1 devices keep their own channel counts and type.
        if (d->info.vendor != 1) {
            d->info.analogCount = e.analog;
            d->info.digitalCount = e.digital;
            d->info.deviceType = e.deviceType();
        }
        d->info.alarmInCount = e.alarmIn;
        d->info.alarmOutCount = e.alarmOut;
        d->hasBlock = true;
        d->info.statusHandle = deviceId;
        refreshBlock(*d);
        // Copying the runtime fields into the snapshot means the compare only sees persistent
        // changes, so the row is saved only when one happened.
        before.connState = d->info.connState;
        before.statusHandle = d->info.statusHandle;
        if (std::memcmp(&before, &d->info, sizeof(before)) != 0)
            save(*d);
    }
    d->info.connState = result;
    // Credential errors park the device until something clears waitCredentials, as
    // changeEntryAddress() does.
    d->waitCredentials = result == PYXResult::InvalidPassword || result == PYXResult::UserNotExist
                         || result == PYXResult::UserLocked;
    // A status event is posted only when the state actually changes.
    if (old != result)
        m_lib.post(PYXEvent::DeviceStatus, deviceId, 0, result);
    if (result == 1) {
        const FleetEntry &e = m_lib.fleet().entries()[index];
        for (int ch : e.fisheyeChannels)
            m_lib.post(PYXEvent::FishEye, deviceId, ch, d->fisheyeModes.value(ch, 0), 0, 1);
    }
    // Offline and Timeout retry after periodFor(10000) with a fresh token. A period of 0 or less
    // disables the retry.
    if (result == PYXResult::Offline || result == PYXResult::Timeout) {
        const int64_t period = m_lib.periodFor(10000);
        if (period > 0) {
            const uint64_t retry = d->loginToken = ++m_nextToken;
            m_lib.clock().schedule(period, [this, deviceId, retry] {
                PyxGuard g(m_lib.mutex());
                login(deviceId, retry);
            });
        }
    }
}

void CPyxDevices::drop(PyxDevice &d)
{
    // Bumping the token cancels any pending login even for a device that is not online.
    d.loginToken = ++m_nextToken;
    if (d.info.connState == 1) {
        d.info.connState = 0;
        if (talkDevice == d.info.deviceId)
            talkDevice = 0;
        // Windows showing the device lose it (2/3) before the device goes (1/4).
        m_lib.media().deviceLost(d.info.deviceId);
        m_lib.post(PYXEvent::DeviceOffline, d.info.deviceId);
    }
}

void CPyxDevices::setEntryOnline(int fleetIndex, bool online)
{
    FleetEntry &e = m_lib.fleet().entries()[fleetIndex];
    // Nothing happens when the state is unchanged, so no duplicate alarms or drops occur.
    if (e.online == online)
        return;
    e.online = online;
    // Recorders and decoders whose channels show this entry lose or regain the video.
    const QList<FleetEntry> &fleet = m_lib.fleet().entries();
    for (int i = 0; i < fleet.size(); ++i) {
        for (const FleetSource &src : fleet[i].decoderSources)
            if (src.source == e.name)
                raiseAlarm(i, fleet[i].analog + src.channel, 0, online ? 1 : 0);
    }
    if (!online) {
        for (auto it = devices.begin(); it != devices.end(); ++it)
            if (it->fleetIndex == fleetIndex)
                drop(*it);
        return;
    }
    // Records when the entry came up. The loop then schedules logins for idle devices bound to it
    // or whose address now matches it.
    entryState(fleetIndex).bootMs = m_lib.clock().nowMs();
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        if (it->info.connState == 1 || it->waitCredentials)
            continue;
        if (it->fleetIndex == fleetIndex || matchEntry(it->info) == fleetIndex)
            scheduleLogin(it.key());
    }
}

void CPyxDevices::refreshBlock(PyxDevice &d)
{
    const FleetEntry *e = entryOf(d);
    if (!d.hasBlock || !e)
        return;
    bool history[64] = {};
    // Only the first 64 channels are checked, matching the array size.
    CPyxRecordHistory::recordingAt(*e, m_lib.nowSeconds(), history, qMin(e->channelCount(), 64));
    refreshBlock(d, history);
}

void CPyxDevices::refreshBlock(PyxDevice &d, const bool *history)
{
    const FleetEntry *e = entryOf(d);
    if (!d.hasBlock || !e)
        return;
    // Zeroing first clears disks and channels that are no longer present. The count is one
    // connection plus this device's streams, with at most 8 disks and 64 channels.
    std::memset(&d.block, 0, sizeof(d.block));
    d.block.connectionCount = 1 + m_lib.media().streamsOf(d.info.deviceId);
    for (int i = 0; i < e->disks.size() && i < 8; ++i) {
        d.block.disks[i].present = 1;
        d.block.disks[i].totalMB = e->disks[i].totalMB;
        d.block.disks[i].freeMB = e->disks[i].freeMB;
    }
    for (int ch = 0; ch < e->channelCount() && ch < 64; ++ch)
        d.block.recording[ch] = m_lib.recording().recordsChannel(d.info.deviceId, ch) || history[ch] ? 1 : 0;
    pyx::copyText(d.block.firmware, sizeof(d.block.firmware), e->firmware);
}

// ---------------------------------------------------------------- LAN and addresses

PYX_LanDeviceInfo CPyxDevices::lanRecord(const FleetEntry &e, int family) const
{
    PYX_LanDeviceInfo r;
    pyx::copyText(r.hostName, sizeof(r.hostName), e.name);
    pyx::copyText(r.ipv4, sizeof(r.ipv4), e.ipv4);
    pyx::copyText(r.mask, sizeof(r.mask), e.mask);
    pyx::copyText(r.gateway, sizeof(r.gateway), e.gateway);
    pyx::copyText(r.serial, sizeof(r.serial), e.serial);
    pyx::copyText(r.mac, sizeof(r.mac), e.mac);
    r.port = e.port;
    r.ports[1] = e.httpPort;
    r.vendor = e.vendor;
    r.deviceType = e.deviceType();
    // The IPv6 fields are filled only when family is 1.
    if (family == 1) {
        pyx::copyText(r.ipv6Prefix, sizeof(r.ipv6Prefix), e.ipv6Prefix);
        pyx::copyText(r.ipv6, sizeof(r.ipv6), e.ipv6);
        pyx::copyText(r.ipv6Gateway, sizeof(r.ipv6Gateway), e.ipv6Gateway);
    }
    return r;
}

void CPyxDevices::changeEntryAddress(int fleetIndex, const QByteArray &ip, const QByteArray &mask,
                                     const QByteArray &gateway)
{
    // The serial and old address are copied before setFleetChange() rewrites the entry.
    const QByteArray serial = m_lib.fleet().entries()[fleetIndex].serial;
    const QByteArray oldIp = m_lib.fleet().entries()[fleetIndex].ipv4;
    setFleetChange(serial, "ipv4", ip);
    setFleetChange(serial, "mask", mask);
    setFleetChange(serial, "gateway", gateway);
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        PyxDevice &d = *it;
        const bool ofEntry = d.fleetIndex == fleetIndex
                             || pyx::fieldText(d.info.serial).compare(serial, Qt::CaseInsensitive) == 0;
        if (!ofEntry)
            continue;
        drop(d);
        // Only IPv4-address logins (type 0) to the old address are touched. Without autoModifyIP
        // the device keeps the old address, so its new login usually ends in Timeout and retries.
        if (d.info.loginType == 0 && pyx::fieldText(d.info.address) == oldIp) {
            if (autoModifyIP) {
                pyx::copyText(d.info.address, sizeof(d.info.address), ip);
                save(d);
                m_lib.post(PYXEvent::DeviceChanged, d.info.deviceId);
            }
            d.waitCredentials = false;
            scheduleLogin(d.info.deviceId);
        }
    }
}

// ---------------------------------------------------------------- schedules and alarms

void CPyxDevices::armSchedules()
{
    // Nothing is armed at a time scale of 0 or less. Each timer captures the current generation
    // and stops once the fleet is reloaded.
    if (m_lib.timeScale() <= 0)
        return;
    const uint64_t generation = m_lib.fleetGeneration();
    const QList<FleetEntry> &entries = m_lib.fleet().entries();
    for (int i = 0; i < entries.size(); ++i) {
        for (int k = 0; k < entries[i].alarms.size(); ++k)
            armAlarm(i, k, int64_t(entries[i].alarms[k].offsetS) * 1000, generation);
        if (entries[i].kind == FleetKind::Plate && entries[i].plateIntervalS > 0)
            armPlate(i, int64_t(entries[i].plateIntervalS) * 1000, generation);
        if (entries[i].subDropEveryS > 0)
            armSubDrop(i, int64_t(entries[i].subDropEveryS) * 1000, generation);
    }
}

void CPyxDevices::armAlarm(int fleetIndex, int alarmIndex, int64_t delayMs, uint64_t generation)
{
    // Delays go through scaledDelay(), so the alarm cadence follows the time scale.
    const int64_t scaled = m_lib.scaledDelay(double(delayMs));
    m_lib.clock().schedule(scaled, [this, fleetIndex, alarmIndex, generation] {
        PyxGuard g(m_lib.mutex());
        if (generation != m_lib.fleetGeneration() || m_lib.timeScale() <= 0)
            return;
        // The alarm is copied so the end callback does not depend on the fleet list.
        const FleetAlarm a = m_lib.fleet().entries()[fleetIndex].alarms[alarmIndex];
        // Kind 1 begins with state 1 and ends with 0; other kinds begin with 0 and end with 1.
        const int begin = a.kind == 1 ? 1 : 0;
        raiseAlarm(fleetIndex, a.channel, a.kind, begin);
        m_lib.clock().schedule(m_lib.scaledDelay(double(a.durationS) * 1000),
                               [this, fleetIndex, a, generation] {
                                   PyxGuard g2(m_lib.mutex());
                                   if (generation == m_lib.fleetGeneration())
                                       raiseAlarm(fleetIndex, a.channel, a.kind, a.kind == 1 ? 0 : 1);
                               });
        // The next firing is timed from this one, not from the end of the alarm, so occurrences
        // can overlap when everyS is less than durationS.
        armAlarm(fleetIndex, alarmIndex, int64_t(a.everyS) * 1000, generation);
    });
}

void CPyxDevices::armPlate(int fleetIndex, int64_t delayMs, uint64_t generation)
{
    const int64_t scaled = m_lib.scaledDelay(double(delayMs));
    // Each tick runs recognition on channel 0 of every online device of the entry, then re-arms
    // with the same interval.
    m_lib.clock().schedule(scaled, [this, fleetIndex, delayMs, generation] {
        PyxGuard g(m_lib.mutex());
        if (generation != m_lib.fleetGeneration() || m_lib.timeScale() <= 0)
            return;
        for (int id : devicesOfEntry(fleetIndex, true))
            m_lib.plate().recognize(id, 0);
        armPlate(fleetIndex, delayMs, generation);
    });
}

void CPyxDevices::armSubDrop(int fleetIndex, int64_t delayMs, uint64_t generation)
{
    const int64_t scaled = m_lib.scaledDelay(double(delayMs));
    m_lib.clock().schedule(scaled, [this, fleetIndex, delayMs, generation] {
        PyxGuard g(m_lib.mutex());
        if (generation != m_lib.fleetGeneration() || m_lib.timeScale() <= 0)
            return;
        // Every playing channel of the entry's devices loses its sub-connection once.
        for (int id : devicesOfEntry(fleetIndex, true)) {
            QList<int> channels;
            for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
                const CPyxWindows::Window &w = m_lib.windows().window(wnd);
                if (w.content == PyxContent::Live && !w.lost && w.deviceId == id
                    && !channels.contains(w.channel))
                    channels.append(w.channel);
            }
            for (int ch : channels)
                m_lib.post(PYXEvent::SubConnectionLost, id, ch);
        }
        armSubDrop(fleetIndex, delayMs, generation);
    });
}

void CPyxDevices::raiseAlarm(int fleetIndex, int channel, int kind, int state)
{
    const FleetEntry &e = m_lib.fleet().entries()[fleetIndex];
    // Alarms for an offline entry or an out-of-range channel are dropped before any event or log
    // entry.
    if (!e.online || channel < 0 || channel >= e.channelCount())
        return;
    const int64_t now = m_lib.nowSeconds();
    for (int id : devicesOfEntry(fleetIndex, true))
        m_lib.postInt(PYXEvent::alarm(kind), id, channel, int(now), state);
    const bool begins = kind == 1 ? state == 1 : state == 0;
    // Device log: code = state * 12 + the log's alarm kind.
    static const int kLogKind[9] = {4, 0, 3, 3, 5, 8, 7, 0, 3};
    // For example, kind 2 maps to log kind 3, giving code 3 at the start and 15 at the end. Kinds
    // outside 0..8 log kind 0.
    const int logKind = kind >= 0 && kind < 9 ? kLogKind[kind] : 0;
    m_lib.deviceLog().add(e, 4, (begins ? 0 : 1) * 12 + logKind, QByteArray::number(channel + 1), channel);
    QList<PyxAlarmRecord> &records = alarmRecords[e.serial];
    // A start appends an open record whose end equals its begin. An end closes the newest open
    // record with the same channel and kind, and setting end to at least begin + 1 keeps it from
    // reading as open again. An end with no open record changes nothing.
    if (begins) {
        records.append(PyxAlarmRecord{channel, kind, now, now});
        if (records.size() > kMaxAlarmRecords)
            records.removeFirst();
    } else {
        for (int i = records.size() - 1; i >= 0; --i) {
            if (records[i].channel == channel && records[i].kind == kind
                && records[i].end == records[i].begin) {
                records[i].end = qMax(now, records[i].begin + 1);
                break;
            }
        }
    }
}
