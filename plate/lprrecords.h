#ifndef LPRRECORDS_H
#define LPRRECORDS_H

// The plate camera's function numbers and the byte records they exchange. Every
// record is a little-endian byte image; sizes and offsets are checked here.
#include <cstddef>
#include <cstdint>

enum LPRFunction : int
{
    LPRFunction_LightControl = 0,
    LPRFunction_Recognize = 1,
    LPRFunction_LedSetConfig = 3,
    LPRFunction_RecognizeMode = 4,
    LPRFunction_BlackWhiteListMode = 5,
    LPRFunction_AutoControlGate = 6,
    LPRFunction_BlackWhiteImportExport = 7,
    LPRFunction_LedShow = 8,
    LPRFunction_EntryExitSet = 10,
    LPRFunction_OpenGate = 11,
    LPRFunction_AreaSet = 12,
};

// Function 7's operation: the list times 6 plus the operation.
enum LPRListOperation : int
{
    LPRListOperation_Add = 0,
    LPRListOperation_Delete = 1,
    LPRListOperation_Update = 2,
    LPRListOperation_Search = 3,
    LPRListOperation_Import = 4,
    LPRListOperation_Export = 5,
    LPRListOperation_Count = 6,
};

enum LPRList : int
{
    LPRList_White = 0,
    LPRList_Black = 1,
};

constexpr int lprListCode(int list, int operation)
{
    return list * LPRListOperation_Count + operation;
}

#pragma pack(push, 1)

struct LPRLightControl
{
    int8_t mode;  // 0 close, 1 open, 2 auto adjust
    int8_t level; // 1..10
    int8_t reserved[2];
};
static_assert(sizeof(LPRLightControl) == 4);

struct LPRRecognize
{
    int8_t now;
};
static_assert(sizeof(LPRRecognize) == 1);

struct LPRRecognizeMode
{
    int8_t mode; // 0 video, 1 group coil, 2 auto
    int8_t reserved[3];
};
static_assert(sizeof(LPRRecognizeMode) == 4);

struct LPRBlackWhiteListModeEntry
{
    int8_t listType;
    int8_t workMode;    // 0 close, 1 offline work, 2 always work
    uint8_t matchFlags; // bit 0 exact, 1 ignore Chinese, 2 similar, 3 plain
    int8_t misunderstandingLength;
};

struct LPRBlackWhiteListMode
{
    LPRBlackWhiteListModeEntry black;
    LPRBlackWhiteListModeEntry white;
};
static_assert(sizeof(LPRBlackWhiteListMode) == 8);

struct LPRAutoControlGateConfig
{
    int8_t entry;
    int8_t exit;
};
static_assert(sizeof(LPRAutoControlGateConfig) == 2);

struct LPRLedShowConfig
{
    int8_t showType;  // 0 free parking, 1 amount
    int8_t lineNo;    // 1 or 2
    uint8_t interval; // seconds
    uint8_t reserved;
    int32_t data;
};
static_assert(sizeof(LPRLedShowConfig) == 8);
static_assert(offsetof(LPRLedShowConfig, data) == 4);

struct LPREntryExitSetConfig
{
    int8_t cameraMode; // 0 entry, 1 exit
    char cameraName[24];
};
static_assert(sizeof(LPREntryExitSetConfig) == 25);

struct LPROpenGateConfig
{
    int8_t open;
    int8_t reserved[3];
    int32_t value;
};
static_assert(sizeof(LPROpenGateConfig) == 8);

enum LedContentType : int
{
    Time = 0,
    VehLeft = 1,
    PlateCode = 2,
    Welcome = 3,
    VehPay = 4,
    VehTime = 5,
    VehPeriod = 6,
    Custom = 7,
    LedContentTypeCount = 8,
};

struct LedShowItem
{
    int8_t enable;
    int8_t reserved;
    int8_t lineNo;
    int8_t contentType;
    char text[120];
};
static_assert(sizeof(LedShowItem) == 124);

constexpr int kLedItemsPerBlock = 8;

struct LPRLedSetConfig
{
    int8_t audioEnable;
    int8_t reserved[3];
    // [direction][state]: entry idle, entry busy, exit idle, exit busy.
    LedShowItem blocks[2][2][kLedItemsPerBlock];
};
static_assert(sizeof(LPRLedSetConfig) == 3972);
static_assert(offsetof(LPRLedSetConfig, blocks) == 4);

struct LPRAreaSetConfig
{
    int32_t cityIndex;
    int32_t provinceIndex;
    int8_t plateTypeMask;
    int8_t vehicleColorMask;
    int8_t vehicleSizeMask;
    int8_t reserved1;
    int32_t vehicleBrandMask;
    int32_t lineX1;
    int32_t lineY1;
    int32_t lineX2;
    int32_t lineY2;
    int32_t areaX;
    int32_t areaY;
    int32_t areaWidth;
    int32_t areaHeight;
    char reserved2[96];
    int32_t maxPlateWidth;
    int32_t minPlateWidth;
    int32_t reserved3;
};
static_assert(sizeof(LPRAreaSetConfig) == 156);
static_assert(offsetof(LPRAreaSetConfig, lineX1) == 16);
static_assert(offsetof(LPRAreaSetConfig, areaHeight) == 44);
static_assert(offsetof(LPRAreaSetConfig, maxPlateWidth) == 144);

// Function 12 travels in a larger buffer; the record lies at kLprAreaOffset.
constexpr int kLprAreaBufferSize = 2736;
constexpr int kLprAreaOffset = 24;

struct LprAreaBuffer
{
    char bytes[kLprAreaBufferSize];
};

struct LPRBlackWhiteListQuery
{
    char plate[20];
    char beginDate[24];
    char endDate[24];
    char rest[34820 - 68];
};
static_assert(sizeof(LPRBlackWhiteListQuery) == 34820);
static_assert(offsetof(LPRBlackWhiteListQuery, endDate) == 44);

// The size passed with a list search.
constexpr int kLprListQuerySize = 512;

#pragma pack(pop)

#endif // LPRRECORDS_H
