// Small blocks and query records.
#ifndef PYXBLOCKRECORDS_H
#define PYXBLOCKRECORDS_H

#include "PYXScheduleRecords.h"

// Configuration id 343 (manual alarm output).
struct PYX_AlarmOutBlock
{
    int32_t values[3];
    int32_t state;
    uint8_t rest[512];
};
PYX_CHECK_SIZE(PYX_AlarmOutBlock, 528);
PYX_CHECK_OFFSET(PYX_AlarmOutBlock, state, 12);

// Function 13: split of a decoder's output.
struct PYX_DecoderLayout
{
    int32_t windowIndex;
    int32_t split;
    int32_t reserved[2];
};
PYX_CHECK_SIZE(PYX_DecoderLayout, 16);

struct PYX_ColourInfo
{
    int32_t brightness;
    int32_t contrast;
    int32_t saturation;
    int32_t hue;
};
PYX_CHECK_SIZE(PYX_ColourInfo, 16);

struct PYX_UpdateCheckQuery
{
    char version[32];
    char package[128];
    char whatsNew[1024];
};
PYX_CHECK_SIZE(PYX_UpdateCheckQuery, 1184);
PYX_CHECK_OFFSET(PYX_UpdateCheckQuery, package, 32);
PYX_CHECK_OFFSET(PYX_UpdateCheckQuery, whatsNew, 160);

struct PYX_BitRateValues
{
    int32_t values[32]; // values[7] == 1: the page re-selected the resolution
};
PYX_CHECK_SIZE(PYX_BitRateValues, 128);

struct PYX_BitRateAnswer
{
    int32_t rates[6]; // Kb/s, ended early by a value of 0 or less
};
PYX_CHECK_SIZE(PYX_BitRateAnswer, 24);

#endif // PYXBLOCKRECORDS_H
