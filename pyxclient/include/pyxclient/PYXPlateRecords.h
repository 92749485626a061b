// Plate function numbers with their record sizes.
#ifndef PYXPLATERECORDS_H
#define PYXPLATERECORDS_H

#include "PYXRecordChecks.h"

struct PYX_FunctionInfo
{
    int32_t function;
    int32_t size;       // record size taken from the number (requests pass 0)
    uint8_t readReply;  // 4/8 sent for a read
    uint8_t writeReply; // 4/9 sent for a write
};

inline constexpr PYX_FunctionInfo PYX_Functions[] = {
    {0, 4, 1, 1},     // LPRLightControl
    {1, 1, 0, 0},     // LPRRecognize
    {3, 3972, 1, 1},  // LPRLedSetConfig
    {4, 4, 1, 1},     // LPRRecognizeMode
    {5, 8, 1, 1},     // LPRBlackWhiteListMode
    {6, 2, 1, 1},     // LPRAutoControlGateConfig
    {7, 0, 1, 0},     // LPRBlackWhiteImportExportConfig (search: 34820-byte query)
    {8, 8, 1, 1},     // LPRLedShowConfig
    {10, 25, 1, 1},   // LPREntryExitSetConfig
    {11, 8, 0, 1},    // LPROpenGateConfig
    {12, 2736, 1, 1}, // LPRAreaSetConfig: the record lies at +24 to +179
    {13, 16, 0, 1},   // decoder layout (PYX_DecoderLayout)
};

inline constexpr int32_t PYX_PlateListQuerySize = 34820;
inline constexpr int32_t PYX_PlateAreaOffset = 24;
inline constexpr int32_t PYX_PlateAreaSize = 156;

#endif // PYXPLATERECORDS_H
