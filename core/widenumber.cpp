/*
 * Converts doubles to int by holding them to int's range. Reads a leading decimal int from bytes
 * with std::from_chars, which reports overflow instead of wrapping.
 */
#include "core/widenumber.h"

#include <charconv>
#include <cmath>
#include <limits>

int WideNumber::toInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = double(std::numeric_limits<int>::min());
    constexpr double high = double(std::numeric_limits<int>::max());
    // Comparing as doubles before the cast keeps out-of-range values away from the cast, e.g. 3e9
    // gives INT_MAX and -2.7 gives -2.
    if (value <= low)
        return std::numeric_limits<int>::min();
    if (value >= high)
        return std::numeric_limits<int>::max();
    return int(value);
}

QPoint WideNumber::toPoint(const QPointF &point)
{
    return QPoint(toInt(std::round(point.x())), toInt(std::round(point.y())));
}

bool WideNumber::leadingInt(QByteArrayView text, int *out, QByteArrayView *rest)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    // from_chars accepts a minus sign but not a plus, so a plus followed by a digit is skipped: "
    // +42x" yields 42, with rest "x".
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] >= '0' && text[at + 1] <= '9')
        ++at;
    const char *begin = text.data() + at;
    const char *end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // On failure neither out nor rest is written.
    if (error != std::errc())
        return false;
    *out = value;
    if (rest)
        *rest = QByteArrayView(stop, end - stop);
    return true;
}
