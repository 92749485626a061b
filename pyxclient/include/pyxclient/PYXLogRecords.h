// Log, recording, user and view-project records.
#ifndef PYXLOGRECORDS_H
#define PYXLOGRECORDS_H

#include "PYXDeviceRecords.h"

// Date and time are stored as separate ints, with a reserved int after day (20) and one after
// second (36); these keep hour at 24 and deviceId at 40.
struct PYX_LogInfo
{
    int32_t logKind; // 0 operation, 1 alarm
    int32_t subType; // operation code, alarm kind, or device log type 1 to 7
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t reserved20;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t reserved36;
    int32_t deviceId;
    int32_t channel;
    char user[64];
    // user runs from 48 to 112; this int moves info to 116.
    int32_t reserved112;
    char info[256];
    int32_t state;
};
// info ends at 116 + 256 = 372, where state sits; with its 4 bytes the record is 376.
PYX_CHECK_SIZE(PYX_LogInfo, 376);
PYX_CHECK_OFFSET(PYX_LogInfo, hour, 24);
PYX_CHECK_OFFSET(PYX_LogInfo, deviceId, 40);
PYX_CHECK_OFFSET(PYX_LogInfo, channel, 44);
PYX_CHECK_OFFSET(PYX_LogInfo, user, 48);
PYX_CHECK_OFFSET(PYX_LogInfo, reserved112, 112);
PYX_CHECK_OFFSET(PYX_LogInfo, info, 116);
PYX_CHECK_OFFSET(PYX_LogInfo, state, 372);

// The two int64 times give the record 8-byte alignment (asserted below); fileName ends at 32 + 112
// = 144, a multiple of 8, so begin needs no padding before it.
struct PYX_RecordInfo
{
    int32_t deviceId;
    int32_t channel;
    int32_t fileNumber; // number of the file within its day
    int32_t remote;     // 1 device file, 0 local file
    int32_t recordType; // 0 to 4
    int32_t reserved20;
    int32_t sizeKB;
    int32_t flag28;
    char fileName[112];
    int64_t begin;
    int64_t end;
};
// end at 152 plus 8 bytes gives 160.
PYX_CHECK_SIZE(PYX_RecordInfo, 160);
static_assert(alignof(PYX_RecordInfo) == 8, "PYX_RecordInfo alignment");
PYX_CHECK_OFFSET(PYX_RecordInfo, remote, 12);
PYX_CHECK_OFFSET(PYX_RecordInfo, recordType, 16);
PYX_CHECK_OFFSET(PYX_RecordInfo, sizeKB, 24);
PYX_CHECK_OFFSET(PYX_RecordInfo, fileName, 32);
PYX_CHECK_OFFSET(PYX_RecordInfo, begin, 144);
PYX_CHECK_OFFSET(PYX_RecordInfo, end, 152);

// reserved12 moves begin to 16, 8-aligned; fileName's 108 bytes end at 140, and padding fills up
// to 144, a multiple of the 8-byte alignment.
struct PYX_TimeDownloadInfo
{
    int32_t deviceId;
    int32_t channel;
    int32_t recordType;
    int32_t reserved12;
    int64_t begin;
    int64_t end;
    char fileName[108];
    uint8_t padding[4];
};
PYX_CHECK_SIZE(PYX_TimeDownloadInfo, 144);
PYX_CHECK_OFFSET(PYX_TimeDownloadInfo, begin, 16);
PYX_CHECK_OFFSET(PYX_TimeDownloadInfo, end, 24);
PYX_CHECK_OFFSET(PYX_TimeDownloadInfo, fileName, 32);
PYX_CHECK_OFFSET(PYX_TimeDownloadInfo, padding, 140);

struct PYX_UserInfo
{
    int32_t userId;
    char name[64];
    char password[64]; // only the logged-in user's, this session
    int32_t loginType; // 0 local, 1 cloud, 2 platform, 3 ARSP
    int32_t role;      // 0 administrator, 1 operator
    // For example, rights 5 (binary 101) grants rights 0 and 2.
    int32_t rights;    // bit k = right k
};
// 4 + 64 + 64 puts loginType at 132; role and rights follow at 136 and 140.
PYX_CHECK_SIZE(PYX_UserInfo, 144);
PYX_CHECK_OFFSET(PYX_UserInfo, password, 68);
PYX_CHECK_OFFSET(PYX_UserInfo, loginType, 132);
PYX_CHECK_OFFSET(PYX_UserInfo, role, 136);
PYX_CHECK_OFFSET(PYX_UserInfo, rights, 140);

// bound is one byte with 3 pad bytes, so deviceId sits at 4; 16 bytes per slot.
struct PYX_ProjectSlot
{
    uint8_t bound;
    uint8_t pad[3];
    int32_t deviceId;
    int32_t channel;
    int32_t stream; // 0 main, other sub
};
PYX_CHECK_SIZE(PYX_ProjectSlot, 16);

// Tour project.
struct PYX_ProjectInfo
{
    int32_t id;
    char name[64];
    int32_t stayTime;
    // 64 slots of 16 bytes fill 72 to 1096, leaving windowCount last.
    PYX_ProjectSlot panes[64];
    // Same size as PYX_ViewProjectInfo, but there windowCount comes before the panes (72 against
    // 1096), so the two records cannot be copied into one another byte for byte.
    int32_t windowCount;
};
PYX_CHECK_SIZE(PYX_ProjectInfo, 1100);
PYX_CHECK_OFFSET(PYX_ProjectInfo, stayTime, 68);
PYX_CHECK_OFFSET(PYX_ProjectInfo, panes, 72);
PYX_CHECK_OFFSET(PYX_ProjectInfo, windowCount, 1096);

struct PYX_ViewProjectInfo
{
    int32_t id;
    char name[64];
    int32_t reserved68;
    int32_t windowCount;
    // Panes start at 76 here, 4 bytes later than in PYX_ProjectInfo.
    PYX_ProjectSlot panes[64];
};
PYX_CHECK_SIZE(PYX_ViewProjectInfo, 1100);
PYX_CHECK_OFFSET(PYX_ViewProjectInfo, windowCount, 72);
PYX_CHECK_OFFSET(PYX_ViewProjectInfo, panes, 76);

struct PYX_AIFaceInfo_CV_Face
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    // Seven ints from 16 to 44, where attribute1 is checked.
    int32_t reserved16[7];
    int32_t attribute1;
    int32_t gender;
    int32_t attribute2;
    int32_t attribute3;
    int32_t age;
    uint8_t rest[4700];
};
// age ends at 64, and rest adds 4700: 4764.
PYX_CHECK_SIZE(PYX_AIFaceInfo_CV_Face, 4764);
PYX_CHECK_OFFSET(PYX_AIFaceInfo_CV_Face, attribute1, 44);
PYX_CHECK_OFFSET(PYX_AIFaceInfo_CV_Face, gender, 48);
PYX_CHECK_OFFSET(PYX_AIFaceInfo_CV_Face, age, 60);

#endif // PYXLOGRECORDS_H
