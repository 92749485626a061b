// Configuration records the library fills, tied to the sizes of their ids.
#ifndef PYXCONFIGRECORDS_H
#define PYXCONFIGRECORDS_H

#include "PYXBlockRecords.h"
#include "PYXConfigIds.h"

// Id 1.
struct PYX_SystemVersionInfo
{
    // The 64-byte firmware string puts the six counters at 64 to 87, which is why runSeconds lands
    // at 84.
    char firmware[64];
    int32_t analogCount;
    int32_t digitalCount;
    int32_t extraChannels;
    int32_t alarmIn;
    int32_t alarmOut;
    int32_t runSeconds;
    // cloudFlag is a single byte at 88, and the three pad bytes move buildYear to the aligned
    // offset 92.
    uint8_t cloudFlag;
    uint8_t pad89[3];
    int32_t buildYear;
    int32_t buildMonth;
    int32_t buildDay;
    // This word sits between the build date and the build time, so buildHour is at 108, not 104.
    int32_t reserved104;
    int32_t buildHour;
    int32_t buildMinute;
    int32_t buildSecond;
    int32_t reserved120;
    int32_t natStatus;
    // natText spans 128 to 383, cloudId 384 to 511 and cloudText2 512 to 639, which puts
    // buildValid at 640.
    char natText[256];
    char cloudId[128];
    char cloudText2[128];
    int32_t buildValid;
    char model[32];
    int32_t moduleVersion;
    int32_t serialValid;
    // The 72 bytes from 684 bring uuid to 756, and its 320 bytes end the record at 1076.
    uint8_t reserved684[72];
    char uuid[320];
};
PYX_CHECK_SIZE(PYX_SystemVersionInfo, 1076);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, runSeconds, 84);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, cloudFlag, 88);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, buildYear, 92);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, buildHour, 108);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, natStatus, 124);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, natText, 128);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, cloudId, 384);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, cloudText2, 512);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, buildValid, 640);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, model, 644);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, moduleVersion, 676);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, serialValid, 680);
PYX_CHECK_OFFSET(PYX_SystemVersionInfo, uuid, 756);

// Id 22: the Wi-Fi access-point list.
struct PYX_NetWifiAPEntry
{
    // ssid takes 36 bytes, so signalLevel is at 36. The three 32-byte strings then follow at 44,
    // 76 and 108, ending each entry at 140.
    char ssid[36];
    int32_t signalLevel;
    int32_t apOption;
    char apOptionText[32];
    char encrypType[32];
    char authMode[32];
};
PYX_CHECK_SIZE(PYX_NetWifiAPEntry, 140);
PYX_CHECK_OFFSET(PYX_NetWifiAPEntry, signalLevel, 36);
PYX_CHECK_OFFSET(PYX_NetWifiAPEntry, apOptionText, 44);
PYX_CHECK_OFFSET(PYX_NetWifiAPEntry, encrypType, 76);
PYX_CHECK_OFFSET(PYX_NetWifiAPEntry, authMode, 108);

struct PYX_NetWifiAPList
{
    int32_t count;
    // There is fixed room for 32 entries after the count: 4 + 32 * 140 = 4484.
    PYX_NetWifiAPEntry entries[32];
};
PYX_CHECK_SIZE(PYX_NetWifiAPList, 4484);

// A daylight-saving rule of id 39: a date (week 0) or a weekday in a week of a month.
struct PYX_DSTRuleInfo
{
    int32_t year;
    int32_t month; // 1 to 12
    // For example, month 3, week 5, day 0 and hour 2 means the last Sunday of March at 2:00, while
    // week 0 with day 15 means the 15th of that month.
    int32_t week;  // 0 by date; 1 to 5 first to fourth or last week
    int32_t day;   // day of the month (week 0) or weekday 0 Sunday to 6
    int32_t hour;
    int32_t minute;
};
PYX_CHECK_SIZE(PYX_DSTRuleInfo, 24);

