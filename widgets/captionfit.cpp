#include "captionfit.h"

#include "core/hyphenation.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr qreal MinimumPointSize = 6.0;
constexpr qreal PointStep = 0.5;
// How far the font may shrink before a word is broken.
constexpr qreal SmallestShareKeepingWords = 0.8;

// Two lines split at the separator nearest the middle (kept at the end of the first line
// when keep is set); the text itself when it has no such separator.
QString brokenAtMiddle(const QString &line, QChar separator, bool keep)
{
    int best = -1;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == separator && (best < 0 || qAbs(i - line.size() / 2) < qAbs(best - line.size() / 2)))
            best = i;
    }
    if (best < 0)
        return line;
    return line.left(keep ? best + 1 : best).trimmed() + QLatin1Char('\n') + line.mid(best + 1).trimmed();
}

// The line breaks a language allows inside a text: the opportunities of the Unicode line
// breaking rules (after blanks and hyphens, between Chinese characters), nearest the middle.
QString brokenAtOpportunity(const QString &line)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    int best = -1;
    const int middle = int(line.size() / 2);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size(); at = finder.toNextBoundary()) {
        if (best < 0 || qAbs(int(at) - middle) < qAbs(best - middle))
            best = int(at);
    }
    if (best < 0)
        return line;
    return line.left(best).trimmed() + QLatin1Char('\n') + line.mid(best).trimmed();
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
    // A caption that already has its line break keeps it; one line may break in two, at a
    // blank, else after a hyphen of its own, else where its language allows, and only at last
    // inside a word at a held break point (hyphenated).
    QStringList breaks{caption};
    QStringList wordBreaks;
    if (!caption.contains(QLatin1Char('\n'))) {
        const QString line = caption.trimmed();
        const QString atBlank = brokenAtMiddle(line, QLatin1Char(' '), false);
        if (atBlank != line)
            breaks << atBlank;
        const QString atHyphen = brokenAtMiddle(line, QLatin1Char('-'), true);
        if (atHyphen != line)
            breaks << atHyphen;
        const QString atOpportunity = brokenAtOpportunity(line);
        if (atOpportunity != line && !breaks.contains(atOpportunity))
            breaks << atOpportunity;
        const int middle = int(line.size() / 2);
        int cut = -1;
        for (const int point : hyphenationPoints(line)) {
            if (cut < 0 || qAbs(point - middle) < qAbs(cut - middle))
                cut = point;
        }
        if (cut > 0)
            wordBreaks << line.left(cut) + QStringLiteral("-\n") + line.mid(cut);
    }
    QFont start = font;
    if (start.pointSizeF() <= 0)
        start.setPointSizeF(QFontInfo(font).pointSizeF());
    FittedCaption fitted{caption, start};
    // First a slightly smaller font with the caption's own breaks, then any size and break.
    const struct
    {
        qreal smallest;
        QStringList candidates;
    } passes[] = {{start.pointSizeF() * SmallestShareKeepingWords, breaks},
                  {MinimumPointSize, breaks + wordBreaks}};
    for (const auto &pass : passes) {
        for (qreal size = start.pointSizeF(); size >= pass.smallest; size -= PointStep) {
            fitted.font.setPointSizeF(size);
            for (const QString &candidate : pass.candidates) {
                if (fits(candidate, fitted.font, box)) {
                    fitted.text = candidate;
                    fitted.fits = true;
                    return fitted;
                }
            }
        }
    }
    fitted.text = (breaks + wordBreaks).constLast();
    return fitted;
}

int captionWidth(const QList<QAbstractButton *> &buttons, int least, const QStringList &texts)
{
    int width = least;
    for (QAbstractButton *button : buttons) {
        const QString current = button->text();
        for (const QString &text : texts.isEmpty() ? QStringList{current} : texts) {
            button->setText(text);
            width = std::max(width, button->sizeHint().width());
        }
        button->setText(current);
    }
    return width;
}

int layoutWidth(const QWidget *window, int least)
{
    const QLayout *layout = window->layout();
    return layout ? std::max(least, layout->totalMinimumSize().width()) : least;
}

int headingWidth(const QHeaderView *header, int section, int least)
{
    int width = header->sectionSizeHint(section);
    // Qt's hint keeps room for a sort arrow in every heading; only the sorted one shows it.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() != section)
        width -= header->sizeHint().height()
                 + header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return std::max(least, width);
}
