// Entry points: groups and devices.
#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "pyxapi.h"

#include "platform/cregularfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <chrono>
#include <thread>

using namespace pyx;

namespace {

// Group 0 is never stored in groups. Its name is supplied wherever group 0 is listed or looked up.
const char kDefaultGroup[] = "Default Group";
// A key ending in this suffix is matched by the part before it. "ABC_000000000000" looks for
// "ABC".
const QByteArray kCloudSuffix("_000000000000");

// A per-thread cursor for GetFirstDevice and GetNextDevice: the selector in use and the last
// device id returned.
struct DeviceWalk
{
    int selector = 0;
    int last = 0;
};
thread_local DeviceWalk t_deviceWalk;

// Takes the first device whose id is above after, in ascending id order. Selector 1 takes every
// device; any other selector is compared with the device's groupId. With ids 3, 5 and 9 and
// selector 1, successive calls return 3, 5, 9 and then 0.
int walkDevice(PYX_DeviceInfo *out, int selector, int after)
{
    PyxGuard g(lib().mutex());
    const auto &devices = lib().devices().devices;
    for (auto it = devices.upperBound(after); it != devices.end(); ++it) {
        if (selector != 1 && it->info.groupId != selector)
            continue;
        *out = it->info;
        t_deviceWalk = DeviceWalk{selector, it.key()};
        return 1;
    }
    // Once the walk is exhausted, the cursor moves to INT32_MAX, so further GetNextDevice calls
    // keep returning 0 until GetFirstDevice starts over.
    t_deviceWalk = DeviceWalk{selector, INT32_MAX};
    return 0;
}

// IPv4 text gives 0, text that normalizes as IPv6 gives 5, and any other text gives 6.
int loginTypeOf(const QByteArray &address)
{
    if (isIPv4(address))
        return 0;
    if (!normalizeIPv6(address).isEmpty())
        return 5;
    return 6;
}

bool sameAddress(const PYX_DeviceInfo &a, const QByteArray &address, int port)
{
    const QByteArray other = fieldText(a.address);
    // Key-based devices (2 and 4) never match an address, and a different port never matches. The
    // same address on two ports counts as two devices.
    if (a.port != port || (a.loginType == 2 || a.loginType == 4))
        return false;
    const QByteArray v6 = normalizeIPv6(address);
    // IPv6 addresses are compared in normalized form, so two spellings that normalize alike count
    // as one address. Other text is compared ignoring case.
    if (!v6.isEmpty())
        return normalizeIPv6(other) == v6;
    return other.compare(address, Qt::CaseInsensitive) == 0;
}

// Checks shared by the add calls; returns 1 or the failure.
int checkNew(const QByteArray &name, long groupId, const QByteArray &user, const QByteArray &password)
{
    // Callers pass texts read up to 256 bytes. A name, user or password over 63 bytes is therefore
    // rejected rather than silently cut.
    if (name.isEmpty() || name.size() > 63 || user.size() > 63 || password.size() > 63)
        return PYXResult::InvalidParam;
    CPyxDevices &devices = lib().devices();
    // groupId is range-checked before the int cast, so a long above INT32_MAX cannot wrap onto an
    // existing group.
    if (groupId < 0 || groupId > INT32_MAX || (groupId != 0 && !devices.groups.contains(int(groupId))))
        return PYXResult::GroupNotExist;
    if (devices.findByName(name))
        return PYXResult::DeviceNameExists;
    return 1;
}

int addDevice(const QByteArray &address, int port, const QByteArray &user, const QByteArray &password,
              int vendor, const QByteArray &name, long groupId, int loginType, int channelCount,
              int deviceType)
{
    CPyxDevices &devices = lib().devices();
    PyxDevice d;
    // A failed allocation (an id below 1) returns before anything is inserted.
    d.info.deviceId = devices.allocateDeviceId();
    if (d.info.deviceId < 1)
        return PYXResult::InvalidParam;
    d.info.groupId = int(groupId);
    copyText(d.info.name, sizeof(d.info.name), name);
    copyText(d.info.address, sizeof(d.info.address), address);
    copyText(d.info.user, sizeof(d.info.user), user);
    copyText(d.info.password, sizeof(d.info.password), password);
    d.info.port = port;
    d.info.vendor = vendor;
    d.info.loginType = loginType;
    // For cloud and UUID logins (2 and 4), the key is also stored as the serial, which
    // GetDeviceByID and addByKey compare.
    if (loginType == 2 || loginType == 4)
        copyText(d.info.serial, sizeof(d.info.serial), address);
    // Out-of-range counts and types keep the defaults of a new PyxDevice. addByKey relies on this
    // by passing 0 and -1.
    if (channelCount > 0 && channelCount <= 64)
        d.info.analogCount = channelCount;
    if (deviceType >= 0 && deviceType <= 3)
        d.info.deviceType = deviceType;
    d.info.connState = 0;
    // The device is inserted, saved and then queued for login, starting offline (state 0). The new
    // id is returned instead of 1.
    devices.devices.insert(d.info.deviceId, d);
    devices.save(d);
    devices.scheduleLogin(d.info.deviceId);
    return d.info.deviceId;
}

} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_GetVendorCap()
{
    return apiCall("GetVendorCap", [] {
        PyxGuard g(lib().mutex());
        return lib().fleet().client().vendorCap;
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_GetGroupList(PYX_DeviceGroupInfo *out, int *inOutCount)
{
    return apiCall(
        "GetGroupList",
        [&] {
            if (!inOutCount)
                return PYXResult::InvalidParam;
            // A null array still zeroes the count, so a caller reading the count after the failure
            // sees 0.
            if (!out) {
                *inOutCount = 0;
                return PYXResult::InvalidParam;
            }
            PyxGuard g(lib().mutex());
            // On entry, *inOutCount is the capacity; on return, it is the number written. Groups
            // beyond the capacity are dropped without an error. With capacity 2 and three stored
            // groups, you get the default group and the lowest-keyed stored group, and a count of
            // 2.
            const int capacity = qMax(0, *inOutCount);
            int n = 0;
            auto write = [&](int id, const QByteArray &name) {
                if (n >= capacity)
                    return;
                std::memset(&out[n], 0, sizeof(PYX_DeviceGroupInfo));
                out[n].groupId = id;
                copyText(out[n].name, sizeof(out[n].name), name);
                ++n;
            };
            // The default group always comes first, so a capacity of 1 returns only it.
            write(0, kDefaultGroup);
            const auto &groups = lib().devices().groups;
            for (auto it = groups.begin(); it != groups.end(); ++it)
                write(it.key(), it.value());
            *inOutCount = n;
            return 1;
        },
        out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetGroupInfo(long groupId, PYX_DeviceGroupInfo *out)
{
    return apiCall(
        "GetGroupInfo",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const auto &groups = lib().devices().groups;
            if (groupId < 0 || groupId > INT32_MAX || (groupId != 0 && !groups.contains(int(groupId))))
                return PYXResult::GroupNotExist;
            std::memset(out, 0, sizeof(*out));
            out->groupId = int(groupId);
            copyText(out->name, sizeof(out->name),
                     groupId == 0 ? QByteArray(kDefaultGroup) : groups.value(int(groupId)));
            return 1;
        },
        groupId, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_AddGroup(const char *name)
{
    return apiCall(
        "AddGroup",
        [&] {
            if (!name)
                return PYXResult::InvalidParam;
            const QByteArray n = argText(name, 256);
            if (n.isEmpty() || n.size() > 63)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            // The default group's name is reserved too, so a stored group can never share it.
            if (n == kDefaultGroup || devices.groups.values().contains(n))
                return PYXResult::GroupExists;
            const int id = devices.allocateGroupId();
            if (id < 1)
                return PYXResult::InvalidParam;
            devices.groups.insert(id, n);
            devices.saveGroup(id);
            return id;
        },
        name);
}

PYX_API int PYX_CALLTYPE PYX_Client_RemoveGroup(long groupId)
{
    return apiCall(
        "RemoveGroup",
        [&] {
            // Group 0 cannot be removed. Only stored groups can, and deleteGroup decides what
            // happens to their devices.
            if (groupId == 0)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            if (groupId < 0 || groupId > INT32_MAX || !devices.groups.contains(int(groupId)))
                return PYXResult::GroupNotExist;
            devices.deleteGroup(int(groupId));
            return 1;
        },
        groupId);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceInfo(long deviceId, PYX_DeviceInfo *out)
{
    return apiCall(
        "GetDeviceInfo",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const PyxDevice *d = lib().devices().find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            *out = d->info;
            return 1;
        },
        deviceId, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetLocalDeviceList(long groupId, PYX_DeviceInfo *out, int *inOutCount)
{
    return apiCall(
        "GetLocalDeviceList",
        [&] {
            if (!inOutCount)
                return PYXResult::InvalidParam;
            if (!out) {
                *inOutCount = 0;
                return PYXResult::InvalidParam;
            }
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            // An unknown group also zeroes the count before failing.
            if (!devices.groupKnown(groupId)) {
                *inOutCount = 0;
                return PYXResult::GroupNotExist;
            }
            const int capacity = qMax(0, *inOutCount);
            int n = 0;
            // Devices are taken in ascending id order, and the loop stops as soon as the array is
            // full.
            for (const PyxDevice &d : devices.devices) {
                if (n >= capacity)
                    break;
                if (d.info.groupId == groupId)
                    out[n++] = d.info;
            }
            *inOutCount = n;
            return 1;
        },
        groupId, out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetFirstDevice(PYX_DeviceInfo *out, int selector)
{
    return apiCall(
        "GetFirstDevice", [&] { return out ? walkDevice(out, selector, 0) : -1; }, out, selector);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetNextDevice(PYX_DeviceInfo *out, int selector)
{
    return apiCall(
        "GetNextDevice",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            const int after = t_deviceWalk.selector == selector ? t_deviceWalk.last : INT32_MAX;
            return walkDevice(out, selector, after);
        },
        out, selector);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceByID(const char *key, PYX_DeviceInfo *out)
{
    return apiCall(
        "GetDeviceByID",
        [&] {
            if (!key || !out)
                return PYXResult::InvalidParam;
            const QByteArray k = argText(key, 256);
            PyxGuard g(lib().mutex());
            for (const PyxDevice &d : lib().devices().devices) {
                const QByteArray serial = fieldText(d.info.serial);
                const QByteArray own = serial + '_' + fieldText(d.info.mac);
                // A key ending in the cloud suffix matches the serial, or for cloud logins (2) the
                // stored address. For example, "ABC_000000000000" finds a device whose serial is
                // "abc".
                const bool cloud =
                    k.endsWith(kCloudSuffix)
                    && (serial.compare(k.chopped(kCloudSuffix.size()), Qt::CaseInsensitive) == 0
                        || (d.info.loginType == 2
                            && fieldText(d.info.address)
                                       .compare(k.chopped(kCloudSuffix.size()), Qt::CaseInsensitive)
                                   == 0));
                // The other form is serial, an underscore and the MAC, compared ignoring case. A
                // device with an empty serial never matches it. The lowest id that matches wins.
                if ((!serial.isEmpty() && own.compare(k, Qt::CaseInsensitive) == 0) || cloud) {
                    *out = d.info;
                    return 1;
                }
            }
            return PYXResult::DeviceNotExist;
        },
        key, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceByCloudID(const char *cloudIdOrUuid, PYX_DeviceInfo *out)
{
    return apiCall(
        "GetDeviceByCloudID",
        [&] {
            if (!cloudIdOrUuid || !out)
                return PYXResult::InvalidParam;
            QByteArray k = argText(cloudIdOrUuid, 256);
            // The suffix is optional here. A key that is only the suffix becomes empty and matches
            // nothing.
            if (k.endsWith(kCloudSuffix))
                k.chop(kCloudSuffix.size());
            if (k.isEmpty())
                return PYXResult::DeviceNotExist;
            PyxGuard g(lib().mutex());
            for (const PyxDevice &d : lib().devices().devices) {
                const FleetEntry *e = lib().devices().entryOf(d);
                // The serial, the address of key-based logins, the fleet entry's cloud id (all
                // ignoring case) and its uuid (exact case) are all accepted.
                const bool match =
                    fieldText(d.info.serial).compare(k, Qt::CaseInsensitive) == 0
                    || ((d.info.loginType == 2 || d.info.loginType == 4)
                        && fieldText(d.info.address).compare(k, Qt::CaseInsensitive) == 0)
                    || (e && (e->uuid == k || e->cloudId.compare(k, Qt::CaseInsensitive) == 0));
                if (match) {
                    *out = d.info;
                    return 1;
                }
            }
            return PYXResult::DeviceNotExist;
        },
        cloudIdOrUuid, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByIP(const char *address, int port, const char *user,
                                                  const char *password, int vendor, const char *name,
                                                  long groupId, int channelCount, int deviceType, int last)
{
    return apiCall(
        "AddDeviceByIP",
        [&] {
            if (!address || !user || !password || !name)
                return PYXResult::InvalidParam;
            const QByteArray a = argText(address, 256).trimmed();
            if (a.isEmpty() || a.size() > 63 || port < 1 || port > 65535)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const int ok = checkNew(argText(name, 256), groupId, argText(user, 256), argText(password, 256));
            if (ok != 1)
                return ok;
            for (const PyxDevice &d : lib().devices().devices)
                if (sameAddress(d.info, a, port))
                    return PYXResult::DeviceAddressExists;
            // The checks above read up to 256 bytes, so the stored texts read at 64 are never
            // longer than the checks allowed.
            return addDevice(a, port, argText(user, 64), argText(password, 64), vendor, argText(name, 64),
                             groupId, loginTypeOf(a), channelCount, deviceType);
        },
        address, port, user, Secret{password}, vendor, name, groupId, channelCount, deviceType, last);
}

namespace {
int addByKey(const char *keyText, const char *user, const char *password, int vendor, const char *name,
             long groupId, int loginType)
{
    if (!keyText || !user || !password || !name)
        return PYXResult::InvalidParam;
    QByteArray key = argText(keyText, 256).trimmed();
    // Only cloud keys (2) lose the suffix. A UUID key (4) is stored exactly as given.
    if (loginType == 2 && key.endsWith(kCloudSuffix))
        key.chop(kCloudSuffix.size());
    if (key.isEmpty() || key.size() > 63)
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const int ok = checkNew(argText(name, 256), groupId, argText(user, 256), argText(password, 256));
    if (ok != 1)
        return ok;
    // A key is taken if a device of the same login type already has it as its address. A cloud key
    // also counts as taken if it equals any device's serial.
    for (const PyxDevice &d : lib().devices().devices) {
        const bool sameKey =
            d.info.loginType == loginType && fieldText(d.info.address).compare(key, Qt::CaseInsensitive) == 0;
        const bool sameSerial =
            loginType == 2 && fieldText(d.info.serial).compare(key, Qt::CaseInsensitive) == 0;
        if (sameKey || sameSerial)
            return PYXResult::DeviceAddressExists;
    }
    // Key devices get port 34567. Channel count 0 and type -1 leave addDevice's defaults in place.
    return addDevice(key, 34567, argText(user, 64), argText(password, 64), vendor, argText(name, 64), groupId,
                     loginType, 0, -1);
}
} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByID(const char *cloudKey, const char *user,
                                                  const char *password, int vendor, const char *name,
                                                  long groupId)
{
    return apiCall(
        "AddDeviceByID", [&] { return addByKey(cloudKey, user, password, vendor, name, groupId, 2); },
        cloudKey, user, Secret{password}, vendor, name, groupId);
}

PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByUUID(const char *uuid, const char *user, const char *password,
                                                    int vendor, const char *name, long groupId)
{
    return apiCall(
        "AddDeviceByUUID", [&] { return addByKey(uuid, user, password, vendor, name, groupId, 4); }, uuid,
        user, Secret{password}, vendor, name, groupId);
}

PYX_API int PYX_CALLTYPE PYX_Client_EditDevice(long deviceId, const PYX_DeviceInfo *record)
{
    return apiCall(
        "EditDevice",
        [&] {
            if (!record)
                return PYXResult::InvalidParam;
            // Works on a copy, so fields the caller changes during the call cannot mix old and new
            // values.
            const PYX_DeviceInfo r = *record;
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            PyxDevice *d = devices.find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            const QByteArray name = fieldText(r.name);
            const QByteArray address = fieldText(r.address).trimmed();
            if (name.isEmpty() || address.isEmpty() || r.port < 1 || r.port > 65535)
                return PYXResult::InvalidParam;
            PyxDevice *other = devices.findByName(name);
            // A name held by another device fails with InvalidParam here, not with
            // DeviceNameExists as in the add calls. Keeping the device's own name is allowed.
            if (other && other != d)
                return PYXResult::InvalidParam;
            if (r.groupId != 0 && !devices.groups.contains(r.groupId))
                return PYXResult::GroupNotExist;
            // Only vendor 1 takes its analog count from the record. The count must leave room for
            // the device's digital channels: with kMaxChannels 64 and 16 digital channels, 0 to 48
            // is accepted.
            if (r.vendor == 1
                && (r.analogCount < 0 || r.analogCount > CPyxDevices::kMaxChannels - d->info.digitalCount))
                return PYXResult::InvalidParam;
            int loginType = r.loginType;
            // An unknown login type is derived from the address, as AddDeviceByIP does.
            if (loginType != 0 && loginType != 2 && loginType != 4 && loginType != 5 && loginType != 6)
                loginType = loginTypeOf(address);
            // Any change to how the device is reached triggers a reconnect. A rename or group move
            // alone only posts DeviceChanged.
            const bool reconnect = address != fieldText(d->info.address) || r.port != d->info.port
                                   || fieldText(r.user) != fieldText(d->info.user)
                                   || fieldText(r.password) != fieldText(d->info.password)
                                   || r.vendor != d->info.vendor || loginType != d->info.loginType;
            copyText(d->info.name, sizeof(d->info.name), name);
            d->info.groupId = r.groupId;
            copyText(d->info.address, sizeof(d->info.address), address);
            d->info.port = r.port;
            copyText(d->info.user, sizeof(d->info.user), fieldText(r.user));
            copyText(d->info.password, sizeof(d->info.password), fieldText(r.password));
            d->info.vendor = r.vendor;
            d->info.loginType = loginType;
            // Other fields of the record, such as serial, MAC or state, are ignored. Only vendor 1
            // devices take the analog count and type.
            if (d->info.vendor == 1) {
                d->info.analogCount = r.analogCount;
                d->info.deviceType = r.deviceType;
            }
            devices.save(*d);
            if (reconnect) {
                // Drops the current connection, clears the wait for credentials so the new ones
                // are tried, and queues a fresh login.
                devices.drop(*d);
                d->waitCredentials = false;
                devices.scheduleLogin(d->info.deviceId);
            } else {
                lib().post(PYXEvent::DeviceChanged, d->info.deviceId);
            }
            return 1;
        },
        deviceId, record);
}

PYX_API int PYX_CALLTYPE PYX_Client_RemoveDevice(long deviceId)
{
    return apiCall(
        "RemoveDevice",
        [&] {
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            PyxDevice *d = devices.find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            // The token is cleared and media is released while d is still valid. The erase that
            // follows frees it, so d must not be used after that line.
            d->loginToken = 0;
            lib().media().deviceRemoved(deviceId);
            devices.erase(int(deviceId));
            return 1;
        },
        deviceId);
}

PYX_API int PYX_CALLTYPE PYX_Client_ExportDevicesDB(QString path)
{
    return apiCall(
        "ExportDevicesDB",
        [&] {
            // The list is built under the lock and written after the lock is released, so a slow
            // disk never holds it.
            if (path.isEmpty())
                return PYXResult::InvalidParam;
            QJsonArray list;
            {
                PyxGuard g(lib().mutex());
                for (const PyxDevice &d : lib().devices().devices) {
                    // Each device is stored as its raw record in base64, with the connection state
                    // and status handle cleared so an import starts offline. The marker value 1
                    // names this format.
                    PYX_DeviceInfo r = d.info;
                    r.connState = 0;
                    r.statusHandle = 0;
                    list.append(QString::fromLatin1(
                        QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)).toBase64()));
                }
            }
            QJsonObject o;
            o.insert(QLatin1String("pyxclient_devices"), 1);
            o.insert(QLatin1String("devices"), list);
            // The file holds device passwords: owner only, from before its first byte.
            QSaveFile f(path);
            if (!f.open(QIODevice::WriteOnly)
                || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                return PYXResult::InvalidParam;
            f.write(QJsonDocument(o).toJson());
            if (!f.commit())
                return PYXResult::InvalidParam;
            return 1;
        },
        path);
}

PYX_API int PYX_CALLTYPE PYX_Client_ImportDevicesDB(QString path)
{
    return apiCall(
        "ImportDevicesDB",
        [&] {
            QFile f;
            if (CRegularFile::open(f, path) != CRegularFile::Result::Ok)
                return PYXResult::InvalidParam;
            // Reads at most 16 MiB. Anything that is not an object carrying marker 1 gives
            // InvalidParam before the lock is taken.
            const QJsonObject o = QJsonDocument::fromJson(f.read(16 * 1024 * 1024)).object();
            if (o.value(QLatin1String("pyxclient_devices")).toInt() != 1)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            int imported = 0;
            for (const QJsonValue &v : o.value(QLatin1String("devices")).toArray()) {
                const QByteArray blob = QByteArray::fromBase64(v.toString().toLatin1());
                // Records whose size does not match PYX_DeviceInfo are skipped, as are empty or
                // duplicate names and addresses already in use. These skips are not errors.
                if (blob.size() != int(sizeof(PYX_DeviceInfo)))
                    continue;
                PYX_DeviceInfo r;
                std::memcpy(&r, blob.constData(), sizeof(r));
                const QByteArray name = fieldText(r.name);
                const QByteArray address = fieldText(r.address);
                if (name.isEmpty() || address.isEmpty() || devices.findByName(name))
                    continue;
                bool taken = false;
                // A device that an earlier entry of the same file inserted is already in devices,
                // so duplicates within the file are skipped too.
                for (const PyxDevice &d : devices.devices)
                    taken = taken || (d.info.loginType == r.loginType && sameAddress(d.info, address, r.port))
                            || ((r.loginType == 2 || r.loginType == 4) && d.info.loginType == r.loginType
                                && fieldText(d.info.address) == address);
                if (taken)
                    continue;
                PyxDevice d;
                d.info = r;
                // Each imported device gets a new id and starts offline. A group that no longer
                // exists falls back to group 0.
                d.info.deviceId = devices.allocateDeviceId();
                d.info.connState = 0;
                d.info.statusHandle = 0;
                if (d.info.groupId != 0 && !devices.groups.contains(d.info.groupId))
                    d.info.groupId = 0;
                devices.devices.insert(d.info.deviceId, d);
                devices.save(d);
                devices.scheduleLogin(d.info.deviceId);
                ++imported;
            }
            // The number added, which is 0 when every entry was skipped.
            return imported;
        },
        path);
}