// Id 39.
struct PYX_SystemConfigInfo
{
    uint8_t timeZoneFlag;
    uint8_t timeZoneHide;
    uint8_t reserved2[218];
    // The 218 reserved bytes place this at 220. Because the offset is negated, a zone eight hours
    // east of UTC is stored as -480.
    int32_t timeZone; // UTC offset in minutes, negated
    uint8_t reserved224[4];
    int32_t languageCount;
    // 128 names of 64 bytes take 8192 bytes, from 232 to 8423, which puts videoStandardCount at
    // 8424 and year at 8620 after the three 64-byte standards.
    char languages[128][64];
    int32_t videoStandardCount;
    char videoStandards[3][64];
    int32_t year;
    int32_t month;
    int32_t day;
    // Like reserved104 of id 1, this word separates the date from the time, so hour is at 8636.
    int32_t reserved8632;
    int32_t hour;
    int32_t minute;
    int32_t second;
    uint8_t reserved8648[8];
    int32_t diskFullAction;
    // 72 reserved bytes from 8660 put standbyMinutes at 8732 and videoStandard at 8736.
    uint8_t reserved8660[72];
    int32_t standbyMinutes;
    int32_t videoStandard;
    int32_t language;
    int32_t dateFormat;
    int32_t dateSeparator;
    int32_t timeFormat;
    int32_t dstEnabled;
    uint8_t reserved8760[4];
    // dstBegin at 8764 and dstEnd at 8788 are 24 bytes each, ending the record at 8812.
    PYX_DSTRuleInfo dstBegin;
    PYX_DSTRuleInfo dstEnd;
};
PYX_CHECK_SIZE(PYX_SystemConfigInfo, 8812);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, timeZone, 220);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, languageCount, 228);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, videoStandardCount, 8424);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, year, 8620);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, hour, 8636);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, second, 8644);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, diskFullAction, 8656);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, videoStandard, 8736);
PYX_CHECK_OFFSET(PYX_SystemConfigInfo, dstBegin, 8764);

// Id 44: two serial ports (PTZ and RS485) per channel, each with the protocols the device offers.
struct PYX_PTZSerialInfo
{
    char protocol[32];
    int32_t address;
    // The 32-byte protocol name and the address fill 36 bytes; these 8 reserved bytes put dataBits
    // at 44, and baudRate at 56 closes the 60-byte entry.
    uint8_t reserved36[8];
    int32_t dataBits;
    int32_t stopBits;
    int32_t parity; // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int32_t baudRate;
};
PYX_CHECK_SIZE(PYX_PTZSerialInfo, 60);
PYX_CHECK_OFFSET(PYX_PTZSerialInfo, dataBits, 44);
PYX_CHECK_OFFSET(PYX_PTZSerialInfo, baudRate, 56);

struct PYX_PTZConfigInfo
{
    // 3084 reserved bytes precede the table. 64 entries of 60 bytes then end at 6924, where the
    // PTZ protocol count sits.
    uint8_t reserved0[3084];
    PYX_PTZSerialInfo ptz[64];
    int32_t ptzProtocolCount;
    // 100 names of 32 bytes take 3200 bytes, so the RS485 table starts at 10128. It repeats the
    // same shape: its count is at 13968, its names at 13972, and the record ends at 17172.
    char ptzProtocols[100][32];
    PYX_PTZSerialInfo rs485[64];
    int32_t rs485ProtocolCount;
    char rs485Protocols[100][32];
};
PYX_CHECK_SIZE(PYX_PTZConfigInfo, 17172);
PYX_CHECK_OFFSET(PYX_PTZConfigInfo, ptz, 3084);
PYX_CHECK_OFFSET(PYX_PTZConfigInfo, ptzProtocolCount, 6924);
PYX_CHECK_OFFSET(PYX_PTZConfigInfo, rs485, 10128);
PYX_CHECK_OFFSET(PYX_PTZConfigInfo, rs485ProtocolCount, 13968);
PYX_CHECK_OFFSET(PYX_PTZConfigInfo, rs485Protocols, 13972);

