// Records of the media and storage settings: disks (id 36), recording and snapshot
// schedules (37, 38), encoding (41, 43), overlay (42), camera image (45) and timed
// snapshots (252). Kept apart from PYXRecords.h so that only their users depend on them.
#pragma once

#include "PYXConfigRecords.h"
#include "PYXWeekSchedule.h"

// Id 36: the device's disks and partitions, with the operation block a save carries.
struct PYX_StorageTime
{
    // Eight ints with a reserved slot after day (12) and after second (28), the same spacing as
    // the date fields of PYX_LogInfo.
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t reserved12;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t reserved28;
};
PYX_CHECK_SIZE(PYX_StorageTime, 32);

struct PYX_PartitionInfo
{
    int32_t type; // 0 read-write, 1 read-only, 2 unknown, 3 redundant, 4 snapshot
    int32_t reserved4;
    int32_t totalMB;
    int32_t freeMB;
    int32_t status; // 0 normal
    int32_t reserved20;
    PYX_StorageTime start;
    PYX_StorageTime end;
    // 72 reserved bytes that fill the partition from 88 up to 160.
    uint8_t reserved88[72];
};
PYX_CHECK_SIZE(PYX_PartitionInfo, 160);
PYX_CHECK_OFFSET(PYX_PartitionInfo, start, 24);
PYX_CHECK_OFFSET(PYX_PartitionInfo, end, 56);

// These two bounds size the arrays of PYX_DiskInfo and PYX_StorageInfo; changing either changes
// both sizes and breaks the size checks and the static_assert against
// PYXConfig::sizeOf(DiskManage).
inline constexpr int PYX_MaxDisks = 8;
inline constexpr int PYX_MaxPartitions = 4;

struct PYX_DiskInfo
{
    int32_t number;
    int32_t partitionCount;
    // Only PYX_MaxPartitions slots exist, whatever partitionCount holds.
    PYX_PartitionInfo partitions[PYX_MaxPartitions];
};
// 8 bytes of header plus 4 × 160 gives 648.
PYX_CHECK_SIZE(PYX_DiskInfo, 648);

struct PYX_StorageOperation
{
    int32_t operation; // 0 set type, 1 recover, 2 partition, 3 format
    int32_t diskIndex;
    int32_t partitionIndex;
    int32_t newType;
    int32_t recordMB;
    int32_t pictureMB;
    uint8_t reserved24[8];
};
PYX_CHECK_SIZE(PYX_StorageOperation, 32);

// The disk table and one operation block make up the whole id-36 record.
struct PYX_StorageInfo
{
    uint8_t snapshotDisk;
    uint8_t operations;
    uint8_t reserved2[2];
    int32_t diskCount;
    PYX_DiskInfo disks[PYX_MaxDisks];
    PYX_StorageOperation operation;
};
// The 8-byte header plus 8 disks of 648 bytes puts the operation at 5192; its 32 bytes end at
// 5224.
PYX_CHECK_SIZE(PYX_StorageInfo, 5224);
PYX_CHECK_OFFSET(PYX_StorageInfo, disks, 8);
PYX_CHECK_OFFSET(PYX_StorageInfo, operation, 5192);

