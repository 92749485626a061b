// Devices, groups, LAN search, addresses and client users.
#include "cgloballogic.h"

#include "recordhelpers.h"

#include "core/capppaths.h"
#include "core/cinifile.h"
#include "core/cmainini.h"

#include <cstring>
#include <vector>

namespace {

// Most LAN devices a single search can return.
constexpr int kSearchCapacity = 1024;
// Most groups loadLocalDevices reads.
constexpr int kGroupCapacity = 128;
// Most devices read from one group.
constexpr int kDeviceCapacity = 512;
// Byte limit used when addGroup and addUser copy a name or password into a record.
constexpr int kNameBytes = 63;

// A count the library returned, trusted only when the call succeeded and
// never beyond the buffer.
int deliveredCount(int result, int count, int capacity)
{
    // For example, result 1 with count 600 and capacity 512 gives 512. Result 1 with count -3
    // gives 0. Any result of 0 or less gives 0, whatever count says.
    return result > 0 ? qBound(0, count, capacity) : 0;
}

std::vector<PYX_DeviceInfo> listGroupDevices(long groupId)
{
    // count goes in as the buffer's capacity and comes back as the number the library filled.
    std::vector<PYX_DeviceInfo> devices(kDeviceCapacity);
    int count = kDeviceCapacity;
    const int result = PYX_Client_GetLocalDeviceList(groupId, devices.data(), &count);
    // Shrinks the vector to the trusted count, so a failed call returns an empty list.
    devices.resize(static_cast<size_t>(deliveredCount(result, count, kDeviceCapacity)));
    return devices;
}

// A loaded device's connection state as its events would have reported it.
void reportStoredStatus(CGlobalLogic *bridge, long deviceId)
{
    PYX_DeviceInfo device;
    // Nothing is reported when the device can't be read or when its connState is 0.
    if (bridge->getDeviceInfo(deviceId, &device) <= 0 || device.connState == 0)
        return;
    // Any positive state is reported as 1 and a negative state is passed on as it is: 3 becomes 1,
    // and -2 stays -2.
    emit bridge->updateDeviceStatus(deviceId, device.connState > 0 ? 1 : device.connState);
    emit bridge->updateDeviceInfo(device);
}

} // namespace

int CGlobalLogic::getVendorCap()
{
    return PYX_Client_GetVendorCap();
}

int CGlobalLogic::getPlatformCap()
{
    return PYX_Client_GetPlatformCap();
}

int CGlobalLogic::getGroupList(PYX_DeviceGroupInfo *out, int *inOutCount)
{
    // Null outputs return InvalidParam without calling the library.
    if (!out || !inOutCount)
        return PYXResult::InvalidParam;
    return PYX_Client_GetGroupList(out, inOutCount);
}

int CGlobalLogic::getGroupInfo(long groupId, PYX_DeviceGroupInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetGroupInfo(groupId, out);
}

int CGlobalLogic::getDeviceInfo(long deviceId, PYX_DeviceInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetDeviceInfo(deviceId, out);
}

int CGlobalLogic::getLocalDeviceList(long groupId, PYX_DeviceInfo *out, int *inOutCount)
{
    return PYX_Client_GetLocalDeviceList(groupId, out, inOutCount);
}

int CGlobalLogic::getFirstDevice(PYX_DeviceInfo *out, int selector)
{
    return PYX_Client_GetFirstDevice(out, selector);
}

int CGlobalLogic::getNextDevice(PYX_DeviceInfo *out, int selector)
{
    return PYX_Client_GetNextDevice(out, selector);
}

int CGlobalLogic::getDeviceByID(const char *key, PYX_DeviceInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetDeviceByID(key, out);
}

int CGlobalLogic::getDeviceByCloudID(const char *cloudId, PYX_DeviceInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetDeviceByCloudID(cloudId, out);
}

int CGlobalLogic::getLanDeviceInfo(const QString &key, PYX_LanDeviceInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetLanDeviceInfo(key, out);
}

