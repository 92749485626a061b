// The week schedule that alarm, recording and snapshot records carry: seven days of six
// time sections. Included where it is used.
#ifndef PYXWEEKSCHEDULE_H
#define PYXWEEKSCHEDULE_H

#include "PYXRecordChecks.h"

// One section of a week schedule. The two reserved fields are carried through
// unchanged; 24:00 is the end of the day.
struct PYX_TimeSectionInfo
{
    int32_t enable;
    int32_t beginHour;
    int32_t beginMinute;
    int32_t beginReserved;
    int32_t endHour;
    int32_t endMinute;
    int32_t endReserved;
};
PYX_CHECK_SIZE(PYX_TimeSectionInfo, 28);
PYX_CHECK_OFFSET(PYX_TimeSectionInfo, beginHour, 4);
PYX_CHECK_OFFSET(PYX_TimeSectionInfo, beginMinute, 8);
PYX_CHECK_OFFSET(PYX_TimeSectionInfo, endHour, 16);
PYX_CHECK_OFFSET(PYX_TimeSectionInfo, endMinute, 20);
PYX_CHECK_OFFSET(PYX_TimeSectionInfo, endReserved, 24);

// A week schedule: seven days (0 = Sunday) of six sections, day after day.
inline constexpr int PYX_WeekDays = 7;
inline constexpr int PYX_DaySections = 6;
using PYX_WeekSchedule = PYX_TimeSectionInfo[PYX_WeekDays][PYX_DaySections];
static_assert(sizeof(PYX_WeekSchedule) == 1176, "week schedule size");

#endif // PYXWEEKSCHEDULE_H
