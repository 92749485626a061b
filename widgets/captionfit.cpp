#include "captionfit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr qreal MinimumPointSize = 6.0;
constexpr qreal PointStep = 0.5;

QString tidyLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

// Two lines split at the blank nearest the middle; the text itself when it has no blank.
QString brokenAtMiddle(const QString &line)
{
    int best = -1;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i).isSpace() && (best < 0 || qAbs(i - line.size() / 2) < qAbs(best - line.size() / 2)))
            best = i;
    }
    return best < 0 ? line : line.left(best).trimmed() + QLatin1Char('\n') + line.mid(best + 1).trimmed();
}

bool fits(const QString &text, const QFont &font, const QSize &box)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() * metrics.lineSpacing() > box.height())
        return false;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > box.width())
            return false;
    }
    return true;
}

} // namespace

QString oneLineCaption(const QString &caption)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\\n\\s*"));
    return QString(caption).replace(lineBreak, QStringLiteral(" "));
}

FittedCaption fitCaption(const QString &caption, const QFont &font, const QSize &box)
{
    const QString oneLine = oneLineCaption(caption).trimmed();
    QFont start = font;
    if (start.pointSizeF() <= 0)
        start.setPointSizeF(QFontInfo(font).pointSizeF());
    const QString candidates[] = {tidyLines(caption), oneLine, brokenAtMiddle(oneLine)};
    FittedCaption fitted{candidates[0], start};
    for (qreal size = start.pointSizeF(); size >= MinimumPointSize; size -= PointStep) {
        fitted.font.setPointSizeF(size);
        for (const QString &candidate : candidates) {
            if (fits(candidate, fitted.font, box)) {
                fitted.text = candidate;
                return fitted;
            }
        }
    }
    fitted.text = candidates[2];
    return fitted;
}