// Id 37: recording options and week schedule of a channel.
struct PYX_RecordConfig
{
    uint8_t showAlarm;
    uint8_t showSD;
    uint8_t showUSB;
    // Five reserved bytes after the three show flags move preRecord to 8; redundancy then lands at
    // 12, recordLength at 16, recordMode at 20.
    uint8_t reserved3[5];
    int32_t preRecord;
    uint8_t redundancy;
    uint8_t reserved13[3];
    int32_t recordLength;
    int32_t recordMode; // 2 auto, 1 manual, 0 closed
    // The schedule runs from 24 to sectionTypes at 1200, so PYX_WeekSchedule takes 1176 bytes;
    // PYX_SnapConfig shows the same span, 12 to 1188.
    PYX_WeekSchedule sections;
    // Runs from 1200 to 1368, where reserved1368 sits: 168 bytes, 42 ints in all.
    int32_t sectionTypes[PYX_WeekDays][PYX_DaySections]; // 1 general, 2 alarm, 4 detect
    uint8_t reserved1368;
    uint8_t usbRecord;
    uint8_t sdRecord;
    uint8_t reserved1371;
};
// Four trailing bytes after sectionTypes (1368 to 1372) give the total.
PYX_CHECK_SIZE(PYX_RecordConfig, 1372);
PYX_CHECK_OFFSET(PYX_RecordConfig, sections, 24);
PYX_CHECK_OFFSET(PYX_RecordConfig, sectionTypes, 1200);
PYX_CHECK_OFFSET(PYX_RecordConfig, usbRecord, 1369);

// Id 38: snapshot options and week schedule of a channel.
struct PYX_SnapConfig
{
    int32_t preSnapCount;
    int32_t reserved4;
    int32_t snapMode; // 2 auto, 1 manual, 0 closed
    PYX_WeekSchedule sections;
    int32_t sectionTypes[PYX_WeekDays][PYX_DaySections];
};
// 1188 plus the 168 bytes of sectionTypes gives 1356.
PYX_CHECK_SIZE(PYX_SnapConfig, 1356);
PYX_CHECK_OFFSET(PYX_SnapConfig, sections, 12);
PYX_CHECK_OFFSET(PYX_SnapConfig, sectionTypes, 1188);

// Ids 41 and 43: the encode settings of every channel of a device.
struct PYX_EncodeStreamInfo
{
    // Seven ints fill 0 to 28, and 12 reserved bytes put videoOn at 40.
    int32_t compression;
    int32_t resolution;
    int32_t bitRateControl; // 0 CBR, 1 VBR
    int32_t quality;        // 1 to 6
    int32_t frameRate;
    int32_t bitRate; // Kb/s
    int32_t iFrameInterval;
    uint8_t reserved28[12];
    uint8_t videoOn;
    uint8_t audioOn;
    // 90 reserved bytes take the stream from 42 to 132.
    uint8_t reserved42[90];
};
PYX_CHECK_SIZE(PYX_EncodeStreamInfo, 132);
PYX_CHECK_OFFSET(PYX_EncodeStreamInfo, videoOn, 40);

struct PYX_EncodeChannelInfo
{
    PYX_EncodeStreamInfo main;
    PYX_EncodeStreamInfo extra;
    PYX_EncodeStreamInfo third;
};
// Three streams of 132 bytes.
PYX_CHECK_SIZE(PYX_EncodeChannelInfo, 396);

// The remote-preview stream (and its capability block) of an IP camera.
struct PYX_EncodePreviewBlock
{
    uint8_t bytes[32];
};
PYX_CHECK_SIZE(PYX_EncodePreviewBlock, 32);

struct PYX_EncodeProfile
{
    int32_t item; // chosen item + 1
    int32_t code; // 51, 41, 40 on IP cameras
    uint8_t reserved8[16];
};
PYX_CHECK_SIZE(PYX_EncodeProfile, 24);

struct PYX_EncodeSmart
{
    uint8_t mainMode;
    uint8_t extraMode;
    uint8_t reserved2[2];
    int32_t mainSecond;
    int32_t extraSecond;
};
// Two mode bytes and 2 reserved bytes put mainSecond at 4; 12 bytes in all.
PYX_CHECK_SIZE(PYX_EncodeSmart, 12);

inline constexpr int PYX_EncodeChannels = 64;

