#ifndef KALENDOTIME_H
#define KALENDOTIME_H

#include "bridge/pyxmetatypes.h"

#include <QTime>

// Week plans of schedule channels.
namespace kalendotime {

inline constexpr int kDays = 7;
inline constexpr int kPeriods = 6;
inline constexpr int kLastSecond = 86399;

enum TypeFlag
{
    Alarm = 1,
    Motion = 2,
    Normal = 4,
};

// All zero but the channel's own identifiers.
PYX_KalendoTimeInfo emptyPlan(long deviceId, int channel);
// Every day: period 1 Normal over the whole day, periods 2 to 6 off over the same range;
// day values and identifiers are kept.
void setDefaultPeriods(PYX_KalendoTimeInfo *plan);
// Identifiers or any period's type, start or end differ; day values are not compared.
bool differ(const PYX_KalendoTimeInfo &a, const PYX_KalendoTimeInfo &b);
// Seconds since midnight of a time of day.
int secondsOf(int hour, int minute, int second);
int secondsOf(const QTime &time);
// The time of day of a count of seconds since midnight.
QTime timeOf(int seconds);

} // namespace kalendotime

#endif // KALENDOTIME_H
