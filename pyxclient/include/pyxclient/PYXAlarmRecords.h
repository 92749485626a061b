// Alarm and detection records: the week schedule, the alarm-linkage block and the
// configuration records that carry it (ids 46 to 51). Included where they are used, so
// that the other records' users do not depend on it.
#ifndef PYXALARMRECORDS_H
#define PYXALARMRECORDS_H

#include "PYXConfigIds.h"
#include "PYXRecordChecks.h"
#include "PYXWeekSchedule.h"

// The PTZ action of one channel: type 0 none, 1 preset, 2 cruise, 3 pattern.
struct PYX_PtzLink
{
    int32_t type;
    int32_t number;
};
PYX_CHECK_SIZE(PYX_PtzLink, 8);

// What a device does when one alarm source fires. Channel sets hold one byte per
// channel (index 0 = channel 1), non-zero = linked.
struct PYX_AlarmLinkInfo
{
    uint8_t recordChannels[128];
    int32_t recordDelay;
    uint8_t tourChannels[128];
    uint8_t snapshotChannels[128];
    uint8_t alarmOutChannels[128];
    uint8_t reserved516[128];
    int32_t interval;
    int32_t alarmOutDelay;
    PYX_PtzLink ptzLinks[64];
    PYX_WeekSchedule schedule;
    uint8_t recordEnable;
    uint8_t tourEnable;
    uint8_t snapshotEnable;
    uint8_t alarmOutEnable;
    uint8_t ptzEnable;
    uint8_t showMessage;
    uint8_t sendEmail;
    uint8_t phoneReport;
    uint8_t buzzer;
    uint8_t alarmSound;
    uint8_t ftp;
    uint8_t reserved2351;
    uint8_t writeLog;
    uint8_t reserved2353[199];
    uint8_t mobileMsg;
    uint8_t multiMedia;
    uint8_t reserved2554[2];
};
PYX_CHECK_SIZE(PYX_AlarmLinkInfo, 2556);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, recordDelay, 128);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, tourChannels, 132);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, snapshotChannels, 260);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, alarmOutChannels, 388);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, interval, 644);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, alarmOutDelay, 648);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, ptzLinks, 652);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, schedule, 1164);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, recordEnable, 2340);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, ptzEnable, 2344);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, alarmSound, 2349);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, ftp, 2350);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, writeLog, 2352);
PYX_CHECK_OFFSET(PYX_AlarmLinkInfo, mobileMsg, 2552);

// The header of the detection records (ids 47, 48, 49, 72, 73, 74): which linkage rows
// the device offers, and the channel and alarm-output counts.
struct PYX_DetectHeader
{
    uint8_t phoneReportSupported;
    uint8_t recordSupported;
    uint8_t snapshotSupported;
    uint8_t ftpSupported;
    uint8_t ptzSupported;
    uint8_t writeLogSupported;
    uint8_t reserved6[2];
    int32_t channelCountA;
    int32_t channelCountB;
    int32_t alarmOutCount;
};
PYX_CHECK_SIZE(PYX_DetectHeader, 20);
PYX_CHECK_OFFSET(PYX_DetectHeader, channelCountA, 8);
PYX_CHECK_OFFSET(PYX_DetectHeader, alarmOutCount, 16);

// Id 47: motion detection. Row masks: word i is grid row i, bit j column j.
struct PYX_MotionDetectConfig
{
    PYX_DetectHeader header;
    int32_t gridRows;
    int32_t gridColumns;
    uint8_t enable;
    uint8_t reserved29[3];
    int32_t sensitivity; // 1 lowest .. 6 highest
    uint32_t regionMask[32];
    PYX_AlarmLinkInfo alarmLink;
    uint8_t gridSizeValid;
    uint8_t reserved2721[3];
    uint8_t humanoidDetect;
    uint8_t reserved2725[63];
};
PYX_CHECK_SIZE(PYX_MotionDetectConfig, 2788);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, gridRows, 20);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, enable, 28);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, sensitivity, 32);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, regionMask, 36);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, alarmLink, 164);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, gridSizeValid, 2720);
PYX_CHECK_OFFSET(PYX_MotionDetectConfig, humanoidDetect, 2724);

// Id 48: camera masking.
struct PYX_BlindDetectConfig
{
    PYX_DetectHeader header;
    uint8_t enable;
    uint8_t reserved21[3];
    int32_t sensitivity;
    PYX_AlarmLinkInfo alarmLink;
};
PYX_CHECK_SIZE(PYX_BlindDetectConfig, 2584);
PYX_CHECK_OFFSET(PYX_BlindDetectConfig, enable, 20);
PYX_CHECK_OFFSET(PYX_BlindDetectConfig, sensitivity, 24);
PYX_CHECK_OFFSET(PYX_BlindDetectConfig, alarmLink, 28);

// Id 49: video loss.
struct PYX_VideoLossConfig
{
    PYX_DetectHeader header;
    uint8_t enable;
    uint8_t reserved21[3];
    PYX_AlarmLinkInfo alarmLink;
};
PYX_CHECK_SIZE(PYX_VideoLossConfig, 2580);
PYX_CHECK_OFFSET(PYX_VideoLossConfig, alarmLink, 24);