// Id 67: the device's serial port.
struct PYX_UartConfigInfo
{
    // function has the same 32-byte width as each entry of functions, so a name from the list fits
    // it exactly.
    char function[32];
    uint8_t reserved32[4];
    int32_t dataBits;
    int32_t stopBits;
    int32_t parity;
    int32_t baudRate;
    // These 52 bytes from 52 to 103 put functionCount at 104, and 100 names of 32 bytes end the
    // record at 3308.
    uint8_t reserved52[52];
    int32_t functionCount;
    char functions[100][32];
};
PYX_CHECK_SIZE(PYX_UartConfigInfo, 3308);
PYX_CHECK_OFFSET(PYX_UartConfigInfo, baudRate, 48);
PYX_CHECK_OFFSET(PYX_UartConfigInfo, functionCount, 104);

// Id 71: the recorder's channel modes, 64 channel counts each (network group, then local).
struct PYX_ChannelModeEntry
{
    uint8_t counts[64];
};
PYX_CHECK_SIZE(PYX_ChannelModeEntry, 64);

struct PYX_ChannelModeInfo
{
    // One byte plus 131 reserved bytes puts modeCount at 132.
    uint8_t playbackInfo;
    uint8_t reserved1[131];
    int32_t modeCount;
    // 32 modes of 64 bytes take 2048 bytes, from 136 to 2183, so currentMode is at 2184.
    PYX_ChannelModeEntry modes[32];
    int32_t currentMode;
};
PYX_CHECK_SIZE(PYX_ChannelModeInfo, 2188);
PYX_CHECK_OFFSET(PYX_ChannelModeInfo, modeCount, 132);
PYX_CHECK_OFFSET(PYX_ChannelModeInfo, currentMode, 2184);

// Ids 54 to 62: device accounts.
struct PYX_AccountGroupInfo
{
    int32_t rightCount;
    char memo[32];
    char name[32];
    // 4 + 32 + 32 + 200 * 32 = 6468 bytes per group.
    char rights[200][32];
};
PYX_CHECK_SIZE(PYX_AccountGroupInfo, 6468);
PYX_CHECK_OFFSET(PYX_AccountGroupInfo, name, 36);
PYX_CHECK_OFFSET(PYX_AccountGroupInfo, rights, 68);

struct PYX_AccountUserInfo
{
    // In the user record the rights come first and group, memo, name and password follow, the
    // reverse of the group record's order: group at 6404, name at 6468, password at 6500.
    int32_t rightCount;
    char rights[200][32];
    char group[32];
    char memo[32];
    char name[32];
    char password[32];
    // The reserved byte at 6532 and sharable at 6533, plus two pad bytes, end the record at 6536.
    uint8_t reserved;
    uint8_t sharable;
    uint8_t pad[2];
};
PYX_CHECK_SIZE(PYX_AccountUserInfo, 6536);
PYX_CHECK_OFFSET(PYX_AccountUserInfo, group, 6404);
PYX_CHECK_OFFSET(PYX_AccountUserInfo, name, 6468);
PYX_CHECK_OFFSET(PYX_AccountUserInfo, password, 6500);
PYX_CHECK_OFFSET(PYX_AccountUserInfo, sharable, 6533);

// The whole record is 721972 bytes, so a local variable of this type needs that much stack.
struct PYX_AccountManageInfo
{
    int32_t rightCount;
    char rightKeys[200][32];
    int32_t groupCount;
    // 50 groups of 6468 bytes run from 6408 to 329807, so userCount is at 329808 and the 60 users
    // of 6536 bytes end at 721972.
    PYX_AccountGroupInfo groups[50];
    int32_t userCount;
    PYX_AccountUserInfo users[60];
};
PYX_CHECK_SIZE(PYX_AccountManageInfo, 721972);
PYX_CHECK_OFFSET(PYX_AccountManageInfo, groupCount, 6404);
PYX_CHECK_OFFSET(PYX_AccountManageInfo, groups, 6408);
PYX_CHECK_OFFSET(PYX_AccountManageInfo, userCount, 329808);
PYX_CHECK_OFFSET(PYX_AccountManageInfo, users, 329812);

