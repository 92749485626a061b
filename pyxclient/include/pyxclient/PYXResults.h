// Result codes of the entry points and of the reply events (plain ints, as the
// entry points return them).
#ifndef PYXRESULTS_H
#define PYXRESULTS_H

namespace PYXResult {

inline constexpr int Success = 1;
inline constexpr int UnknownError = 0;
inline constexpr int InvalidParam = -1; // also: failed, refused, no record file
inline constexpr int DeviceNotExist = -2;
inline constexpr int UserExists = -2; // the client user calls: the name is taken
inline constexpr int Offline = -3;
inline constexpr int Timeout = -4;
inline constexpr int ConnectServerError = -5;
inline constexpr int GroupNotExist = -6;
inline constexpr int InvalidPassword = -7;
inline constexpr int UserNotExist = -8;
inline constexpr int DeviceNameExists = -12;
inline constexpr int DeviceAddressExists = -13;
inline constexpr int GroupExists = -14;
inline constexpr int NoPower = -15;
inline constexpr int NoVideoInRange = -23; // no window of a view project's range shows video
inline constexpr int NotSupported = -25;
inline constexpr int UserLocked = -27;
inline constexpr int InBlackList = -28;
inline constexpr int NameInUse = -33;
inline constexpr int ConfigRefused = -40; // a configuration value the device refuses
inline constexpr int SuccessAfterReboot = -100;

// Network name service (DDNS) saves.
inline constexpr int DdnsNoDomain = -901;
inline constexpr int DdnsDomainTaken = -907;
inline constexpr int DdnsUpdated = -908;
inline constexpr int DdnsCreated = -910;

// Device accounts.
inline constexpr int AccountUserExists = -1006;
inline constexpr int AccountGroupExists = -1007;
inline constexpr int AccountUserUnknown = -1008;
inline constexpr int AccountWrongPassword = -1009;
inline constexpr int AccountGroupUnknown = -1010;
inline constexpr int AccountUserReserved = -1011;
inline constexpr int AccountGroupInUse = -1013;

// Firmware upgrades.
inline constexpr int UpgradeOpenFile = -10008;
inline constexpr int UpgradeNoMemory = -11804;
inline constexpr int UpgradeInvalidFormat = -11805;
inline constexpr int UpgradePartFailed = -11806;
inline constexpr int UpgradeInvalidHardware = -11807;
inline constexpr int UpgradeInvalidVendor = -11808;
inline constexpr int UpgradeInvalidCompatible = -11809;
inline constexpr int UpgradeInvalidVersion = -11810;
inline constexpr int UpgradeInvalidWifiDriver = -11811;

} // namespace PYXResult

#endif // PYXRESULTS_H
