#ifndef CDATETIMEFORMAT_H
#define CDATETIMEFORMAT_H

#include <QString>

// How the program writes a date and a time: the date edits of the log, playback and
// download pages, a device's clock and the overlay's time tag all take their form here.
// Every number is zero-padded and the year has four digits.
class CDateTimeFormat
{
public:
    enum class DateOrder
    {
        YearMonthDay,
        MonthDayYear,
        DayMonthYear,
        None,
    };
    enum class Clock
    {
        Hours24,
        Hours12,
        None,
    };
    enum class Part
    {
        Date,
        Time,
        DateTime,
    };
    struct Style
    {
        DateOrder order = DateOrder::YearMonthDay;
        QString separator = QStringLiteral("-");
        Clock clock = Clock::Hours24;
    };

    // The language shown: its date order and separator, on the 24-hour clock.
    static Style language();
    // A device's numbers: order 0 year-month-day, 1 month-day-year, 2 day-month-year;
    // separator 0 ".", 1 "-", 2 "/"; clock 0 24-hour, 1 12-hour. A number outside its
    // list takes fallback's part.
    static Style device(int order, int separator, int clock, const Style &fallback);
    // A device's numbers; one outside its list leaves its part out.
    static Style device(int order, int separator, int clock);

    // The display format of a date or time edit: "dd.MM.yyyy HH:mm:ss", "hh:mm:ss AP".
    static QString format(const Style &style, Part part = Part::DateTime);
    // The numbers written in that format, as they are (a date that is no calendar day
    // too), with "AM" and "PM" on the 12-hour clock: "2026-12-14 04:03:19 PM".
    static QString text(const Style &style, int year, int month, int day, int hour, int minute, int second);

private:
    CDateTimeFormat() = delete;
};

#endif // CDATETIMEFORMAT_H