int CGlobalLogic::editDevice(long deviceId, PYX_DeviceInfo *record)
{
    // The device's preview is stopped before the edit is sent, and it stays stopped even if the
    // edit fails.
    stopDevicePreview(deviceId);
    return keptChange(PYX_Client_EditDevice(deviceId, record));
}

int CGlobalLogic::exportDevicesDB(const QString &path)
{
    return PYX_Client_ExportDevicesDB(path);
}

int CGlobalLogic::importDevicesDB(const QString &path)
{
    return keptChange(PYX_Client_ImportDevicesDB(path));
}

int CGlobalLogic::getAutoGetAddress(long deviceId, PYX_LanDeviceInfo *out)
{
    return PYX_Client_GetAutoGetAddress(deviceId, out);
}

int CGlobalLogic::modifyDeviceIP(long deviceId, PYX_ModifyIPInfo *record)
{
    return PYX_Client_ModifyDeviceIP(deviceId, record);
}

int CGlobalLogic::modifyIPWithoutLogin(const char *key, const char *ip, int port, const char *mask,
                                       const char *gateway, const char *user, const char *password)
{
    return PYX_Client_ModifyIPWithoutLogin(key, ip, port, mask, gateway, user, password);
}

int CGlobalLogic::searchWifiDevices(long deviceId, int channel, char *buffer)
{
    return PYX_Client_SearchWifiDevices(deviceId, channel, buffer);
}

int CGlobalLogic::testIP(const char *address)
{
    return PYX_Client_TestIP(address);
}

int CGlobalLogic::enableAutoModDeviceIP(bool on)
{
    return PYX_Client_EnableAutoModDeviceIP(on ? 1 : 0);
}

bool CGlobalLogic::storeAutoModifyIP(const QString &userName, bool on)
{
    // The library is switched first and listeners are told next. The value is then stored under
    // System/automodifyip in the user's own config file. Only the result of the file sync is
    // returned.
    enableAutoModDeviceIP(on);
    emit autoModifyIPChanged(on);
    // The user's folder is created before the file in it is opened for writing.
    CAppPaths::makePrivateFolder(CMainIni::userFolder(userName));
    CIniFile settings(CMainIni::userConfigFilePath(userName));
    settings.setValue(QStringLiteral("System/automodifyip"), on);
    return settings.sync();
}

int CGlobalLogic::setAutoModifyIP(bool on)
{
    return keptChange(PYX_Client_SetAutoModifyIP(on ? 1 : 0));
}

int CGlobalLogic::getOemDeviceStatusInfo(long deviceId)
{
    return PYX_Client_GetOemDeviceStatusInfo(deviceId);
}

int CGlobalLogic::getDeviceStatusBlock(long deviceId, void *out, int size, int clear)
{
    return PYX_Client_GetDeviceStatusBlock(deviceId, out, size, clear);
}

void CGlobalLogic::searchDevice(int waitMs, bool showAdded, int family)
{
    std::vector<PYX_LanDeviceInfo> found(kSearchCapacity);
    // The buffer is zeroed, so any entries the library does not fill hold zeros.
    std::memset(static_cast<void *>(found.data()), 0, found.size() * sizeof(PYX_LanDeviceInfo));
    int count = kSearchCapacity;
    // searchDeviceStarted is emitted only after this call returns.
    const int result = PYX_Client_SearchDevice(found.data(), &count, showAdded ? 1 : 0, waitMs, family);
    emit searchDeviceStarted();
    // Only the entries the library reports, capped at the buffer, are emitted, each with the
    // family that was searched.
    const int delivered = deliveredCount(result, count, kSearchCapacity);
    for (int i = 0; i < delivered; ++i)
        emit searchedOneDevice(found[static_cast<size_t>(i)], family);
    // Frees the 1024-entry buffer before searchDeviceEnded is emitted, rather than at return.
    found.clear();
    found.shrink_to_fit();
    emit searchDeviceEnded();
}