// About 3.7 MB; the same record serves both ids 41 and 43, as the static_asserts at the end show.
struct PYX_EncodeConfigAll
{
    uint8_t reserved0[6];
    uint8_t profileOnIpc;
    uint8_t shareAnalogExtra;
    uint8_t ladderA;
    uint8_t ladderB;
    uint8_t h265;
    uint8_t h265Copy;
    uint8_t reserved12;
    uint8_t smartSingle;
    uint8_t smartPerStream;
    uint8_t remotePreview;
    // Ten flag bytes after reserved0 bring analogCount to 16.
    int32_t analogCount;
    int32_t digitalInUse;
    int32_t reserved24;
    int32_t mainFrameMax;
    int32_t extraFrameMax;
    // Runs from 36 to 1252644, where capacity is checked.
    uint8_t reserved36[1252608];
    int32_t capacity;
    int32_t equalShare;
    // 64 ints starting at 1252652 end at 1252908, where snapResolutionMask sits.
    uint32_t channelCapacity[PYX_EncodeChannels];
    int32_t snapResolutionMask;
    uint8_t reserved1252912[1288];
    int32_t snapResolutionFallback;
    uint8_t reserved1254204[148];
    // 64 × 32 ints take 8192 bytes from 1254352 to 1262544; 12 more reserved bytes reach
    // channelStandards at 1262556.
    int32_t extraResolutionMasks[64][32];
    uint8_t reserved1262544[12];
    uint8_t channelStandards[1004]; // int at 9932 × c from here, for A <= 0 (overlaps the next area)
    // Ends at 1263560 + 995080 = 2258640, the offset of digital.
    uint8_t reserved1263560[995080];
    // 64 × 64 entries of 396 bytes take 1622016 bytes, which puts analog at 3880656.
    PYX_EncodeChannelInfo digital[64][64];
    // 64 × 396 = 25344 bytes, up to 3906000.
    PYX_EncodeChannelInfo analog[PYX_EncodeChannels];
    uint8_t reserved3906000[116];
    int32_t videoStandard; // 0 the 25-frame standard
    uint8_t reserved3906120[8232];
    // 64 profiles of 24 bytes from 3914352 end at 3915888, where profileMask and then profileIndex
    // follow.
    PYX_EncodeProfile profiles[PYX_EncodeChannels];
    int32_t profileMask;
    int32_t profileIndex;
    uint8_t reserved3915896[16];
    uint8_t smartSingleMode[PYX_EncodeChannels];
    // 64 entries of 12 bytes from 3915976 end at 3916744.
    PYX_EncodeSmart smart[PYX_EncodeChannels];
    uint8_t reserved3916744[16];
    PYX_EncodePreviewBlock preview;
    PYX_EncodePreviewBlock previewCapability;
    int32_t mainResolutions[32];
    int32_t extraResolutions[32];
    int32_t mainCompressions[9];
    // The last array, 9 ints from 3917116 up to 3917152, the record's size.
    int32_t extraCompressions[9];
};
PYX_CHECK_SIZE(PYX_EncodeConfigAll, 3917152);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, analogCount, 16);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, extraFrameMax, 32);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, capacity, 1252644);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, channelCapacity, 1252652);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, snapResolutionMask, 1252908);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, snapResolutionFallback, 1254200);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, extraResolutionMasks, 1254352);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, channelStandards, 1262556);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, digital, 2258640);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, analog, 3880656);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, videoStandard, 3906116);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, profiles, 3914352);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, profileMask, 3915888);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, smartSingleMode, 3915912);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, smart, 3915976);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, preview, 3916760);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, previewCapability, 3916792);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, mainResolutions, 3916824);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, extraResolutions, 3916952);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, mainCompressions, 3917080);
PYX_CHECK_OFFSET(PYX_EncodeConfigAll, extraCompressions, 3917116);
// Default bit-rate ladder (Kb/s): resolution index by quality 1 (worst) to 6 (best).
inline constexpr int32_t PYX_DefaultBitRateLadder[32][6] = {
    {512, 768, 1024, 1536, 2048, 2560},     {384, 512, 768, 1024, 1536, 2048},
    {384, 512, 768, 1024, 1536, 2048},      {64, 192, 384, 512, 768, 1024},
    {64, 128, 192, 384, 448, 512},          {512, 768, 896, 1280, 1536, 2048},
    {256, 384, 512, 640, 768, 1024},        {512, 768, 896, 1280, 1536, 2048},
    {64, 128, 192, 384, 448, 512},          {64, 128, 256, 448, 512, 768},
    {896, 1024, 1536, 2048, 3072, 4096},    {1024, 1536, 2048, 2560, 3072, 4096},
    {1024, 1536, 2048, 3072, 4096, 5120},   {1024, 2048, 3072, 4096, 6144, 8192},
    {1024, 2048, 3072, 4096, 6144, 8192},   {1177, 2355, 3532, 4710, 7065, 10240},
    {1280, 2560, 3840, 5120, 7680, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 3072, 4096, 6144, 8192, 10240},  {1024, 1536, 2048, 2560, 3072, 4096},
    {1536, 3072, 4096, 6144, 8192, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {1536, 3072, 4096, 6144, 8192, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 4096, 6144, 8192, 11264, 13312}, {512, 768, 1024, 1536, 2048, 2560},
    {1024, 1536, 2048, 2560, 3072, 4096},   {512, 768, 896, 1280, 1536, 2048},
    {1024, 1536, 2048, 3072, 4096, 5120},   {1024, 2048, 3072, 4096, 6144, 8192},
    {1280, 2560, 3840, 5120, 7680, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
};

// The video standard of channel c when there are no analog channels.
inline constexpr int32_t PYX_EncodeChannelStandardOffset(int c)
{
    // Byte offset of that standard within PYX_EncodeConfigAll: c = 0 gives 1262556, the start of
    // channelStandards; c = 1 gives 1272488, which lies inside reserved1263560.
    return 1262556 + 9932 * c;
}

// Id 42: channel title, date-and-time tag and region masks of every channel.
struct PYX_OverlayArea
{
    uint8_t reserved0[8];
    int32_t left; // 1/8192 of the picture
    int32_t top;
    int32_t right;
    int32_t bottom;
    uint8_t reserved24;
    // reserved24 comes first, so enabled sits at 25; 2 more bytes round the area up to 28.
    uint8_t enabled;
    uint8_t reserved26[2];
};
PYX_CHECK_SIZE(PYX_OverlayArea, 28);
PYX_CHECK_OFFSET(PYX_OverlayArea, enabled, 25);

struct PYX_OverlayChannelInfo
{
    // Four 28-byte masks plus 112 reserved bytes bring channelTitle to 224; timeTitle follows at
    // 252, and the text at 280 ends at 360.
    PYX_OverlayArea masks[4];
    uint8_t reserved112[112];
    PYX_OverlayArea channelTitle;
    PYX_OverlayArea timeTitle;
    char channelTitleText[80];
};
PYX_CHECK_SIZE(PYX_OverlayChannelInfo, 360);
PYX_CHECK_OFFSET(PYX_OverlayChannelInfo, channelTitle, 224);
PYX_CHECK_OFFSET(PYX_OverlayChannelInfo, channelTitleText, 280);

inline constexpr int PYX_OverlayTitleBitmapBytes = 36864;

struct PYX_OverlayConfigAll
{
    uint8_t reserved0[6];
    uint8_t showAllControls;
    uint8_t reserved7;
    int32_t analogChannelCount;
    int32_t digitalChannelCount;
    // 64 channels of 360 bytes from 16 end at 23056, where channelNames starts; its 4096 bytes
    // bring transparency to 27152.
    PYX_OverlayChannelInfo channels[64];
    char channelNames[64][64];
    int32_t transparency;
    uint8_t reserved27156[2];
    uint8_t alarmStatus;
    uint8_t recordStatus;
    uint8_t reserved27160[6];
    uint8_t antiShake;
    // Spans 27167 to 78472, where the bitmap's width and height begin.
    uint8_t reserved27167[51305];
    int32_t titleBitmapWidth;
    int32_t titleBitmapHeight;
    // The bitmap starts at 78480 and ends at 115344.
    uint8_t titleBitmap[PYX_OverlayTitleBitmapBytes];
    // Ends at 1376444, where year sits.
    uint8_t reserved115344[1261100];
    int32_t year;
    int32_t month;
    int32_t day;
    // Reserved int between day and hour, as in PYX_StorageTime.
    int32_t reserved1376456;
    int32_t hour;
    int32_t minute;
    int32_t second;
    uint8_t reserved1376472[96];
    int32_t dateOrder;     // 0 y-m-d, 1 m-d-y, 2 d-m-y
    int32_t dateSeparator; // 0 ".", 1 "-", 2 "/"
    int32_t timeFormat;    // 0 24-hour, 1 12-hour
    // The 60 trailing bytes after timeFormat end at 1376640.
    uint8_t reserved1376580[60];
};
PYX_CHECK_SIZE(PYX_OverlayConfigAll, 1376640);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, channels, 16);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, channelNames, 23056);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, transparency, 27152);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, alarmStatus, 27158);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, antiShake, 27166);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, titleBitmapWidth, 78472);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, titleBitmap, 78480);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, year, 1376444);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, hour, 1376460);
PYX_CHECK_OFFSET(PYX_OverlayConfigAll, dateOrder, 1376568);

