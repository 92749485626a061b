// Entry points: groups, devices, LAN search, address changes, status and names.
#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "pyxapi.h"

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

CPyxLibrary &lib()
{
    return CPyxLibrary::instance();
}

const char kDefaultGroup[] = "Default Group";
const QByteArray kCloudSuffix("_000000000000");

struct DeviceWalk
{
    int selector = 0;
    int last = 0;
};
thread_local DeviceWalk t_deviceWalk;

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
    t_deviceWalk = DeviceWalk{selector, INT32_MAX};
    return 0;
}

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
    if (a.port != port || (a.loginType == 2 || a.loginType == 4))
        return false;
    const QByteArray v6 = normalizeIPv6(address);
    if (!v6.isEmpty())
        return normalizeIPv6(other) == v6;
    return other.compare(address, Qt::CaseInsensitive) == 0;
}

// Checks shared by the add calls; returns 1 or the failure.
int checkNew(const QByteArray &name, long groupId, const QByteArray &user, const QByteArray &password)
{
    if (name.isEmpty() || name.size() > 63 || user.size() > 63 || password.size() > 63)
        return PYXResult::InvalidParam;
    CPyxDevices &devices = lib().devices();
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
    d.info.deviceId = devices.allocateDeviceId();
    if (d.info.deviceId < 1)
        return -1;
    d.info.groupId = int(groupId);
    copyText(d.info.name, sizeof(d.info.name), name);
    copyText(d.info.address, sizeof(d.info.address), address);
    copyText(d.info.user, sizeof(d.info.user), user);
    copyText(d.info.password, sizeof(d.info.password), password);
    d.info.port = port;
    d.info.vendor = vendor;
    d.info.loginType = loginType;
    if (loginType == 2 || loginType == 4)
        copyText(d.info.serial, sizeof(d.info.serial), address);
    if (channelCount > 0 && channelCount <= 64)
        d.info.analogCount = channelCount;
    if (deviceType >= 0 && deviceType <= 3)
        d.info.deviceType = deviceType;
    d.info.connState = 0;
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
            if (!out) {
                *inOutCount = 0;
                return PYXResult::InvalidParam;
            }
            PyxGuard g(lib().mutex());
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
            if (!devices.groupKnown(groupId)) {
                *inOutCount = 0;
                return PYXResult::GroupNotExist;
            }
            const int capacity = qMax(0, *inOutCount);
            int n = 0;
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
                const bool cloud =
                    k.endsWith(kCloudSuffix)
                    && (serial.compare(k.chopped(kCloudSuffix.size()), Qt::CaseInsensitive) == 0
                        || (d.info.loginType == 2
                            && fieldText(d.info.address)
                                       .compare(k.chopped(kCloudSuffix.size()), Qt::CaseInsensitive)
                                   == 0));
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
            if (k.endsWith(kCloudSuffix))
                k.chop(kCloudSuffix.size());
            if (k.isEmpty())
                return PYXResult::DeviceNotExist;
            PyxGuard g(lib().mutex());
            for (const PyxDevice &d : lib().devices().devices) {
                const FleetEntry *e = lib().devices().entryOf(d);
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
    if (loginType == 2 && key.endsWith(kCloudSuffix))
        key.chop(kCloudSuffix.size());
    if (key.isEmpty() || key.size() > 63)
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const int ok = checkNew(argText(name, 256), groupId, argText(user, 256), argText(password, 256));
    if (ok != 1)
        return ok;
    for (const PyxDevice &d : lib().devices().devices) {
        const bool sameKey =
            d.info.loginType == loginType && fieldText(d.info.address).compare(key, Qt::CaseInsensitive) == 0;
        const bool sameSerial =
            loginType == 2 && fieldText(d.info.serial).compare(key, Qt::CaseInsensitive) == 0;
        if (sameKey || sameSerial)
            return PYXResult::DeviceAddressExists;
    }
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
            if (other && other != d)
                return PYXResult::InvalidParam;
            if (r.groupId != 0 && !devices.groups.contains(r.groupId))
                return PYXResult::GroupNotExist;
            if (r.vendor == 1
                && (r.analogCount < 0 || r.analogCount > CPyxDevices::kMaxChannels - d->info.digitalCount))
                return PYXResult::InvalidParam;
            int loginType = r.loginType;
            if (loginType != 0 && loginType != 2 && loginType != 4 && loginType != 5 && loginType != 6)
                loginType = loginTypeOf(address);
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
            if (d->info.vendor == 1) {
                d->info.analogCount = r.analogCount;
                d->info.deviceType = r.deviceType;
            }
            devices.save(*d);
            if (reconnect) {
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
            if (path.isEmpty())
                return PYXResult::InvalidParam;
            QJsonArray list;
            {
                PyxGuard g(lib().mutex());
                for (const PyxDevice &d : lib().devices().devices) {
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
            QSaveFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return PYXResult::InvalidParam;
            f.write(QJsonDocument(o).toJson());
            if (!f.commit())
                return PYXResult::InvalidParam;
            // The file holds device passwords: owner only.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return 1;
        },
        path);
}

PYX_API int PYX_CALLTYPE PYX_Client_ImportDevicesDB(QString path)
{
    return apiCall(
        "ImportDevicesDB",
        [&] {
            QFile f(path);
            if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
                return PYXResult::InvalidParam;
            const QJsonObject o = QJsonDocument::fromJson(f.read(16 * 1024 * 1024)).object();
            if (o.value(QLatin1String("pyxclient_devices")).toInt() != 1)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            int imported = 0;
            for (const QJsonValue &v : o.value(QLatin1String("devices")).toArray()) {
                const QByteArray blob = QByteArray::fromBase64(v.toString().toLatin1());
                if (blob.size() != int(sizeof(PYX_DeviceInfo)))
                    continue;
                PYX_DeviceInfo r;
                std::memcpy(&r, blob.constData(), sizeof(r));
                const QByteArray name = fieldText(r.name);
                const QByteArray address = fieldText(r.address);
                if (name.isEmpty() || address.isEmpty() || devices.findByName(name))
                    continue;
                bool taken = false;
                for (const PyxDevice &d : devices.devices)
                    taken = taken || (d.info.loginType == r.loginType && sameAddress(d.info, address, r.port))
                            || ((r.loginType == 2 || r.loginType == 4) && d.info.loginType == r.loginType
                                && fieldText(d.info.address) == address);
                if (taken)
                    continue;
                PyxDevice d;
                d.info = r;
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
            return imported;
        },
        path);
}

PYX_API int PYX_CALLTYPE PYX_Client_SearchDevice(PYX_LanDeviceInfo *out, int *inOutCount, int showAdded,
                                                 int waitMs, int family)
{
    return apiCall(
        "SearchDevice",
        [&] {
            if (!out || !inOutCount || (family != 0 && family != 1))
                return PYXResult::InvalidParam;
            // The search waits outside the library lock.
            if (!lib().clock().isManual()) {
                const int64_t wait = qMin<int64_t>(lib().scaledDelay(double(waitMs)), 10000);
                if (wait > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            }
            PyxGuard g(lib().mutex());
            CPyxDevices &devices = lib().devices();
            QList<PYX_LanDeviceInfo> found;
            for (const FleetEntry &e : lib().fleet().entries()) {
                if (!e.online || !e.lan || (family == 0 ? e.ipv4.isEmpty() : e.ipv6.isEmpty()))
                    continue;
                if (!showAdded) {
                    bool added = false;
                    for (const PyxDevice &d : devices.devices)
                        added = added || fieldText(d.info.serial).compare(e.serial, Qt::CaseInsensitive) == 0;
                    if (added)
                        continue;
                }
                found.append(devices.lanRecord(e, family));
            }
            devices.lastSearch = found;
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
            if (d->info.connState != 1)
                return PYXResult::Offline;
            const int id = int(deviceId);
            lib().after("GetAutoGetAddress", 800, [id, out] {
                PyxGuard g2(lib().mutex());
                int result = PYXResult::InvalidParam;
                PyxDevice *dev = lib().devices().find(id);
                const FleetEntry *e =
                    dev && dev->info.connState == 1 ? lib().devices().entryOf(*dev) : nullptr;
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
            const PYX_ModifyIPInfo r = *record;
            PyxGuard g(lib().mutex());
            if (!lib().devices().find(deviceId))
                return PYXResult::DeviceNotExist;
            const int id = int(deviceId);
            lib().after("ModifyDeviceIP", 500, [id, r] {
                PyxGuard g2(lib().mutex());
                CPyxDevices &devices = lib().devices();
                int result;
                PyxDevice *d = devices.find(id);
                const int index = d ? d->fleetIndex : -1;
                const QByteArray ip = fieldText(r.lan.ipv4);
                const QByteArray mask = fieldText(r.lan.mask);
                const QByteArray gateway = fieldText(r.lan.gateway);
                if (scriptedReply("ModifyDeviceIP", -1, &result, nullptr, 0, nullptr)) {
                    lib().post(PYXEvent::ModifyAddressResult, id, 0, result);
                    return;
                }
                if (!d) {
                    result = 0;
                } else if (d->info.connState != 1 || index < 0 || !lib().fleet().entries()[index].online) {
                    result = PYXResult::Offline;
                } else {
                    const FleetEntry &e = lib().fleet().entries()[index];
                    result = 1;
                    if (fieldText(r.user) != e.user || fieldText(r.password) != e.password)
                        result = PYXResult::InvalidPassword;
                    else if (!ip.startsWith("192.0.2.") || !isIPv4(ip) || !isMask(mask)
                             || (!gateway.isEmpty() && !isIPv4(gateway)))
                        result = PYXResult::InvalidParam;
                    for (int k = 0; result == 1 && k < lib().fleet().entries().size(); ++k)
                        if (k != index && lib().fleet().entries()[k].ipv4 == ip)
                            result = PYXResult::DeviceAddressExists;
                }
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
            if (!isIPv4(newIp) || !isMask(newMask) || port < 1 || port > 65535
                || (!newGateway.isEmpty() && !isIPv4(newGateway)))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            QList<FleetEntry> &fleet = lib().fleet().entries();
            for (int i = 0; i < fleet.size(); ++i) {
                const FleetEntry &e = fleet[i];
                if (!e.lan || !e.online || e.ipv4.isEmpty()
                    || (e.serial + '_' + e.mac).compare(k, Qt::CaseInsensitive) != 0)
                    continue;
                if (argText(user, 64) != e.user || argText(password, 64) != e.password)
                    return PYXResult::InvalidPassword;
                if (!newIp.startsWith("192.0.2."))
                    return PYXResult::InvalidParam;
                for (int other = 0; other < fleet.size(); ++other)
                    if (other != i && fleet[other].ipv4 == newIp)
                        return PYXResult::DeviceAddressExists;
                if (port != e.port)
                    lib().devices().setFleetChange(e.serial, "port", QByteArray::number(port));
                lib().devices().changeEntryAddress(i, newIp, newMask, newGateway);
                return 1;
            }
            return PYXResult::DeviceNotExist;
        },
        key, ip, port, mask, gateway, user, Secret{password});
}

namespace {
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
            const QByteArray a = argText(address, 256).trimmed();
            const QByteArray v6 = normalizeIPv6(a);
            PyxGuard g(lib().mutex());
            for (const FleetEntry &e : lib().fleet().entries()) {
                if (!e.online || a.isEmpty())
                    continue;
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
            lib().after("GetOemDeviceStatusInfo", 100, [id] {
                PyxGuard g2(lib().mutex());
                if (PyxDevice *d = lib().devices().find(id)) {
                    if (d->info.connState == 1)
                        lib().devices().refreshBlock(*d);
                }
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
            if ((!out && clear != 1) || (out && size < int(sizeof(PYX_DeviceStatusBlock))))
                return PYXResult::InvalidParam;
            if (!d->hasBlock) {
                if (out)
                    std::memset(out, 0, sizeof(PYX_DeviceStatusBlock));
                return 0;
            }
            if (out)
                std::memcpy(out, &d->block, sizeof(PYX_DeviceStatusBlock));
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
            if (!block)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const long id = deviceId;
            lib().after("GetChannelName", 100, [id, block] {
                PyxGuard g2(lib().mutex());
                int length = 0;
                int result = 1;
                if (scriptedReply("GetChannelName", -1, &result, block, int(sizeof(PYX_ChannelNameBlock)),
                                  &length)) {
                    lib().postBuffer(PYXEvent::ChannelNames, id, 0, result > 0 ? length : 0, block, 0, 0);
                    return;
                }
                PyxDevice *d = lib().devices().find(id);
                const FleetEntry *e = d && d->info.connState == 1 ? lib().devices().entryOf(*d) : nullptr;
                if (e) {
                    std::memset(block, 0, sizeof(PYX_ChannelNameBlock));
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
                    lib().config().fillDecoderStatus(*e, block);
                    length = int(sizeof(PYX_DecoderStatusBlock));
                }
                lib().postBuffer(PYXEvent::DecoderStatus, id, 0, length, block, 0, 0);
            });
            return 1;
        },
        deviceId, block);
}
