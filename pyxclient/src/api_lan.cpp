// Entry points of the LAN search, address changes and device status blocks.
#include "cpyxcleanup.h"
#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "cpyxrecordhistory.h"
#include "pyxapi.h"

using namespace pyx;

PYX_API int PYX_CALLTYPE PYX_Client_SearchDevice(PYX_LanDeviceInfo *out, int *inOutCount, int showAdded,
                                                 int waitMs, int family)
{
    return apiCall(
        "SearchDevice",
        [&] {
            // Family 0 selects IPv4 addresses and 1 IPv6, as the filter below shows; both pointers
            // are required.
            if (!out || !inOutCount || (family != 0 && family != 1))
                return PYXResult::InvalidParam;
            // The search waits outside the library lock; clean-up cuts it short with
            // nothing found.
            if (!lib().clock().isManual()) {
                // The wait is scaled by the library's delay factor, capped at 10000 and floored at
                // 0; with a manual clock there is no wait at all.
                const int64_t wait = qMin<int64_t>(lib().scaledDelay(double(waitMs)), 10000);
                if (!CPyxCleanup::wait(qMax<int64_t>(wait, 0))) {
                    *inOutCount = 0;
                    return 0;
                }
            }
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            // Every device the search sees is kept for GetLanDeviceInfo, added or not;
            // showAdded only filters what the search returns.
            QList<PYX_LanDeviceInfo> seen;
            QList<PYX_LanDeviceInfo> found;
            for (const FleetEntry &e : lib().fleet().entries()) {
                // Only online LAN entries with an address in the chosen family are reported.
                if (!e.online || !e.lan || (family == 0 ? e.ipv4.isEmpty() : e.ipv6.isEmpty()))
                    continue;
                seen.append(devices.lanRecord(e, family));
                if (!showAdded) {
                    bool added = false;
                    // A fleet entry counts as added when any device's serial matches it, ignoring
                    // case.
                    for (const PyxDevice &d : devices.devices)
                        added = added || fieldText(d.info.serial).compare(e.serial, Qt::CaseInsensitive) == 0;
                    if (added)
                        continue;
                }
                found.append(seen.last());
            }
            // The last search is replaced each time it completes, so GetLanDeviceInfo and later
            // lookups see only this search's results.
            devices.lastSearch = seen;
            // On entry *inOutCount is the room in out (negative counts as 0); on return it is the
            // number written, not the number found: room 2 with 5 found gives 2.
            const int n = qMin<int>(qMax(0, *inOutCount), int(found.size()));
            for (int i = 0; i < n; ++i)
                out[i] = found[i];
            *inOutCount = n;
            return n;
        },
        out, inOutCount, showAdded, waitMs, family);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetLanDeviceInfo(QString key, PYX_LanDeviceInfo *out)
{
    return apiCall(
        "GetLanDeviceInfo",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            // The key is matched as serial_mac, ignoring case, against the last search only;
            // returns 1 and fills out on a match, 0 otherwise.
            const QByteArray k = key.toLocal8Bit();
            PyxGuard g(lib().mutex());
            for (const PYX_LanDeviceInfo &r : lib().devices().lastSearch) {
                if ((fieldText(r.serial) + '_' + fieldText(r.mac)).compare(k, Qt::CaseInsensitive) == 0) {
                    *out = r;
                    return 1;
                }
            }
            return 0;
        },
        key, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetAutoGetAddress(long deviceId, PYX_LanDeviceInfo *out)
{
    return apiCall(
        "GetAutoGetAddress",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            PyxDevice *d = lib().devices().find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            // Only connState 1 counts as connected here and in the deferred step.
            if (d->info.connState != 1)
                return PYXResult::Offline;
            const int id = int(deviceId);
            // The answer comes later as an AutoAddressResult event while this call returns 1 at
            // once; out is written from the deferred step, so the caller's record must stay valid
            // until the event.
            lib().after("GetAutoGetAddress", 800, [id, out] {
                PyxGuard g2(lib().mutex());
                int result = PYXResult::InvalidParam;
                PyxDevice *dev = lib().devices().find(id);
                // The device is looked up again because it may have gone or disconnected during
                // the delay; then result stays InvalidParam.
                const FleetEntry *e =
                    dev && dev->info.connState == 1 ? lib().devices().entryOf(*dev) : nullptr;
                // A scripted reply takes precedence and supplies both result and record.
                if (scriptedReply("GetAutoGetAddress", -1, &result, out, int(sizeof(*out)), nullptr)) {
                } else if (e && e->online) {
                    if (e->dhcp) {
                        QByteArray ip;
                        for (int host = 101; host <= 254 && ip.isEmpty(); ++host) {
                            const QByteArray candidate = "192.0.2." + QByteArray::number(host);
                            bool used = false;
                            for (const FleetEntry &other : lib().fleet().entries())
                                used = used || other.ipv4 == candidate;
                            if (!used)
                                ip = candidate;
                        }
                        PYX_LanDeviceInfo r = lib().devices().lanRecord(*e, 0);
                        copyText(r.ipv4, sizeof(r.ipv4), ip);
                        copyText(r.mask, sizeof(r.mask), "255.255.255.0");
                        copyText(r.gateway, sizeof(r.gateway), "192.0.2.1");
                        *out = r;
                        result = ip.isEmpty() ? -1 : 1;
                    } else {
                        result = 0;
                    }
                }
                // The event is posted in every case, including a missing device or a scripted
                // reply.
                lib().post(PYXEvent::AutoAddressResult, id, 0, result);
            });
            return 1;
        },
        deviceId, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_ModifyDeviceIP(long deviceId, const PYX_ModifyIPInfo *record)
{
    return apiCall(
        "ModifyDeviceIP",
        [&] {
            if (!record)
                return PYXResult::InvalidParam;
            // The record is copied by value before deferring, so the caller's struct need not
            // outlive this call.
            const PYX_ModifyIPInfo r = *record;
            PyxGuard g(lib().mutex());
            if (!lib().devices().find(deviceId))
                return PYXResult::DeviceNotExist;
            const int id = int(deviceId);
            // Returns 1 at once; the outcome arrives as a ModifyAddressResult event.
            lib().after("ModifyDeviceIP", 500, [id, r] {
                PyxGuard g2(lib().mutex());
                CPyxDevices &devices = lib().devices();
                int result;
                PyxDevice *d = devices.find(id);
                const int index = d ? d->fleetIndex : -1;
                const QByteArray ip = fieldText(r.lan.ipv4);
                const QByteArray mask = fieldText(r.lan.mask);
                const QByteArray gateway = fieldText(r.lan.gateway);
                // A scripted reply is posted as the result and no address is changed.
                if (scriptedReply("ModifyDeviceIP", -1, &result, nullptr, 0, nullptr)) {
                    lib().post(PYXEvent::ModifyAddressResult, id, 0, result);
                    return;
                }
                // A device removed during the delay reports 0.
                if (!d) {
                    result = 0;
                } else if (d->info.connState != 1 || index < 0 || !lib().fleet().entries()[index].online) {
                    result = PYXResult::Offline;
                } else {
                    const FleetEntry &e = lib().fleet().entries()[index];
                    result = 1;
                    // Credentials are checked before the address: the new IP must be in 192.0.2.x
                    // and valid, the mask valid, and the gateway valid only if given.
                    if (fieldText(r.user) != e.user || fieldText(r.password) != e.password)
                        result = PYXResult::InvalidPassword;
                    else if (!ip.startsWith("192.0.2.") || !isIPv4(ip) || !isMask(mask)
                             || (!gateway.isEmpty() && !isIPv4(gateway)))
                        result = PYXResult::InvalidParam;
                    // The duplicate check runs only if everything passed; the device's own entry
                    // is skipped, so re-setting its current address succeeds.
                    for (int k = 0; result == 1 && k < lib().fleet().entries().size(); ++k)
                        if (k != index && lib().fleet().entries()[k].ipv4 == ip)
                            result = PYXResult::DeviceAddressExists;
                }
                // The event is posted before the address is applied, and only a result of 1
                // changes it.
                lib().post(PYXEvent::ModifyAddressResult, id, 0, result);
                if (result == 1)
                    devices.changeEntryAddress(index, ip, mask, gateway);
            });
            return 1;
        },
        deviceId, record);
}

PYX_API int PYX_CALLTYPE PYX_Client_ModifyIPWithoutLogin(const char *key, const char *ip, int port,
                                                         const char *mask, const char *gateway,
                                                         const char *user, const char *password)
{
    return apiCall(
        "ModifyIPWithoutLogin",
        [&] {
            if (!key || !ip || !mask || !gateway || !user || !password)
                return PYXResult::InvalidParam;
            const QByteArray k = argText(key, 256);
            const QByteArray newIp = argText(ip, 64);
            const QByteArray newMask = argText(mask, 64);
            const QByteArray newGateway = argText(gateway, 64);
            // Format checks run before taking the lock; port must be 1..65535 and an empty gateway
            // is allowed.
            if (!isIPv4(newIp) || !isMask(newMask) || port < 1 || port > 65535
                || (!newGateway.isEmpty() && !isIPv4(newGateway)))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            QList<FleetEntry> &fleet = lib().fleet().entries();
            for (int i = 0; i < fleet.size(); ++i) {
                const FleetEntry &e = fleet[i];
                // Unlike ModifyDeviceIP this needs no added device: it finds an online LAN entry
                // with an IPv4 address by its serial_mac key, and answers synchronously.
                if (!e.lan || !e.online || e.ipv4.isEmpty()
                    || (e.serial + '_' + e.mac).compare(k, Qt::CaseInsensitive) != 0)
                    continue;
                // Wrong credentials are reported before the address range or duplicates are
                // checked.
                if (argText(user, 64) != e.user || argText(password, 64) != e.password)
                    return PYXResult::InvalidPassword;
                if (!newIp.startsWith("192.0.2."))
                    return PYXResult::InvalidParam;
                // Another entry already holding the new IP blocks the change; the entry's own
                // current address is allowed.
                for (int other = 0; other < fleet.size(); ++other)
                    if (other != i && fleet[other].ipv4 == newIp)
                        return PYXResult::DeviceAddressExists;
                // The port change is recorded only when it differs from the entry's current port.
                if (port != e.port)
                    lib().devices().setFleetChange(e.serial, "port", QByteArray::number(port));
                lib().devices().changeEntryAddress(i, newIp, newMask, newGateway);
                return 1;
            }
            // No online LAN entry matched the key.
            return PYXResult::DeviceNotExist;
        },
        key, ip, port, mask, gateway, user, Secret{password});
}

namespace {
// Shared by both enabling entry points: sets the flag and stores it as setting "1" or "0"; any
// nonzero on enables, and it always returns 1.
int setAutoModify(int on)
{
    PyxGuard g(lib().mutex());
    lib().devices().autoModifyIP = on != 0;
    lib().projects().setSetting(QStringLiteral("auto_modify_ip"),
                                on ? QStringLiteral("1") : QStringLiteral("0"));
    return 1;
}
} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_EnableAutoModDeviceIP(int on)
{
    return apiCall(
        "EnableAutoModDeviceIP", [&] { return setAutoModify(on); }, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetAutoModifyIP(int on)
{
    return apiCall(
        "SetAutoModifyIP", [&] { return setAutoModify(on); }, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_TestIP(const char *address)
{
    return apiCall(
        "TestIP",
        [&] {
            if (!address)
                return PYXResult::InvalidParam;
            // Input is trimmed and its IPv6 form normalized so differently written IPv6 addresses
            // still compare equal.
            const QByteArray a = argText(address, 256).trimmed();
            const QByteArray v6 = normalizeIPv6(a);
            PyxGuard g(lib().mutex());
            for (const FleetEntry &e : lib().fleet().entries()) {
                // An empty address never matches, so it always ends as Timeout.
                if (!e.online || a.isEmpty())
                    continue;
                // An online entry matches by IPv4, normalized IPv6, or lower-cased input equal to
                // its stored domain; no match is reported as Timeout.
                if (a == e.ipv4 || (!v6.isEmpty() && v6 == e.ipv6)
                    || (!e.domain.isEmpty() && a.toLower() == e.domain))
                    return 1;
            }
            return PYXResult::Timeout;
        },
        address);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetOemDeviceStatusInfo(long deviceId)
{
    return apiCall(
        "GetOemDeviceStatusInfo",
        [&] {
            PyxGuard g(lib().mutex());
            if (!lib().devices().find(deviceId))
                return PYXResult::DeviceNotExist;
            const int id = int(deviceId);
            // Returns 1 at once; the refreshed block is announced later by an OemStatus event.
            lib().after("GetOemDeviceStatusInfo", 100, [id] {
                // The recording history of the channels is worked out on a copy of
                // the fleet entry, without the lock that every other call waits on.
                FleetEntry entry;
                bool online = false;
                int64_t now = 0;
                {
                    PyxGuard g2(lib().mutex());
                    const PyxDevice *d = lib().devices().find(id);
                    const FleetEntry *e = d ? lib().devices().entryOf(*d) : nullptr;
                    // History is worked out only for a connected device that already has a status
                    // block.
                    online = d && e && d->info.connState == 1 && d->hasBlock;
                    if (online)
                        entry = *e;
                    now = lib().nowSeconds();
                }
                bool history[64] = {};
                if (online)
                    CPyxRecordHistory::recordingAt(entry, now, history, qMin(entry.channelCount(), 64));
                // The lock is taken again and the device looked up anew, since it may have been
                // removed or disconnected while history was computed.
                PyxGuard g2(lib().mutex());
                if (PyxDevice *d = lib().devices().find(id)) {
                    if (d->info.connState == 1 && online)
                        lib().devices().refreshBlock(*d, history);
                    else if (d->info.connState == 1)
                        lib().devices().refreshBlock(*d);
                }
                // The event is posted even when the device is gone.
                lib().post(PYXEvent::OemStatus, id);
            });
            return 1;
        },
        deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceStatusBlock(long deviceId, void *out, int size, int clear)
{
    return apiCall(
        "GetDeviceStatusBlock",
        [&] {
            PyxGuard g(lib().mutex());
            PyxDevice *d = lib().devices().find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            // out may be null only when clear is 1, to reset without reading; otherwise size must
            // fit a whole status block.
            if ((!out && clear != 1) || (out && size < int(sizeof(PYX_DeviceStatusBlock))))
                return PYXResult::InvalidParam;
            // Without a block the caller gets zeros and 0.
            if (!d->hasBlock) {
                if (out)
                    std::memset(out, 0, sizeof(PYX_DeviceStatusBlock));
                return 0;
            }
            if (out)
                std::memcpy(out, &d->block, sizeof(PYX_DeviceStatusBlock));
            // Clearing happens after the copy, so the caller receives the values from before the
            // reset; hasBlock stays set.
            if (clear == 1)
                std::memset(&d->block, 0, sizeof(d->block));
            return 1;
        },
        deviceId, out, size, clear);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetChannelName(long deviceId, char *block)
{
    return apiCall(
        "GetChannelName",
        [&] {
            // The device is not checked here; if it is missing or not connected when the deferred
            // step runs, the event carries length 0 and block is left untouched.
            if (!block)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const long id = deviceId;
            // block is written later from the deferred step, so the caller's buffer must stay
            // valid until the ChannelNames event.
            lib().after("GetChannelName", 100, [id, block] {
                PyxGuard g2(lib().mutex());
                int length = 0;
                int result = 1;
                if (scriptedReply("GetChannelName", -1, &result, block, int(sizeof(PYX_ChannelNameBlock)),
                                  &length)) {
                    // A scripted reply's length is posted only when its result is positive.
                    lib().postBuffer(PYXEvent::ChannelNames, id, 0, result > 0 ? length : 0, block, 0, 0);
                    return;
                }
                PyxDevice *d = lib().devices().find(id);
                const FleetEntry *e = d && d->info.connState == 1 ? lib().devices().entryOf(*d) : nullptr;
                if (e) {
                    // The block is zeroed first so channels beyond the device's count read as
                    // empty.
                    std::memset(block, 0, sizeof(PYX_ChannelNameBlock));
                    // Names sit in 64-byte slots, one per channel, up to 64 channels: channel 3
                    // starts at byte 192.
                    for (int ch = 0; ch < e->channelCount() && ch < 64; ++ch)
                        copyText(block + 64 * ch, 64, lib().config().channelName(*e, ch));
                    length = int(sizeof(PYX_ChannelNameBlock));
                }
                lib().postBuffer(PYXEvent::ChannelNames, id, 0, length, block, 0, 0);
            });
            return 1;
        },
        deviceId, block);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDecoderStatus(long deviceId, char *block)
{
    return apiCall(
        "GetDecoderStatus",
        [&] {
            if (!block)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const long id = deviceId;
            // As with channel names, the result is posted later and the caller's block must stay
            // valid until then; a missing or disconnected device posts length 0.
            lib().after("GetDecoderStatus", 150, [id, block] {
                PyxGuard g2(lib().mutex());
                int length = 0;
                int result = 1;
                if (scriptedReply("GetDecoderStatus", -1, &result, block, int(sizeof(PYX_DecoderStatusBlock)),
                                  &length)) {
                    lib().postBuffer(PYXEvent::DecoderStatus, id, 0, result > 0 ? length : 0, block, 0, 0);
                    return;
                }
                PyxDevice *d = lib().devices().find(id);
                const FleetEntry *e = d && d->info.connState == 1 ? lib().devices().entryOf(*d) : nullptr;
                if (e) {
                    // The decoder status fills the whole block and its full size is posted as the
                    // length.
                    lib().config().fillDecoderStatus(*e, block);
                    length = int(sizeof(PYX_DecoderStatusBlock));
                }
                lib().postBuffer(PYXEvent::DecoderStatus, id, 0, length, block, 0, 0);
            });
            return 1;
        },
        deviceId, block);
}
