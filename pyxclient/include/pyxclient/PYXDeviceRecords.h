// Device, search, group and status records.
#ifndef PYXDEVICERECORDS_H
#define PYXDEVICERECORDS_H

#include "PYXRecordChecks.h"

// One device entry, laid out byte for byte: the PYX_CHECK lines after it give the expected size
// and the offset of each field, so any field that is moved, resized or inserted must keep those
// numbers matching.
struct PYX_DeviceInfo
{
    int32_t deviceId;
    int32_t groupId;
    char name[64];
    char address[64];
    char user[64];
    char password[64];
    char mac[32];
    char serial[64];
    int32_t port;
    int32_t analogCount;
    int32_t digitalCount;
    int32_t alarmInCount;
    int32_t alarmOutCount;
    // Keeps alarmOutCount at 376 and loginType at 384; removing it would shift every later offset
    // check by 4.
    int32_t reserved380;
    int32_t loginType;  // -1 unset, 0 IPv4, 2 cloud id, 4 UUID, 5 IPv6, 6 domain
    int32_t connState;  // 1 online, 0 offline, negative: last login code
    int32_t deviceType; // 0 DVR, 1 NVR, 2 IPC, 3 decoder
    int32_t vendor;
    int32_t reserved400;
    int32_t reserved404[4];
    int32_t statusHandle; // 0: no status block
    char text424[64];
    int32_t value488;
    int32_t value492;

    // Every field not set below stays zero after the memset, so a fresh entry has loginType 0
    // (IPv4, not the -1 "unset"), connState 0 (offline), statusHandle 0 (no status block) and
    // empty name, address and password.
    PYX_DeviceInfo()
    {
        // Zeroing has to come first, because the defaults below are written over it; it also
        // leaves every char array NUL-filled and every reserved field zero.
        std::memset(this, 0, sizeof(*this));
        // Copying at most sizeof(user) - 1 bytes keeps the last byte as the zero from the memset,
        // so user stays terminated; "admin" is 5 characters and fits.
        std::strncpy(user, "admin", sizeof(user) - 1);
        port = 34567;
        // 2 is IPC by the code list on deviceType.
        deviceType = 2;
        value488 = 1;
    }
};
PYX_CHECK_SIZE(PYX_DeviceInfo, 496);
PYX_CHECK_OFFSET(PYX_DeviceInfo, groupId, 4);
PYX_CHECK_OFFSET(PYX_DeviceInfo, name, 8);
PYX_CHECK_OFFSET(PYX_DeviceInfo, address, 72);
PYX_CHECK_OFFSET(PYX_DeviceInfo, user, 136);
PYX_CHECK_OFFSET(PYX_DeviceInfo, password, 200);
// mac is only 32 bytes, so serial starts at 264 + 32 = 296, and 296 + 64 puts port at 360.
PYX_CHECK_OFFSET(PYX_DeviceInfo, mac, 264);
PYX_CHECK_OFFSET(PYX_DeviceInfo, serial, 296);
PYX_CHECK_OFFSET(PYX_DeviceInfo, port, 360);
PYX_CHECK_OFFSET(PYX_DeviceInfo, analogCount, 364);
PYX_CHECK_OFFSET(PYX_DeviceInfo, digitalCount, 368);
PYX_CHECK_OFFSET(PYX_DeviceInfo, alarmInCount, 372);
PYX_CHECK_OFFSET(PYX_DeviceInfo, alarmOutCount, 376);
PYX_CHECK_OFFSET(PYX_DeviceInfo, loginType, 384);
PYX_CHECK_OFFSET(PYX_DeviceInfo, connState, 388);
PYX_CHECK_OFFSET(PYX_DeviceInfo, deviceType, 392);
PYX_CHECK_OFFSET(PYX_DeviceInfo, vendor, 396);
// Four ints from 404 to 420, where statusHandle begins.
PYX_CHECK_OFFSET(PYX_DeviceInfo, reserved404, 404);
PYX_CHECK_OFFSET(PYX_DeviceInfo, statusHandle, 420);
PYX_CHECK_OFFSET(PYX_DeviceInfo, text424, 424);
PYX_CHECK_OFFSET(PYX_DeviceInfo, value488, 488);
PYX_CHECK_OFFSET(PYX_DeviceInfo, value492, 492);

// present is one byte, followed by 3 pad bytes that put totalMB at offset 4; 12 bytes in all.
struct PYX_DiskStatus
{
    uint8_t present;
    uint8_t pad[3];
    int32_t totalMB;
    int32_t freeMB;
};
PYX_CHECK_SIZE(PYX_DiskStatus, 12);

