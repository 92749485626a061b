// Video analysis records: the rule blocks of the perimeter, object-care, diagnosis and
// dome-tracking algorithms and the record of id 76 that carries them. Rule points lie on
// a 0..8192 grid across the width and the height of the picture. Included where used.
#ifndef PYXANALYSERECORDS_H
#define PYXANALYSERECORDS_H

#include "PYXAlarmRecords.h"
#include "PYXRecordChecks.h"

// The analysis algorithm of a channel (record int32 at 700). The device may report the
// old dome value 3; it is written back as DomeTracking.
namespace PYXAnalyse {
enum Algorithm : int32_t
{
    Perimeter = 0,
    ObjectCare = 1,
    Diagnosis = 2,
    DomeTrackingOld = 3,
    DomeTracking = 4,
};
inline constexpr int GridSize = 8192;
inline constexpr int MaxVertices = 8;
inline constexpr int SupportChannels = 128; // support bytes and channel sets
inline constexpr int PresetChannels = 64;   // PTZ table and dome preset entries
} // namespace PYXAnalyse

// One rule point on the 0..8192 grid.
struct PYX_RulePoint
{
    int16_t x;
    int16_t y;
};
PYX_CHECK_SIZE(PYX_RulePoint, 4);

// The alert area of the perimeter rule: a polygon of 3..8 vertices (0 = none).
// forbidDirection: 0 both directions, 1 right, 2 left.
struct PYX_PeaAreaRule
{
    uint8_t reserved0[12];
    int32_t forbidDirection;
    uint8_t reserved16[16];
    int32_t vertexCount;
    PYX_RulePoint vertices[PYXAnalyse::MaxVertices];
};
PYX_CHECK_SIZE(PYX_PeaAreaRule, 68);
PYX_CHECK_OFFSET(PYX_PeaAreaRule, forbidDirection, 12);
PYX_CHECK_OFFSET(PYX_PeaAreaRule, vertexCount, 32);
PYX_CHECK_OFFSET(PYX_PeaAreaRule, vertices, 36);

// One cordon line. With bothDirections 0 the forbidden direction follows the order of
// the endpoints. The first word is only read (0 = the entry takes part in hit tests).
struct PYX_PeaLine
{
    int32_t firstWord;
    int32_t bothDirections;
    int32_t reserved8;
    int16_t x1;
    int16_t y1;
    int16_t x2;
    int16_t y2;
};
PYX_CHECK_SIZE(PYX_PeaLine, 20);
PYX_CHECK_OFFSET(PYX_PeaLine, bothDirections, 4);
PYX_CHECK_OFFSET(PYX_PeaLine, x1, 12);
PYX_CHECK_OFFSET(PYX_PeaLine, y2, 18);

// The cordon lines of the perimeter rule; editors work on entry 0.
struct PYX_PeaLineRule
{
    uint8_t reserved0[12];
    PYX_PeaLine lines[8];
    uint8_t reserved172[8];
};
PYX_CHECK_SIZE(PYX_PeaLineRule, 180);
PYX_CHECK_OFFSET(PYX_PeaLineRule, lines, 12);

// The perimeter rule: an alert area or a cordon line, whichever flag is on.
struct PYX_PeaRule
{
    int32_t showTraces;
    int32_t displayRule;
    int32_t reserved8;
    int32_t areaOn;
    PYX_PeaAreaRule area;
    int32_t lineOn;
    PYX_PeaLineRule line;
};
PYX_CHECK_SIZE(PYX_PeaRule, 268);
PYX_CHECK_OFFSET(PYX_PeaRule, areaOn, 12);
PYX_CHECK_OFFSET(PYX_PeaRule, area, 16);
PYX_CHECK_OFFSET(PYX_PeaRule, lineOn, 84);
PYX_CHECK_OFFSET(PYX_PeaRule, line, 88);