int CGlobalLogic::addDevice(long groupId, int addType, const QString &address, int port,
                            const QString &identifier, const QString &user, const QString &password,
                            const QString &name, int vendor, int extra1, int extra2, int extra3)
{
    // The encoded texts are kept in locals, so their constData pointers stay valid through every
    // library call below.
    const QByteArray userText = user.toLocal8Bit();
    const QByteArray passwordText = password.toLocal8Bit();
    const QByteArray nameText = name.toLocal8Bit();
    int result;
    // addType 0, 5 and -1 add by address and port and pass the three extras. Type 4 adds by UUID.
    // Any other value, such as 2, adds by ID. The temporary from address.toLocal8Bit() lives until
    // the end of the call expression.
    switch (addType) {
    case 0:
    case 5:
    case -1:
        result = PYX_Client_AddDeviceByIP(address.toLocal8Bit().constData(), port, userText.constData(),
                                          passwordText.constData(), vendor, nameText.constData(), groupId,
                                          extra1, extra2, extra3);
        break;
    case 4:
        result = PYX_Client_AddDeviceByUUID(identifier.toLocal8Bit().constData(), userText.constData(),
                                            passwordText.constData(), vendor, nameText.constData(), groupId);
        break;
    default:
        result = PYX_Client_AddDeviceByID(identifier.toLocal8Bit().constData(), userText.constData(),
                                          passwordText.constData(), vendor, nameText.constData(), groupId);
        break;
    }
    // A positive result is used as the new device's id. If reading that device back fails, the
    // failure code replaces the result and no deviceAdded is emitted.
    if (result > 0) {
        PYX_DeviceInfo device;
        const int read = getDeviceInfo(result, &device);
        if (read <= 0)
            result = read;
        else
            emit deviceAdded(device);
    }
    return keptChange(result);
}

int CGlobalLogic::removeDevice(long deviceId)
{
    PYX_DeviceInfo device;
    // The record is read before removal so that deviceRemoved can still carry it. If the read
    // fails, no removal is attempted and the read's code is returned.
    const int read = PYX_Client_GetDeviceInfo(deviceId, &device);
    if (read <= 0)
        return read;
    const int result = PYX_Client_RemoveDevice(deviceId);
    if (result > 0)
        emit deviceRemoved(device);
    return keptChange(result);
}

int CGlobalLogic::loadLocalDevices()
{
    // Existing rows are cleared before the groups and devices are emitted again.
    emit clearAddedDevice();
    std::vector<PYX_DeviceGroupInfo> groups(kGroupCapacity);
    std::memset(static_cast<void *>(groups.data()), 0, groups.size() * sizeof(PYX_DeviceGroupInfo));
    int count = kGroupCapacity;
    // The zeroed buffer holds up to 128 groups. Each group is emitted before its own devices.
    const int result = getGroupList(groups.data(), &count);
    const int delivered = deliveredCount(result, count, kGroupCapacity);
    for (int i = 0; i < delivered; ++i) {
        const PYX_DeviceGroupInfo &group = groups[static_cast<size_t>(i)];
        emit groupAdded(group);
        for (const PYX_DeviceInfo &device : listGroupDevices(group.groupId)) {
            emit deviceAdded(device);
            // The library logs the stored devices in from its start on: a login that
            // ended before this list was read had its event when no row was there to
            // take it. Reported again from the event loop, after the window shows.
            if (device.connState != 0) {
                const long id = device.deviceId;
                // Only the id is captured. reportStoredStatus reads the device again when the
                // queued call runs, so it reports the state as it is at that point.
                QMetaObject::invokeMethod(
                    this, [this, id] { reportStoredStatus(this, id); }, Qt::QueuedConnection);
            }
        }
    }
    // Returns 0 whether or not any group was read.
    return 0;
}

int CGlobalLogic::addGroup(const QString &name)
{
    const QByteArray text = name.toLocal8Bit();
    // A positive result is taken as the group id. The group record is built here from the given
    // name, cut to kNameBytes, rather than read back.
    const int result = PYX_Client_AddGroup(text.constData());
    if (result > 0) {
        PYX_DeviceGroupInfo group;
        std::memset(&group, 0, sizeof(group));
        group.groupId = result;
        copyRecordText(group.name, text, kNameBytes);
        emit groupAdded(group);
    }
    return keptChange(result);
}