// The status block kept per device, read through PYX_Client_GetDeviceStatusBlock.
struct PYX_DeviceStatusBlock
{
    int32_t connectionCount;
    int32_t reserved4;
    // Eight 12-byte disk entries fill offsets 8 to 104, where recording starts.
    PYX_DiskStatus disks[8];
    int8_t recording[64];
    char firmware[64];
};
// firmware at 168 plus its 64 bytes gives 232.
PYX_CHECK_SIZE(PYX_DeviceStatusBlock, 232);
PYX_CHECK_OFFSET(PYX_DeviceStatusBlock, disks, 8);
PYX_CHECK_OFFSET(PYX_DeviceStatusBlock, recording, 104);
PYX_CHECK_OFFSET(PYX_DeviceStatusBlock, firmware, 168);

// Same default port as PYX_DeviceInfo, set after a full zeroing; all addresses start empty.
struct PYX_LanDeviceInfo
{
    char hostName[64];
    char ipv4[16];
    char mask[16];
    char gateway[16];
    char serial[64];
    char mac[32];
    int32_t port;
    int32_t ports[7]; // ports[1] is the HTTP port
    // The 3 pad bytes after flag put vendor at 244.
    uint8_t flag;
    uint8_t pad241[3];
    int32_t vendor;
    int32_t deviceType;
    int32_t value252;
    char ipv6Prefix[32];
    char ipv6[64];
    char ipv6Gateway[64];
    uint8_t reserved[8];

    PYX_LanDeviceInfo()
    {
        std::memset(this, 0, sizeof(*this));
        port = 34567;
    }
};
PYX_CHECK_SIZE(PYX_LanDeviceInfo, 424);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, ipv4, 64);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, mask, 80);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, gateway, 96);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, serial, 112);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, mac, 176);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, port, 208);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, ports, 212);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, flag, 240);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, vendor, 244);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, deviceType, 248);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, ipv6Prefix, 256);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, ipv6, 288);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, ipv6Gateway, 352);
PYX_CHECK_OFFSET(PYX_LanDeviceInfo, reserved, 416);

struct PYX_ModifyIPInfo
{
    // The whole LAN record is embedded at offset 0, so user starts at 424, its size.
    PYX_LanDeviceInfo lan; // new IPv4 address, mask and gateway at +64, +80, +96
    char user[64];
    char password[64];
    char mac[32];
    int32_t value584;
};
// value584 is the last field, ending at 588.
PYX_CHECK_SIZE(PYX_ModifyIPInfo, 588);
PYX_CHECK_OFFSET(PYX_ModifyIPInfo, user, 424);
PYX_CHECK_OFFSET(PYX_ModifyIPInfo, password, 488);
PYX_CHECK_OFFSET(PYX_ModifyIPInfo, mac, 552);
PYX_CHECK_OFFSET(PYX_ModifyIPInfo, value584, 584);

struct PYX_DeviceGroupInfo
{
    int32_t groupId;
    char name[64];
};
// 4 bytes of id plus 64 of name, with no padding.
PYX_CHECK_SIZE(PYX_DeviceGroupInfo, 68);

struct PYX_ChannelNameBlock
{
    // 64 names of 64 chars each: 4096 bytes.
    char names[64][64];
};
PYX_CHECK_SIZE(PYX_ChannelNameBlock, 4096);

struct PYX_DigitalChannelStatus
{
    char name[64];
    char maxResolution[50];
    char curResolution[50];
    char state[50];
};
// All members are char arrays, so the alignment is 1 and 214 needs no padding; an array of 64 of
// these therefore takes exactly 64 × 214 = 13696 bytes, as checked below.
PYX_CHECK_SIZE(PYX_DigitalChannelStatus, 214);
PYX_CHECK_OFFSET(PYX_DigitalChannelStatus, maxResolution, 64);
PYX_CHECK_OFFSET(PYX_DigitalChannelStatus, curResolution, 114);
PYX_CHECK_OFFSET(PYX_DigitalChannelStatus, state, 164);

// Decoder status (GetDecoderStatus) and configuration id 70.
struct PYX_DecoderStatusBlock
{
    PYX_DigitalChannelStatus channels[64];
};
PYX_CHECK_SIZE(PYX_DecoderStatusBlock, 13696);

// Configuration id 0: one flag byte per feature.
struct PYX_DeviceAbility
{
    // 200 one-byte flags, with no other fields.
    uint8_t flags[200];
};
PYX_CHECK_SIZE(PYX_DeviceAbility, 200);

#endif // PYXDEVICERECORDS_H