// Id 45: image parameters of every camera channel.
struct PYX_CameraVideoParam
{
    int32_t wideDynamicLevel;
    int32_t wideDynamic;
    int32_t videoProfile;
    uint8_t reserved12[20];
    int32_t paramMode;
    uint8_t reserved36[12];
    int32_t dayNightLevel;
    // 212 reserved bytes fill 52 to 264.
    uint8_t reserved52[212];
};
PYX_CHECK_SIZE(PYX_CameraVideoParam, 264);
PYX_CHECK_OFFSET(PYX_CameraVideoParam, paramMode, 32);
PYX_CHECK_OFFSET(PYX_CameraVideoParam, dayNightLevel, 48);

struct PYX_CameraImageParam
{
    // Twenty ints from 0 to 80, plus 4 reserved bytes: 84.
    int32_t scene;
    int32_t dayNightMode;
    int32_t aeReference;
    int32_t autoIris;
    int32_t backlight;
    int32_t exposureMode;  // 0 auto, k the k-th shutter time
    int32_t exposureLower; // microseconds
    int32_t exposureUpper;
    int32_t agcUpper;
    int32_t agc;
    int32_t flip;
    int32_t mirror;
    int32_t antiFlashing;
    // For example, level 3 is stored as 6.
    int32_t slowShutter; // twice the level
    int32_t irCut;
    int32_t dncThreshold;
    int32_t aeSensitivity;
    int32_t dayNoiseLevel;
    int32_t nightNoiseLevel;
    int32_t irSwap;
    uint8_t reserved80[4];
};
PYX_CHECK_SIZE(PYX_CameraImageParam, 84);
PYX_CHECK_OFFSET(PYX_CameraImageParam, exposureMode, 20);
PYX_CHECK_OFFSET(PYX_CameraImageParam, irSwap, 76);