struct PYX_ModifyUserInfo
{
    // The present name comes before the whole user record: 32 + 6536 = 6568.
    char presentName[32];
    PYX_AccountUserInfo user;
};
PYX_CHECK_SIZE(PYX_ModifyUserInfo, 6568);

struct PYX_ModifyGroupInfo
{
    // Same pattern for groups: 32 + 6468 = 6500.
    char presentName[32];
    PYX_AccountGroupInfo group;
};
PYX_CHECK_SIZE(PYX_ModifyGroupInfo, 6500);

struct PYX_ModifyPasswordInfo
{
    char name[32];
    char oldPassword[32];
    char newPassword[32];
};
PYX_CHECK_SIZE(PYX_ModifyPasswordInfo, 96);

// Id 63: digital channels.
struct PYX_DigitalNetConfig
{
    // A single byte, so user starts at 1 and password at 65.
    uint8_t inTour;
    char user[64];
    char password[64];
    // 131 bytes take address from 129 to 259, which brings protocol to the aligned offset 260.
    char address[131];
    int32_t protocol;
    int32_t port;
    int32_t remoteChannel;
    // Four reserved bytes put name at 276. deviceType and stream follow at 340 and 344, and 256
    // reserved bytes end the entry at 604.
    uint8_t reserved272[4];
    char name[64];
    int32_t deviceType;
    int32_t stream;
    uint8_t reserved348[256];
};
PYX_CHECK_SIZE(PYX_DigitalNetConfig, 604);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, password, 65);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, address, 129);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, protocol, 260);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, remoteChannel, 268);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, name, 276);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, deviceType, 340);
PYX_CHECK_OFFSET(PYX_DigitalNetConfig, stream, 344);

struct PYX_DigitalChannelInfo
{
    uint8_t enabled;
    uint8_t reserved1[3];
    int32_t mode; // 0 single link, 1 multi-link
    int32_t tourSeconds;
    // For example, the value 3 selects configs[2].
    int32_t currentConfig; // 1-based, 0 none
    uint8_t timeSync;
    uint8_t reserved17[3];
    // 32 entries of 604 bytes span 20 to 19347, and 8 reserved bytes end the channel at 19356.
    PYX_DigitalNetConfig configs[32];
    uint8_t reserved19348[8];
};
PYX_CHECK_SIZE(PYX_DigitalChannelInfo, 19356);
PYX_CHECK_OFFSET(PYX_DigitalChannelInfo, currentConfig, 12);
PYX_CHECK_OFFSET(PYX_DigitalChannelInfo, configs, 20);

// 64 channels of 19356 bytes make this record 1239336 bytes long, well over a megabyte, so a local
// copy needs that much stack.
struct PYX_DigitalChannelConfig
{
    uint8_t headerFlags[4];
    int32_t channelCount;
    int32_t firstChannel;
    // Seven words from 12 to 39, then 64 per-channel words from 40 to 295, put the channel array
    // at 296.
    uint32_t decodeValues[7];
    uint32_t channelDecode[64];
    PYX_DigitalChannelInfo channels[64];
    // One word per channel, at 1239080 after the 64 channel records.
    int32_t timeMode[64];
};
PYX_CHECK_SIZE(PYX_DigitalChannelConfig, 1239336);
PYX_CHECK_OFFSET(PYX_DigitalChannelConfig, decodeValues, 12);
PYX_CHECK_OFFSET(PYX_DigitalChannelConfig, channelDecode, 40);
PYX_CHECK_OFFSET(PYX_DigitalChannelConfig, channels, 296);
PYX_CHECK_OFFSET(PYX_DigitalChannelConfig, timeMode, 1239080);