// The watched region of one object-care kind. Bytes 28 to 67 (from windowWord to the
// last vertex) are what the drawing surface edits.
struct PYX_OscRegion
{
    uint8_t reserved0[28];
    int32_t windowWord;
    int32_t vertexCount; // 0 = no region, else 4..8
    PYX_RulePoint vertices[PYXAnalyse::MaxVertices];
    uint8_t reserved68[672];
};
PYX_CHECK_SIZE(PYX_OscRegion, 740);
PYX_CHECK_OFFSET(PYX_OscRegion, windowWord, 28);
PYX_CHECK_OFFSET(PYX_OscRegion, vertexCount, 32);
PYX_CHECK_OFFSET(PYX_OscRegion, vertices, 36);
PYX_CHECK_OFFSET(PYX_OscRegion, reserved68, 68);
inline constexpr int PYX_OscWindowOffset = 28;
inline constexpr int PYX_OscWindowSize = 40;

// The object-care rule: goods stranded, items stolen and illegal parking, each with
// its own on flag and region.
struct PYX_OscRule
{
    int32_t showTraces;
    int32_t displayRule;
    int32_t reserved8;
    int32_t strandedOn;
    PYX_OscRegion stranded;
    int32_t stolenOn;
    PYX_OscRegion stolen;
    int32_t parkingOn;
    PYX_OscRegion parking;
};
PYX_CHECK_SIZE(PYX_OscRule, 2244);
PYX_CHECK_OFFSET(PYX_OscRule, strandedOn, 12);
PYX_CHECK_OFFSET(PYX_OscRule, stranded, 16);
PYX_CHECK_OFFSET(PYX_OscRule, stolenOn, 756);
PYX_CHECK_OFFSET(PYX_OscRule, stolen, 760);
PYX_CHECK_OFFSET(PYX_OscRule, parkingOn, 1500);
PYX_CHECK_OFFSET(PYX_OscRule, parking, 1504);

// The video-diagnosis rule. The first ten integers (the head of HeadSize bytes) are what
// the diagnosis editor loads; sensitivity is 0 low, 1 middle, 2 high.
struct PYX_AvdRule
{
    int32_t sensitivity;
    int32_t intensityDetect;
    int32_t sharpnessDetect;
    int32_t noiseDetect;
    int32_t reserved16;
    int32_t freezeDetect;
    int32_t signalLackDetect;
    int32_t sceneChangeDetect;
    int32_t disturbanceDetect;
    int32_t ptzTest;
    uint8_t reserved40[40];

    static constexpr int HeadSize = 40;
};
PYX_CHECK_SIZE(PYX_AvdRule, 80);
PYX_CHECK_OFFSET(PYX_AvdRule, sceneChangeDetect, 28);
PYX_CHECK_OFFSET(PYX_AvdRule, ptzTest, 36);
PYX_CHECK_OFFSET(PYX_AvdRule, reserved40, PYX_AvdRule::HeadSize);

// One point of a dome cruise line: preset 1..32 (0 = free slot) and time interval.
struct PYX_BctCruisePoint
{
    int8_t preset;
    int8_t interval;
};
PYX_CHECK_SIZE(PYX_BctCruisePoint, 2);