struct PYX_ClearFogParam
{
    uint8_t on;
    uint8_t reserved1[3];
    int32_t level;
    uint8_t reserved8[4];
};
PYX_CHECK_SIZE(PYX_ClearFogParam, 12);

// Number of entries in shutterTimes; shutterCount sits just before them at 22280.
inline constexpr int PYX_MaxShutterTimes = 43;

struct PYX_CameraParamAll
{
    uint8_t capabilities[8]; // 2 clear fog, 4 fisheye, 5 smart alert, 6 intelligent light
    // 64 × 264 bytes after the 8 capability bytes bring image to 16904, and 64 × 84 more reach
    // shutterCount at 22280.
    PYX_CameraVideoParam video[64];
    PYX_CameraImageParam image[64];
    int32_t shutterCount;
    uint32_t shutterTimes[PYX_MaxShutterTimes]; // microseconds
    // shutterTimes (4 + 43 × 4 bytes) brings this to 22456; 64 × 12 reaches fisheyeMounting at
    // 23224.
    PYX_ClearFogParam clearFog[64];
    int32_t fisheyeMounting; // 0 ceiling, 1 table, 2 wall
    int32_t fisheyeScene;
    uint8_t reserved23232[56];
    // Starts at 23288 and, at 64 bytes, ends the record at 23352.
    uint8_t smartAlert[64];
};
PYX_CHECK_SIZE(PYX_CameraParamAll, 23352);
PYX_CHECK_OFFSET(PYX_CameraParamAll, image, 16904);
PYX_CHECK_OFFSET(PYX_CameraParamAll, shutterCount, 22280);
PYX_CHECK_OFFSET(PYX_CameraParamAll, clearFog, 22456);
PYX_CHECK_OFFSET(PYX_CameraParamAll, fisheyeMounting, 23224);
PYX_CHECK_OFFSET(PYX_CameraParamAll, smartAlert, 23288);

