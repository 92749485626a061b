/*
 * Turns a Style (date order, separator, clock) into either a date-time display format or the text
 * of given numbers. Both go through compose(), which lays out the fields in the style's order and
 * takes two callbacks: one gives each field's text, the other gives the separator as it should
 * appear. language() reads the order and separator from the locale's short date format, and
 * device() maps a device's index numbers through three tables. A None order or clock leaves that
 * half empty.
 */
#include "cdatetimeformat.h"

#include "clanguage.h"

#include <QLocale>

#include <functional>
#include <iterator>

namespace {

enum class Field
{
    Year,
    Month,
    Day,
    Hour24,
    Hour12,
    Minute,
    Second,
    AmPm,
};

// The date orders with their fields, by their numbers in a device's records.
const struct
{
    // Indexes 0 to 2 are a device's order numbers; device() relies on this position.
    CDateTimeFormat::DateOrder order;
    Field fields[3];
} kOrders[] = {
    {CDateTimeFormat::DateOrder::YearMonthDay, {Field::Year, Field::Month, Field::Day}},
    {CDateTimeFormat::DateOrder::MonthDayYear, {Field::Month, Field::Day, Field::Year}},
    {CDateTimeFormat::DateOrder::DayMonthYear, {Field::Day, Field::Month, Field::Year}},
};

// A device's separators and clocks, by their numbers in its records.
const char *const kSeparators[] = {".", "-", "/"};
const CDateTimeFormat::Clock kClocks[] = {CDateTimeFormat::Clock::Hours24, CDateTimeFormat::Clock::Hours12};

// The fields of a style in their order, with the literal text between them.
QString compose(const CDateTimeFormat::Style &style, CDateTimeFormat::Part part,
                const std::function<QString(Field)> &field,
                const std::function<QString(const QString &)> &literal)
{
    // An order of None matches no entry, so date stays empty.
    QString date;
    for (const auto &order : kOrders) {
        if (order.order != style.order)
            continue;
        // DayMonthYear with "." gives field texts joined as "dd.MM.yyyy" in format().
        date = field(order.fields[0]) + literal(style.separator) + field(order.fields[1])
               + literal(style.separator) + field(order.fields[2]);
    }
    QString time;
    const QString colon = QStringLiteral(":");
    // A clock of None leaves time empty.
    if (style.clock == CDateTimeFormat::Clock::Hours24)
        time = field(Field::Hour24) + colon + field(Field::Minute) + colon + field(Field::Second);
    else if (style.clock == CDateTimeFormat::Clock::Hours12)
        time = field(Field::Hour12) + colon + field(Field::Minute) + colon + field(Field::Second)
               + QLatin1Char(' ') + field(Field::AmPm);
    switch (part) {
    case CDateTimeFormat::Part::Date: return date;
    case CDateTimeFormat::Part::Time: return time;
    case CDateTimeFormat::Part::DateTime: break;
    }
    // The space is always added, so a None order yields a time with a leading space.
    return date + QLatin1Char(' ') + time;
}

} // namespace

CDateTimeFormat::Style CDateTimeFormat::language()
{
    // The order and separator of the language's short date ("M/d/yy", "dd.MM.yy", "yyyy/M/d").
    const QString shortDate = CLanguage::numberLocale().dateFormat(QLocale::ShortFormat);
    QString letters;
    QString separator;
    // Repeated letters collapse to one, so "dd.MM.yy" gives "dMy". Characters are kept as the
    // separator only while exactly one letter has been seen, so only the text between the first
    // and second field counts, minus quotes: "M/d/yy" gives "/".
    for (int i = 0; i < shortDate.size(); ++i) {
        const QChar c = shortDate.at(i);
        if (c == QLatin1Char('y') || c == QLatin1Char('M') || c == QLatin1Char('d')) {
            if (letters.isEmpty() || letters.back() != c)
                letters += c;
        } else if (letters.size() == 1 && c != QLatin1Char('\'')) {
            separator += c;
        }
    }
    Style style;
    // Any other letter sequence returns the default style unchanged: year-month-day, "-", 24-hour.
    if (letters == QLatin1String("Mdy"))
        style.order = DateOrder::MonthDayYear;
    else if (letters == QLatin1String("dMy"))
        style.order = DateOrder::DayMonthYear;
    else if (letters != QLatin1String("yMd"))
        return style;
    // An empty separator keeps the default "-".
    if (!separator.isEmpty())
        style.separator = separator;
    return style;
}

// Each part is checked on its own: device(2, 0, 9, fallback) gives day-month-year with "." and
// keeps fallback's clock.
CDateTimeFormat::Style CDateTimeFormat::device(int order, int separator, int clock, const Style &fallback)
{
    Style style = fallback;
    if (order >= 0 && order < int(std::size(kOrders)))
        style.order = kOrders[order].order;
    if (separator >= 0 && separator < int(std::size(kSeparators)))
        style.separator = QString::fromLatin1(kSeparators[separator]);
    if (clock >= 0 && clock < int(std::size(kClocks)))
        style.clock = kClocks[clock];
    return style;
}

CDateTimeFormat::Style CDateTimeFormat::device(int order, int separator, int clock)
{
    // Out-of-range numbers give None parts and an empty separator, so compose() leaves those
    // halves blank.
    return device(order, separator, clock, Style{DateOrder::None, QString(), Clock::None});
}

QString CDateTimeFormat::format(const Style &style, Part part)
{
    return compose(
        style, part,
        [](Field f) {
            switch (f) {
            case Field::Year: return QStringLiteral("yyyy");
            case Field::Month: return QStringLiteral("MM");
            case Field::Day: return QStringLiteral("dd");
            case Field::Hour24: return QStringLiteral("HH");
            case Field::Hour12: return QStringLiteral("hh");
            case Field::Minute: return QStringLiteral("mm");
            case Field::Second: return QStringLiteral("ss");
            case Field::AmPm: return QStringLiteral("AP");
            }
            return QString();
        },
        [](const QString &text) {
            // Letters of a separator are quoted, so that they are not read as fields.
            for (const QChar c : text)
                if (c.isLetter() || c == QLatin1Char('\''))
                    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''"))
                           + QLatin1Char('\'');
            return text;
        });
}

QString CDateTimeFormat::text(const Style &style, int year, int month, int day, int hour, int minute,
                              int second)
{
    const auto padded = [](int value, int width) {
        // Zero-fills to the width: 7 with width 2 gives "07", and 2026 with width 4 stays "2026".
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    };
    return compose(
        style, Part::DateTime,
        [&](Field f) {
            switch (f) {
            case Field::Year: return padded(year, 4);
            case Field::Month: return padded(month, 2);
            case Field::Day: return padded(day, 2);
            case Field::Hour24: return padded(hour, 2);
            // Hours 0 and 12 give 12, and 13 gives 01.
            case Field::Hour12: return padded(hour % 12 == 0 ? 12 : hour % 12, 2);
            case Field::Minute: return padded(minute, 2);
            case Field::Second: return padded(second, 2);
            // Hours 0 to 11 read AM; every other value reads PM.
            case Field::AmPm: return hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            }
            return QString();
        },
        [](const QString &text) { return text; });
}