int CGlobalLogic::removeGroup(long groupId)
{
    const int result = PYX_Client_RemoveGroup(groupId);
    // If the library refuses, the group's devices are left as they are and no signal is sent.
    if (result <= 0)
        return result;
    // The group's devices are listed by its id after the group removal. Each one goes through
    // removeDevice, so each emits deviceRemoved before groupRemoved.
    for (const PYX_DeviceInfo &device : listGroupDevices(groupId))
        removeDevice(device.deviceId);
    emit groupRemoved(groupId);
    return keptChange(result);
}

int CGlobalLogic::userLogin(const QString &user, const QString &password, int loginType, const char *server)
{
    // A null server is passed as an empty string. handLogUser runs only after a successful login.
    const int result = PYX_Client_UserLogin(
        user.toLocal8Bit().constData(), password.toLocal8Bit().constData(), loginType, server ? server : "");
    if (result > 0)
        handLogUser();
    return result;
}

int CGlobalLogic::checkUserExist(const QString &name)
{
    return PYX_Client_CheckUserExist(name.toLocal8Bit().constData());
}

int CGlobalLogic::getLoginedUser(PYX_UserInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetLoginedUser(out);
}

int CGlobalLogic::editUser(const QString &name, const QString &newName, const QString &newPassword,
                           int rights)
{
    return keptChange(PYX_Client_EditUser(name.toLocal8Bit().constData(), newName.toLocal8Bit().constData(),
                                          newPassword.toLocal8Bit().constData(), rights));
}

int CGlobalLogic::editUserKeepPassword(const QString &name, const QString &newName, int rights)
{
    // A null password is passed, so only the name and rights are changed.
    return keptChange(PYX_Client_EditUser(name.toLocal8Bit().constData(), newName.toLocal8Bit().constData(),
                                          nullptr, rights));
}

int CGlobalLogic::getUserPower(int right)
{
    return PYX_Client_GetUserPower(right);
}

bool CGlobalLogic::removeUser(const QString &name)
{
    // Success is a positive value from keptChange.
    return keptChange(PYX_Client_RemoveUser(name.toLocal8Bit().constData())) > 0;
}

int CGlobalLogic::addDeviceToUser(const QString &user, long deviceId)
{
    return keptChange(PYX_Client_AddDeviceToUser(user.toLocal8Bit().constData(), deviceId));
}

int CGlobalLogic::removeDeviceFromUser(const QString &user, long deviceId)
{
    return keptChange(PYX_Client_RemoveDeviceFromUser(user.toLocal8Bit().constData(), deviceId));
}

int CGlobalLogic::loadUsers()
{
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof(user));
    // Returns 0 when there is no first user, and 1 once at least one user has been emitted.
    if (PYX_Client_GetFirstUser(&user) <= 0)
        return 0;
    emit userAdded(user);
    while (PYX_Client_GetNextUser(&user) > 0)
        emit userAdded(user);
    return 1;
}

int CGlobalLogic::addUser(const QString &name, const QString &password, int rights)
{
    const QByteArray nameText = name.toLocal8Bit();
    const QByteArray passwordText = password.toLocal8Bit();
    const int result = PYX_Client_AddUser(nameText.constData(), passwordText.constData(), rights);
    // The emitted record is built from the inputs: the id comes from the result, role is 1, and
    // the name and password are cut to kNameBytes.
    if (result > 0) {
        PYX_UserInfo user;
        std::memset(&user, 0, sizeof(user));
        user.userId = result;
        copyRecordText(user.name, nameText, kNameBytes);
        copyRecordText(user.password, passwordText, kNameBytes);
        user.role = 1;
        user.rights = rights;
        emit userAdded(user);
    }
    return keptChange(result);
}