// Id 64.
struct PYX_DigRemoteChannelConfig
{
    char ident[64];
    uint8_t protocolsEnabled;
    uint8_t macProtocol;
    uint8_t natProtocol;
    uint8_t countedLayout;
    uint8_t netConfigButton;
    uint8_t hideStream;
    uint8_t reserved70[66];
    // In network order the first byte in memory is the first dotted octet; convert with ntohl
    // before comparing or doing arithmetic on it.
    uint32_t ipv4; // network order
    uint32_t mask;
    uint32_t gateway;
    // The 66 reserved bytes put ipv4 at 136 and gateway at 144; these 68 bytes end the record at
    // 216.
    uint8_t reserved148[68];
};
PYX_CHECK_SIZE(PYX_DigRemoteChannelConfig, 216);
PYX_CHECK_OFFSET(PYX_DigRemoteChannelConfig, protocolsEnabled, 64);
PYX_CHECK_OFFSET(PYX_DigRemoteChannelConfig, ipv4, 136);
PYX_CHECK_OFFSET(PYX_DigRemoteChannelConfig, gateway, 144);

// Id 65, counted layout.
struct PYX_DigRemoteSearchDevice
{
    char name[64];
    uint32_t ipv4;
    uint32_t mask;
    uint32_t gateway;
    // 160 reserved bytes follow the gateway, so words starts at 236.
    uint8_t reserved76[160];
    int32_t words[8]; // words[1] port, words[5] device kind
    uint8_t flag;
    // flag is at 268 and the 35-byte mac runs from 269 to 303, followed by 256 reserved bytes that
    // end the entry at 560.
    char mac[35];
    uint8_t reserved304[256];
};
PYX_CHECK_SIZE(PYX_DigRemoteSearchDevice, 560);
PYX_CHECK_OFFSET(PYX_DigRemoteSearchDevice, words, 236);
PYX_CHECK_OFFSET(PYX_DigRemoteSearchDevice, flag, 268);
PYX_CHECK_OFFSET(PYX_DigRemoteSearchDevice, mac, 269);

struct PYX_DigRemoteSearchList
{
    int32_t count;
    // 4 + 256 * 560 = 143364.
    PYX_DigRemoteSearchDevice devices[256];
};
PYX_CHECK_SIZE(PYX_DigRemoteSearchList, 143364);

// Id 65, older layout (500 of them), and bytes 8 to 151 of id 66.
struct PYX_DigRemoteDeviceNet
{
    // Same fields in the same order as PYX_DigRemoteSearchDevice, but without its 160-byte gap and
    // 256-byte tail (560 - 416 = 144). Converting between the two layouts therefore needs
    // field-by-field copies, not one memcpy.
    char name[64];
    uint32_t ipv4;
    uint32_t mask;
    uint32_t gateway;
    int32_t words[8]; // words[1] port, words[5] device kind
    uint8_t flag;
    char mac[35];
};
PYX_CHECK_SIZE(PYX_DigRemoteDeviceNet, 144);
PYX_CHECK_OFFSET(PYX_DigRemoteDeviceNet, words, 76);
PYX_CHECK_OFFSET(PYX_DigRemoteDeviceNet, flag, 108);
PYX_CHECK_OFFSET(PYX_DigRemoteDeviceNet, mac, 109);

struct PYX_DigRemoteSearchListOld
{
    // 500 entries of 144 bytes make 72000. Unlike the counted list, this layout carries no count
    // field.
    PYX_DigRemoteDeviceNet devices[500];
};
PYX_CHECK_SIZE(PYX_DigRemoteSearchListOld, 72000);

// Id 66.
struct PYX_DigModifyDeviceIP
{
    int32_t channel;
    int32_t kind;
    // net occupies 8 to 151, so user is at 152, password at 184 and passwordEncoding at 216.
    PYX_DigRemoteDeviceNet net;
    char user[32];
    char password[32];
    int32_t passwordEncoding;
};
PYX_CHECK_SIZE(PYX_DigModifyDeviceIP, 220);
PYX_CHECK_OFFSET(PYX_DigModifyDeviceIP, net, 8);
PYX_CHECK_OFFSET(PYX_DigModifyDeviceIP, user, 152);
PYX_CHECK_OFFSET(PYX_DigModifyDeviceIP, password, 184);
PYX_CHECK_OFFSET(PYX_DigModifyDeviceIP, passwordEncoding, 216);