// The dome-camera tracking rule. trackType 0 follows a watch preset, 1 a cruise line;
// speed and target size 0..2 (quick/big first); changedLimit 1..18; keepWatch 1..32;
// the over times 10..29.
inline constexpr int PYX_BctCruiseLines = 6;
inline constexpr int PYX_BctCruisePoints = 20;
struct PYX_BctRule
{
    int32_t ruleEnable; // the page's "Show traces"; the dome editor keeps it
    int32_t enable;
    int32_t trackType;
    int32_t trackSpeed;
    int32_t targetSize;
    int32_t changedLimit;
    int32_t keepWatch;
    int32_t presetOverTime;
    uint8_t reserved32[20];
    int32_t reserved52;
    int32_t cruiseOverTime;
    int32_t reserved60;
    int32_t cruiseLine;
    PYX_BctCruisePoint cruisePoints[PYX_BctCruiseLines][PYX_BctCruisePoints];
    uint8_t reserved308[16];
    uint8_t reserved324[64];
};
using PYX_DomeTrackInfo = PYX_BctRule;
PYX_CHECK_SIZE(PYX_BctRule, 388);
PYX_CHECK_OFFSET(PYX_BctRule, enable, 4);
PYX_CHECK_OFFSET(PYX_BctRule, keepWatch, 24);
PYX_CHECK_OFFSET(PYX_BctRule, presetOverTime, 28);
PYX_CHECK_OFFSET(PYX_BctRule, reserved52, 52);
PYX_CHECK_OFFSET(PYX_BctRule, cruiseOverTime, 56);
PYX_CHECK_OFFSET(PYX_BctRule, cruiseLine, 64);
PYX_CHECK_OFFSET(PYX_BctRule, cruisePoints, 68);
PYX_CHECK_OFFSET(PYX_BctRule, reserved308, 308);
PYX_CHECK_OFFSET(PYX_BctRule, reserved324, 324);

// One mask rectangle, x and width in 1/8192 of the picture's width, y and height of
// its height, from the top-left corner.
struct PYX_MaskArea
{
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
PYX_CHECK_SIZE(PYX_MaskArea, 16);

// One channel's dome preset entry: up to six masked regions. enable 1 masks on,
// 2 (or 0) off; a mask state is 1 in use, 2 not.
inline constexpr int PYX_BctMasks = 6;
struct PYX_BctPreset
{
    int32_t enable;
    int32_t maskState[PYX_BctMasks];
    PYX_MaskArea maskArea[PYX_BctMasks];
};
using PYX_RegionMaskInfo = PYX_BctPreset;
PYX_CHECK_SIZE(PYX_BctPreset, 124);
PYX_CHECK_OFFSET(PYX_BctPreset, maskState, 4);
PYX_CHECK_OFFSET(PYX_BctPreset, maskArea, 28);

// Id 76: the video analysis of a channel. Support arrays hold one byte per channel
// (non-zero = the algorithm is offered there).
struct PYX_VideoAnalyseInfo
{
    uint8_t phoneReportSupported;
    uint8_t snapshotSupported;
    uint8_t ftpSupported;
    uint8_t ptzSupported;
    uint8_t writeLogSupported;
    uint8_t reserved5[3];
    int32_t channelCountA;
    int32_t channelCountB;
    int32_t alarmOutCount;
    uint8_t peaSupport[PYXAnalyse::SupportChannels];
    int32_t reserved148;
    uint8_t oscSupport[PYXAnalyse::SupportChannels];
    int32_t oscKinds; // 4 or more: illegal parking is offered too
    uint8_t avdSupport[PYXAnalyse::SupportChannels];
    uint8_t reserved412[284];
    uint8_t enable;
    uint8_t reserved697[3];
    int32_t algorithm; // PYXAnalyse::Algorithm
    PYX_AlarmLinkInfo alarmLink;
    PYX_PeaRule pea;
    PYX_OscRule osc;
    PYX_AvdRule avd;
    PYX_BctRule bct;
    PYX_BctPreset bctPresets[PYXAnalyse::PresetChannels];
};
PYX_CHECK_SIZE(PYX_VideoAnalyseInfo, 14176);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, channelCountA, 8);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, alarmOutCount, 16);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, peaSupport, 20);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, oscSupport, 152);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, oscKinds, 280);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, avdSupport, 284);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, enable, 696);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, algorithm, 700);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, alarmLink, 704);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, pea, 3260);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, osc, 3528);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, avd, 5772);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, bct, 5852);
PYX_CHECK_OFFSET(PYX_VideoAnalyseInfo, bctPresets, 6240);

#endif // PYXANALYSERECORDS_H
