// Result codes of the entry points and of the reply events.
#pragma once

namespace PYXResult {

enum Code : int
{
    Success = 1,
    UnknownError = 0,
    InvalidParam = -1, // also: failed, refused, no record file
    DeviceNotExist = -2,
    Offline = -3,
    Timeout = -4,
    ConnectServerError = -5,
    GroupNotExist = -6,
    InvalidPassword = -7,
    UserNotExist = -8,
    DeviceNameExists = -12,
    DeviceAddressExists = -13,
    GroupExists = -14,
    NoPower = -15,
    NoVideoInRange = -23, // no window of a view project's range shows video
    NotSupported = -25,
    UserLocked = -27,
    InBlackList = -28,
    NameInUse = -33,
    ConfigRefused = -40, // a configuration value the device refuses
    SuccessAfterReboot = -100,

    // Network name service (DDNS) saves.
    DdnsNoDomain = -901,
    DdnsDomainTaken = -907,
    DdnsUpdated = -908,
    DdnsCreated = -910,

    // Device accounts.
    AccountUserExists = -1006,
    AccountGroupExists = -1007,
    AccountUserUnknown = -1008,
    AccountWrongPassword = -1009,
    AccountGroupUnknown = -1010,
    AccountUserReserved = -1011,
    AccountGroupInUse = -1013,

    // Firmware upgrades.
    UpgradeOpenFile = -10008,
    UpgradeNoMemory = -11804,
    UpgradeInvalidFormat = -11805,
    UpgradePartFailed = -11806,
    UpgradeInvalidHardware = -11807,
    UpgradeInvalidVendor = -11808,
    UpgradeInvalidCompatible = -11809,
    UpgradeInvalidVersion = -11810,
    UpgradeInvalidWifiDriver = -11811,
};

} // namespace PYXResult
