#ifndef LIGHTINGRULES_H
#define LIGHTINGRULES_H

#include "bridge/cgloballogic.h"

#include <QDateTime>

// Rules every lighting page shares: the controller clock as an offset from the PC clock,
// the clock stamped into each write, and temperatures in degrees Fahrenheit.
namespace LightingRules {

constexpr int kConfigId = PYXConfig::LightingControl; // PYX_EBM_CfgAll, channel -1, whole
constexpr int kSensorId = PYXConfig::LightingSensors; // PYX_EBMSensorInfo, read only
constexpr int kChannel = -1;
constexpr int kBallasts = 4;
constexpr int kMissing = -1000; // a sensor that is not there
constexpr int kPollMs = 2000;
constexpr int kFahrenheitBit = 16;

// Seconds from now to the controller's clock (year - 2000, month, day, hour, minute);
// 0 when the fields form no valid date and time.
int clockOffset(int year, int month, int day, int hour, int minute, const QDateTime &now);
// The controller's time now plus offset, stamped into the record (year modulo 100).
void stampClock(PYX_EBM_CfgAll &record, int offset, const QDateTime &now);

// Whole degrees Celsius shown in Fahrenheit, and a Fahrenheit entry stored in Celsius.
int toFahrenheit(int celsius);
int fromFahrenheit(int fahrenheit);
// Any ballast mode above 16 that is not 255 turns Fahrenheit on.
bool fahrenheitRule(const PYX_EBMSensorInfo &sensor);

QString ballastName(const PYX_EBM_Cfg &cfg);
void setBallastName(PYX_EBM_Cfg &cfg, const QString &name);

} // namespace LightingRules

#endif // LIGHTINGRULES_H
