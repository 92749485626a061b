/*
 * Helpers for channel week plans: building a zeroed plan for one channel, filling every day with
 * the default periods, comparing two plans period by period, and converting between a time of day
 * and seconds since midnight.
 */
#include "kalendotime.h"

#include <cstring>

namespace kalendotime {

PYX_KalendoTimeInfo emptyPlan(long deviceId, int channel)
{
    PYX_KalendoTimeInfo plan;
    // Zeroing the whole struct first clears every day's periods and any other field, so only the
    // two identifiers set next are non-zero.
    std::memset(&plan, 0, sizeof(plan));
    plan.deviceId = int32_t(deviceId);
    plan.channel = channel;
    return plan;
}

void setDefaultPeriods(PYX_KalendoTimeInfo *plan)
{
    for (PYX_KalendoDay &day : plan->days)
        for (int p = 0; p < kPeriods; ++p)
            day.periods[p] = PYX_KalendoPeriod{p == 0 ? int32_t(Normal) : 0, 0, kLastSecond};
}

bool differ(const PYX_KalendoTimeInfo &a, const PYX_KalendoTimeInfo &b)
{
    if (a.deviceId != b.deviceId || a.channel != b.channel)
        return true;
    for (int d = 0; d < kDays; ++d)
        for (int p = 0; p < kPeriods; ++p) {
            const PYX_KalendoPeriod &x = a.days[d].periods[p];
            const PYX_KalendoPeriod &y = b.days[d].periods[p];
            if (x.typeFlags != y.typeFlags || x.start != y.start || x.end != y.end)
                return true;
        }
    return false;
}

int secondsOf(int hour, int minute, int second)
{
    return hour * 3600 + minute * 60 + second;
}

int secondsOf(const QTime &time)
{
    return secondsOf(time.hour(), time.minute(), time.second());
}

QTime timeOf(int seconds)
{
    // Example: 3725 seconds gives hour 3725/3600 = 1, minute (3725/60)%60 = 2 and second 3725%60 =
    // 5, so 01:02:05.
    return QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

} // namespace kalendotime