// Id 252: timed snapshots of every channel.
struct PYX_SnapTimePoint
{
    uint8_t reserved0[16];
    int32_t hour;
    int32_t minute;
    int32_t second;
    uint8_t reserved28[4];
    // ftp, email and storage are single bytes at 32, 33 and 34, with one spare byte to 36.
    uint8_t ftp;
    uint8_t email;
    uint8_t storage;
    uint8_t reserved35;
};
PYX_CHECK_SIZE(PYX_SnapTimePoint, 36);
PYX_CHECK_OFFSET(PYX_SnapTimePoint, ftp, 32);

inline constexpr int PYX_MaxSnapTimePoints = 256;

struct PYX_SnapScheduleChannel
{
    int32_t mode; // 0 interval, 1 listed times, 2 off
    int32_t count;
    int32_t ftpInterval;
    int32_t emailInterval;
    int32_t storageInterval;
    // 5 ints (20 bytes) plus 256 points of 36 bytes each give 9236.
    PYX_SnapTimePoint points[PYX_MaxSnapTimePoints];
};
PYX_CHECK_SIZE(PYX_SnapScheduleChannel, 9236);

struct PYX_SnapScheduleConfig
{
    PYX_SnapScheduleChannel channels[64];
    // Follows 64 channels of 9236 bytes, at 591104; 7 reserved bytes round up to 591112.
    uint8_t breviary;
    uint8_t reserved591105[7];
};
PYX_CHECK_SIZE(PYX_SnapScheduleConfig, 591112);
PYX_CHECK_OFFSET(PYX_SnapScheduleConfig, breviary, 591104);

// Each record here must match the size PYXConfig gives its id; Encode and SnapshotEncode both map
// to PYX_EncodeConfigAll.
static_assert(PYXConfig::sizeOf(PYXConfig::DiskManage) == sizeof(PYX_StorageInfo));
static_assert(PYXConfig::sizeOf(PYXConfig::RecordSchedule) == sizeof(PYX_RecordConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::SnapshotSchedule) == sizeof(PYX_SnapConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::Encode) == sizeof(PYX_EncodeConfigAll));
static_assert(PYXConfig::sizeOf(PYXConfig::Overlay) == sizeof(PYX_OverlayConfigAll));
static_assert(PYXConfig::sizeOf(PYXConfig::SnapshotEncode) == sizeof(PYX_EncodeConfigAll));
static_assert(PYXConfig::sizeOf(PYXConfig::CameraImage) == sizeof(PYX_CameraParamAll));
static_assert(PYXConfig::sizeOf(PYXConfig::TimedSnapshot) == sizeof(PYX_SnapScheduleConfig));