// One alarm input: switched on, contact type (0 normally closed, 1 normally open), linkage.
struct PYX_AlarmInEntry
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t sensorType;
    PYX_AlarmLinkInfo link;
};
PYX_CHECK_SIZE(PYX_AlarmInEntry, 2564);
PYX_CHECK_OFFSET(PYX_AlarmInEntry, link, 8);

// Id 50: the local alarm input of the bound channel and the IPC inputs of the digital
// channels (entry i: digital channel i).
struct PYX_AlarmInInfo
{
    uint8_t hasPhoneReport;
    uint8_t reserved1;
    uint8_t hasAlarmTypeSelect;
    uint8_t reserved3;
    uint8_t hasFtp;
    uint8_t hasWriteLog;
    uint8_t reserved6[2];
    uint8_t hasPtzLink;
    uint8_t hasRecordLink;
    uint8_t hasSnapshotLink;
    uint8_t ipcEnableEditable;
    int32_t localAlarmInCount;
    int32_t digitalChannelCount;
    int32_t analogChannelCount;
    int32_t alarmOutCount;
    PYX_AlarmInEntry ipcAlarmIn[64];
    PYX_AlarmInEntry localAlarmIn;
    uint8_t reserved166688[4];
};
PYX_CHECK_SIZE(PYX_AlarmInInfo, 166692);
PYX_CHECK_OFFSET(PYX_AlarmInInfo, localAlarmInCount, 12);
PYX_CHECK_OFFSET(PYX_AlarmInInfo, alarmOutCount, 24);
PYX_CHECK_OFFSET(PYX_AlarmInInfo, ipcAlarmIn, 28);
PYX_CHECK_OFFSET(PYX_AlarmInInfo, localAlarmIn, 164124);

// One alarm output: mode 0 auto, 1 manual, 2 closed; status non-zero = switched on.
struct PYX_AlarmOutEntry
{
    int32_t mode;
    int32_t status;
};
PYX_CHECK_SIZE(PYX_AlarmOutEntry, 8);

// Id 51: the alarm outputs' modes.
struct PYX_AlarmOutInfo
{
    uint8_t reserved0[12];
    int32_t alarmOutCount;
    PYX_AlarmOutEntry outputs[64];
};
PYX_CHECK_SIZE(PYX_AlarmOutInfo, 528);
PYX_CHECK_OFFSET(PYX_AlarmOutInfo, outputs, 16);

// One event of id 46: handled or not, and its linkage.
struct PYX_ExceptionEvent
{
    uint8_t enable;
    uint8_t reserved1[3];
    PYX_AlarmLinkInfo link;
};
PYX_CHECK_SIZE(PYX_ExceptionEvent, 2560);

struct PYX_ExceptionLowSpace
{
    uint8_t enable;
    uint8_t reserved1[3];
    int32_t lowerLimit; // percent of free space
    PYX_AlarmLinkInfo link;
    uint8_t reserved2564[16];
};
PYX_CHECK_SIZE(PYX_ExceptionLowSpace, 2580);
PYX_CHECK_OFFSET(PYX_ExceptionLowSpace, link, 8);

struct PYX_ExceptionFailure
{
    uint8_t enable;
    uint8_t reserved1[3];
    PYX_AlarmLinkInfo link;
    uint8_t autoReboot;
    uint8_t reserved2561[11];
};
PYX_CHECK_SIZE(PYX_ExceptionFailure, 2572);
PYX_CHECK_OFFSET(PYX_ExceptionFailure, autoReboot, 2560);

// Id 46: how the device reacts to five abnormal events. Feature bytes: 0 phone report,
// 1 e-mail, 2 buzzer, 3 record label, 5 to 9 the events listed (IP conflict, network
// abort, storage failure, low space, no storage), 10 and 11 the network-abort record
// channels, 11 also hides the screen tip.
struct PYX_ExceptionInfo
{
    uint8_t featureFlags[12];
    uint8_t reserved12[4];
    PYX_ExceptionEvent storageNotExist;
    PYX_ExceptionFailure storageFailure;
    PYX_ExceptionLowSpace storageLowSpace;
    PYX_ExceptionEvent networkAbort;
    PYX_ExceptionEvent ipConflict;
};
PYX_CHECK_SIZE(PYX_ExceptionInfo, 12848);
PYX_CHECK_OFFSET(PYX_ExceptionInfo, storageNotExist, 16);
PYX_CHECK_OFFSET(PYX_ExceptionInfo, storageFailure, 2576);
PYX_CHECK_OFFSET(PYX_ExceptionInfo, storageLowSpace, 5148);
PYX_CHECK_OFFSET(PYX_ExceptionInfo, networkAbort, 7728);
PYX_CHECK_OFFSET(PYX_ExceptionInfo, ipConflict, 10288);

static_assert(PYXConfig::sizeOf(PYXConfig::ExceptionHandling) == sizeof(PYX_ExceptionInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::MotionDetect) == sizeof(PYX_MotionDetectConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::CameraMask) == sizeof(PYX_BlindDetectConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::VideoLoss) == sizeof(PYX_VideoLossConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::AlarmIn) == sizeof(PYX_AlarmInInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::AlarmOut) == sizeof(PYX_AlarmOutInfo));

#endif // PYXALARMRECORDS_H