// Id 308: lighting controller.
struct PYX_EBM_Cfg
{
    char name[32];
    // The times are int8_t, each hour-minute pair followed by two reserved bytes, so offHour sits
    // at 36 and runStatus at 40.
    int8_t onHour;
    int8_t onMinute;
    uint8_t reserved34[2];
    int8_t offHour;
    int8_t offMinute;
    uint8_t reserved38[2];
    int32_t runStatus;
    int32_t controlMode;
    int32_t protectTemperature;
    int32_t illuminationSet;
    // The four levels lie consecutively at 56, 60, 64 and 68, before power at 72.
    int32_t levelA;
    int32_t levelB;
    int32_t levelC;
    int32_t levelD;
    int32_t power;
    int32_t tempAction;
    int32_t illAction;
    uint8_t reserved84[12];
};
PYX_CHECK_SIZE(PYX_EBM_Cfg, 96);
PYX_CHECK_OFFSET(PYX_EBM_Cfg, offHour, 36);
PYX_CHECK_OFFSET(PYX_EBM_Cfg, runStatus, 40);
PYX_CHECK_OFFSET(PYX_EBM_Cfg, power, 72);
PYX_CHECK_OFFSET(PYX_EBM_Cfg, illAction, 80);

// The five date words fill 0 to 19, and 44 reserved bytes put version at 64.
struct PYX_EBM_CfgAll
{
    int32_t year; // year minus 2000
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    uint8_t reserved20[44];
    char version[3];
    uint8_t reserved67[29];
    // 29 reserved bytes after the 3-byte version bring ballastIndex to 96, and refresh is a byte
    // at 100.
    int32_t ballastIndex;
    uint8_t refresh;
    uint8_t reserved101[3];
    // Four settings of 96 bytes span 104 to 487, and 28 reserved bytes end the record at 516.
    PYX_EBM_Cfg cfg[4];
    uint8_t reserved488[28];
};
PYX_CHECK_SIZE(PYX_EBM_CfgAll, 516);
PYX_CHECK_OFFSET(PYX_EBM_CfgAll, version, 64);
PYX_CHECK_OFFSET(PYX_EBM_CfgAll, ballastIndex, 96);
PYX_CHECK_OFFSET(PYX_EBM_CfgAll, cfg, 104);

// Id 309.
struct PYX_EBMSensorInfo
{
    int32_t illumination1;
    int32_t illumination2;
    int32_t temperature1;
    int32_t temperature2;
    int32_t humidity;
    // The single byte at 20 and three pad bytes put the ballast arrays at 24.
    uint8_t rs485Ok;
    uint8_t reserved21[3];
    // Seven arrays of four words, 16 bytes each, run from 24 to 135. Four entries match the four
    // cfg entries of id 308.
    int32_t ballastMode[4];
    int32_t ballastPower[4];
    int32_t ballastRunStatus[4];
    int32_t ballastOnTime[4];
    int32_t ballastOffTime[4];
    int32_t ballastTemperature[4];
    int32_t ballastIllumination[4];
    // The date follows at 136, minute ends at 155, and 12 reserved bytes end the record at 168.
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    uint8_t reserved156[12];
};
PYX_CHECK_SIZE(PYX_EBMSensorInfo, 168);
PYX_CHECK_OFFSET(PYX_EBMSensorInfo, ballastMode, 24);
PYX_CHECK_OFFSET(PYX_EBMSensorInfo, ballastIllumination, 120);
PYX_CHECK_OFFSET(PYX_EBMSensorInfo, year, 136);
PYX_CHECK_OFFSET(PYX_EBMSensorInfo, minute, 152);

// Id 340.
struct PYX_LogStorageInfo
{
    // Two byte fields with no wider member, so the record is exactly 2 bytes.
    uint8_t memory;
    uint8_t flash;
};
PYX_CHECK_SIZE(PYX_LogStorageInfo, 2);

