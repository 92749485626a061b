// Schedule, recording plan and record settings records.
#ifndef PYXSCHEDULERECORDS_H
#define PYXSCHEDULERECORDS_H

#include "PYXLogRecords.h"

// Recording plan of one play window.
struct PYX_KalendoInfo
{
    int32_t wndNo;
    uint8_t recording;
    // pad5 is an explicit filler byte at offset 5. With it, value6 sits at offset 6 and start at
    // offset 8, which the offset checks below confirm.
    uint8_t pad5;
    int16_t value6;
    int32_t start; // seconds of the day
    int32_t end;
    uint8_t everyDay;
    uint8_t days[7]; // Monday to Sunday

    PYX_KalendoInfo()
    {
        // Zeroes every byte first, filler included, so the record starts fully defined. It then
        // sets the defaults: value6 is 1, the window ends at 86399 (23:59:59, the last second of
        // the day), and all seven days are on.
        std::memset(this, 0, sizeof(*this));
        value6 = 1;
        end = 86399;
        everyDay = 1;
        std::memset(days, 1, sizeof(days));
    }
};
// 4 + 1 + 1 + 2 bytes, then two 4-byte times at 8 and 12, then everyDay at 16 and the seven day
// flags at 17 to 23. That is 24 bytes with no hidden padding.
PYX_CHECK_SIZE(PYX_KalendoInfo, 24);
PYX_CHECK_OFFSET(PYX_KalendoInfo, recording, 4);
PYX_CHECK_OFFSET(PYX_KalendoInfo, value6, 6);
PYX_CHECK_OFFSET(PYX_KalendoInfo, start, 8);
PYX_CHECK_OFFSET(PYX_KalendoInfo, end, 12);
PYX_CHECK_OFFSET(PYX_KalendoInfo, everyDay, 16);
PYX_CHECK_OFFSET(PYX_KalendoInfo, days, 17);

// Schedule-device record (one of 36 slots).
struct PYX_KalendoDeviceInfo
{
    int32_t slot;     // 1 to 36
    int32_t deviceId; // -1 empty
    char name[64];
    char address[64];
    int32_t port;
    char serial[64];
    char mac[32];
    char user[64];
    char password[64];
    int32_t channel; // -1 empty
    char channelName[64];
    // value432 starts right after the 64-byte channelName: 368 + 64 = 432.
    int32_t value432;
    int32_t deviceType;
    int32_t loginType;
    int32_t vendor;
    int32_t value448;
    int32_t value452;
};
PYX_CHECK_SIZE(PYX_KalendoDeviceInfo, 456);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, address, 72);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, port, 136);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, serial, 140);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, mac, 204);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, user, 236);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, password, 300);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, channel, 364);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, channelName, 368);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, deviceType, 436);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, loginType, 440);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, vendor, 444);
PYX_CHECK_OFFSET(PYX_KalendoDeviceInfo, value452, 452);

struct PYX_KalendoPeriod
{
    int32_t typeFlags; // 4 Normal, 2 Motion, 1 Alarm
    int32_t start;
    int32_t end;
};
PYX_CHECK_SIZE(PYX_KalendoPeriod, 12);

struct PYX_KalendoDay
{
    int32_t value;
    PYX_KalendoPeriod periods[6];
};
// One 4-byte value plus six 12-byte periods: 4 + 72 = 76.
PYX_CHECK_SIZE(PYX_KalendoDay, 76);

// Week plan of one schedule channel; day 0 is Sunday.
struct PYX_KalendoTimeInfo
{
    int32_t deviceId;
    int32_t channel;
    PYX_KalendoDay days[7];
};
// Two 4-byte ids plus seven 76-byte days: 8 + 532 = 540.
PYX_CHECK_SIZE(PYX_KalendoTimeInfo, 540);
PYX_CHECK_OFFSET(PYX_KalendoTimeInfo, days, 8);

// Local recording settings; a class shared by source, not a byte layout.
class PYX_RecordSettingsInfo
{
public:
    // Defaults are 5000 for reserveMB, 0 packet minutes, overwrite off and an empty path list. The
    // class holds a std::list, so it is not a fixed byte record and has no size or offset checks.
    PYX_RecordSettingsInfo()
        : reserveMB(5000)
        , packetMinutes(0)
        , overwrite(false)
    {
    }
    ~PYX_RecordSettingsInfo() = default;

    int reserveMB;
    int packetMinutes;
    bool overwrite;
    std::list<std::string> recordPaths;
};

#endif // PYXSCHEDULERECORDS_H
