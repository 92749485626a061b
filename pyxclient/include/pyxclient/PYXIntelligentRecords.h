// Intelligent-alarm records: plate detection with its plate-recognition block (id 72),
// blur detection (id 73) and face detection (id 74). Areas are in 1/8192 of the
// picture's width (x, width) or height (y, height); widths and heights are signed, the
// origin being the corner where a drag began.
#ifndef PYXINTELLIGENTRECORDS_H
#define PYXINTELLIGENTRECORDS_H

#include "PYXAlarmRecords.h"

// A rectangle over a picture, in 1/8192 units.
struct PYX_PictureArea
{
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
PYX_CHECK_SIZE(PYX_PictureArea, 16);

// The plate-recognition settings of record 72: plate prefix (province and city letter),
// the recognition area and the accepted plate widths in pixels.
struct PYX_LPRInfo
{
    int32_t cityLetterIndex; // 0..23 into "ABCDEFGHJKLMNPQRSTUVWXYZ"
    int32_t provinceIndex;   // index into the province table
    uint8_t reserved8[24];
    PYX_PictureArea area;
    uint8_t reserved48[96];
    int32_t maxPlateWidth; // 50..250
    int32_t minPlateWidth; // 50..250, not above the maximum
    uint8_t reserved152[4];
};
PYX_CHECK_SIZE(PYX_LPRInfo, 156);
PYX_CHECK_OFFSET(PYX_LPRInfo, provinceIndex, 4);
PYX_CHECK_OFFSET(PYX_LPRInfo, area, 32);
PYX_CHECK_OFFSET(PYX_LPRInfo, maxPlateWidth, 144);
PYX_CHECK_OFFSET(PYX_LPRInfo, minPlateWidth, 148);

// Id 72: plate detection.
struct PYX_LPRDetectConfig
{
    PYX_DetectHeader header;
    uint8_t enable;
    uint8_t reserved21[3];
    PYX_LPRInfo lprInfo;
    PYX_AlarmLinkInfo alarmLink;
};
PYX_CHECK_SIZE(PYX_LPRDetectConfig, 2736);
PYX_CHECK_OFFSET(PYX_LPRDetectConfig, enable, 20);
PYX_CHECK_OFFSET(PYX_LPRDetectConfig, lprInfo, 24);
PYX_CHECK_OFFSET(PYX_LPRDetectConfig, alarmLink, 180);

// Id 73: blur detection.
struct PYX_BlurCheckConfig
{
    PYX_DetectHeader header;
    uint8_t enable;
    uint8_t reserved21[3];
    int32_t level; // 1..6 as the page edits it
    int32_t checkFrequency;
    PYX_AlarmLinkInfo alarmLink;
};
PYX_CHECK_SIZE(PYX_BlurCheckConfig, 2588);
PYX_CHECK_OFFSET(PYX_BlurCheckConfig, enable, 20);
PYX_CHECK_OFFSET(PYX_BlurCheckConfig, level, 24);
PYX_CHECK_OFFSET(PYX_BlurCheckConfig, checkFrequency, 28);
PYX_CHECK_OFFSET(PYX_BlurCheckConfig, alarmLink, 32);

// Id 74: face detection.
struct PYX_FaceDetectConfig
{
    PYX_DetectHeader header;
    uint8_t enable;
    uint8_t reserved21[3];
    PYX_PictureArea area;
    PYX_AlarmLinkInfo alarmLink;
};
PYX_CHECK_SIZE(PYX_FaceDetectConfig, 2596);
PYX_CHECK_OFFSET(PYX_FaceDetectConfig, enable, 20);
PYX_CHECK_OFFSET(PYX_FaceDetectConfig, area, 24);
PYX_CHECK_OFFSET(PYX_FaceDetectConfig, alarmLink, 40);

static_assert(PYXConfig::sizeOf(PYXConfig::PlateDetect) == sizeof(PYX_LPRDetectConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::BlurDetect) == sizeof(PYX_BlurCheckConfig));
static_assert(PYXConfig::sizeOf(PYXConfig::FaceDetect) == sizeof(PYX_FaceDetectConfig));

#endif // PYXINTELLIGENTRECORDS_H
