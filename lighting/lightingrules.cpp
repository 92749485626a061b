/*
 * Implements the shared lighting rules. The controller's clock fields, with a two-digit year,
 * become seconds from a given now and back again. Temperatures convert by rounding half up, and
 * ballast names pass through the fixed GBK field.
 */
#include "lighting/lightingrules.h"

#include "core/fixedtext.h"

namespace LightingRules {

namespace {
// Ballast names are GBK text on the controller.
constexpr char kNameCodec[] = "GBK";
} // namespace

int clockOffset(int year, int month, int day, int hour, int minute, const QDateTime &now)
{
    // The year field stores year minus 2000; a bad field such as month 13 gives an offset of 0
    // rather than an error.
    const QDate date(year + 2000, month, day);
    const QTime time(hour, minute, 0);
    if (!date.isValid() || !time.isValid())
        return 0;
    return int(now.secsTo(QDateTime(date, time)));
}

void stampClock(PYX_EBM_CfgAll &record, int offset, const QDateTime &now)
{
    const QDateTime device = now.addSecs(offset);
    record.year = device.date().year() % 100;
    record.month = device.date().month();
    record.day = device.date().day();
    record.hour = device.time().hour();
    record.minute = device.time().minute();
}

int toFahrenheit(int celsius)
{
    // Adds 0.5 before int truncation to round: 21 Celsius gives 69.8 + 0.5 = 70.3, shown as 70.
    return int(celsius * 1.8 + 32 + 0.5);
}

int fromFahrenheit(int fahrenheit)
{
    return int((fahrenheit - 32) / 1.8 + 0.5);
}

bool fahrenheitRule(const PYX_EBMSensorInfo &sensor)
{
    // Modes of 255, or of 16 and below, do not count.
    for (int mode : sensor.ballastMode)
        if (mode > kFahrenheitBit && mode != 255)
            return true;
    return false;
}

QString ballastName(const PYX_EBM_Cfg &cfg)
{
    return FixedText::read(cfg.name, int(sizeof cfg.name), kNameCodec);
}

void setBallastName(PYX_EBM_Cfg &cfg, const QString &name)
{
    FixedText::write(cfg.name, int(sizeof cfg.name), name, kNameCodec);
}

} // namespace LightingRules