// Ids 47 and 500: motion detection (the live-view region reads the same record).
struct PYX_MotionDetectInfo
{
    uint8_t capabilities[8];
    int32_t channelCountA;
    int32_t channelCountB;
    int32_t alarmOutCount;
    // After 8 capability bytes and three counts, rows is at 20 and columns at 24.
    int32_t rows;
    int32_t columns;
    uint8_t reserved28[8];
    // The 8 reserved bytes put this at 36, and 2752 bytes end the record at 2788.
    uint8_t rest[2752]; // row masks from +36
};
PYX_CHECK_SIZE(PYX_MotionDetectInfo, 2788);
PYX_CHECK_OFFSET(PYX_MotionDetectInfo, rows, 20);
PYX_CHECK_OFFSET(PYX_MotionDetectInfo, columns, 24);
PYX_CHECK_OFFSET(PYX_MotionDetectInfo, rest, 36);

// ---------------------------------------------------------------- configuration ids and sizes

// Records whose layout the library fills itself must agree with the table.
static_assert(PYXConfig::sizeOf(PYXConfig::Ability) == sizeof(PYX_DeviceAbility));
// static_assert requires PYXConfig::sizeOf to be usable in a constant expression. Changing any
// record above, or its table entry, stops the build until the two sizes agree again.
static_assert(PYXConfig::sizeOf(PYXConfig::SystemVersion) == sizeof(PYX_SystemVersionInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::WifiApList) == sizeof(PYX_NetWifiAPList));
static_assert(PYXConfig::sizeOf(PYXConfig::SystemConfig) == sizeof(PYX_SystemConfigInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::PtzSerial) == sizeof(PYX_PTZConfigInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::Uart) == sizeof(PYX_UartConfigInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::ChannelMode) == sizeof(PYX_ChannelModeInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::DeviceUsers) == sizeof(PYX_AccountManageInfo));
// The refresh id shares the account-manage record with the plain list id, so both sizes must stay
// equal to it.
static_assert(PYXConfig::sizeOf(PYXConfig::DeviceUsersRefresh) == sizeof(PYX_AccountManageInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::AddUser) == sizeof(PYX_AccountUserInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::AddGroup) == sizeof(PYX_AccountGroupInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::ModifyUser) == sizeof(PYX_ModifyUserInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::ModifyGroup) == sizeof(PYX_ModifyGroupInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::ModifyPassword) == sizeof(PYX_ModifyPasswordInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::DigitalChannels) == sizeof(PYX_DigitalChannelConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::RemoteChannel) == sizeof(PYX_DigRemoteChannelConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::RemoteSearch) == sizeof(PYX_DigRemoteSearchList));
// Id 65's table entry is the counted list asserted just above, so the 500-entry layout is checked
// against its own constant instead.
static_assert(PYXConfig::OldSearchSize == sizeof(PYX_DigRemoteSearchListOld));
static_assert(PYXConfig::sizeOf(PYXConfig::RemoteAddress) == sizeof(PYX_DigModifyDeviceIP));
// The channel-status id is tied to PYX_DecoderStatusBlock, whose layout comes from another header.
static_assert(PYXConfig::sizeOf(PYXConfig::ChannelStatus) == sizeof(PYX_DecoderStatusBlock));
static_assert(PYXConfig::sizeOf(PYXConfig::LightingControl) == sizeof(PYX_EBM_CfgAll));
static_assert(PYXConfig::sizeOf(PYXConfig::LightingSensors) == sizeof(PYX_EBMSensorInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::LogStorage) == sizeof(PYX_LogStorageInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::ManualAlarmOut) == sizeof(PYX_AlarmOutBlock));
static_assert(PYXConfig::sizeOf(PYXConfig::MotionDetect) == sizeof(PYX_MotionDetectInfo));
// Both ids are checked against one record type, so their table sizes must stay identical.
static_assert(PYXConfig::sizeOf(PYXConfig::LiveRegion) == sizeof(PYX_MotionDetectInfo));

// ---------------------------------------------------------------- by-function numbers

#endif // PYXCONFIGRECORDS_H
