#include "captionfit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStringList>
#include <QTableView>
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
// breaking rules (after blanks and hyphens, between Chinese characters), nearest the middle;
// with hyphenated, only those after a soft hyphen (a word's own break point), else only the
// others. A word broken at its soft hyphen shows a hyphen; the other soft hyphens go.
QString brokenAtOpportunity(const QString &line, bool hyphenated)
{
    // Distances counted in the letters shown, without the soft hyphens.
    const auto softHyphensBefore = [&line](qsizetype at) {
        return int(line.left(at).count(QChar::SoftHyphen));
    };
    const int middle = int(line.size() - line.count(QChar::SoftHyphen)) / 2;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    int best = -1;
    int bestDistance = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.size(); at = finder.toNextBoundary()) {
        if (finder.boundaryReasons().testFlag(QTextBoundaryFinder::SoftHyphen) != hyphenated)
            continue;
        const int distance = qAbs(int(at) - softHyphensBefore(at) - middle);
        if (best < 0 || distance < bestDistance) {
            best = int(at);
            bestDistance = distance;
        }
    }
    if (best < 0)
        return QString();
    const QString first = line.left(best).remove(QChar::SoftHyphen).trimmed();
    return first + (hyphenated ? QStringLiteral("-\n") : QStringLiteral("\n"))
           + line.mid(best).remove(QChar::SoftHyphen).trimmed();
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

// text elided to width, its last keptEnd characters whole behind what is left of the rest
// (elided as mode says); where even they do not fit behind an ellipsis, they follow one,
// elided on their right.
QString elidedKeepingEnd(const QString &text, const QFontMetrics &metrics, int width, Qt::TextElideMode mode,
                         qsizetype keptEnd)
{
    const qsizetype kept = qBound<qsizetype>(0, keptEnd, text.size());
    if (kept == 0)
        return metrics.elidedText(text, mode, width);
    const QString end = text.right(kept);
    const QString ellipsis(QChar(0x2026));
    const int room = width - metrics.horizontalAdvance(end);
    if (room >= metrics.horizontalAdvance(ellipsis))
        return metrics.elidedText(text.left(text.size() - kept), mode, room) + end;
    return ellipsis + metrics.elidedText(end, Qt::ElideRight, width - metrics.horizontalAdvance(ellipsis));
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
    // inside a word at a soft hyphen of its own (hyphenated).
    const QString shown = QString(caption).remove(QChar::SoftHyphen);
    QStringList breaks{shown};
    QStringList wordBreaks;
    if (!caption.contains(QLatin1Char('\n'))) {
        const QString line = shown.trimmed();
        const QString atBlank = brokenAtMiddle(line, QLatin1Char(' '), false);
        if (atBlank != line)
            breaks << atBlank;
        const QString atHyphen = brokenAtMiddle(line, QLatin1Char('-'), true);
        if (atHyphen != line)
            breaks << atHyphen;
        const QString atOpportunity = brokenAtOpportunity(caption.trimmed(), false);
        if (!atOpportunity.isEmpty() && !breaks.contains(atOpportunity))
            breaks << atOpportunity;
        const QString atSoftHyphen = brokenAtOpportunity(caption.trimmed(), true);
        if (!atSoftHyphen.isEmpty())
            wordBreaks << atSoftHyphen;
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

namespace {

// Qt's size of one heading, whose hint is protected.
struct SectionHint : QHeaderView
{
    static QSize of(const QHeaderView *header, int section)
    {
        return (header->*&SectionHint::sectionSizeFromContents)(section);
    }
};

} // namespace

int headingWidth(const QHeaderView *header, int section, int least)
{
    int width = header->sectionSizeHint(section);
    // Qt's hint keeps room for a sort arrow in every heading (as wide as that heading is
    // high, not the header: a heading on one line under others on two keeps a small one);
    // only the sorted one shows it.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() != section)
        width -= SectionHint::of(header, section).height()
                 + header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return std::max(least, width);
}

bool fitColumnsToView(QTableView *table, const QList<int> &shares, const QList<int> &least)
{
    const QHeaderView *header = table->horizontalHeader();
    const int columns = std::min(int(shares.size()), header->count());
    int rest = table->contentsRect().width() - table->verticalScrollBar()->sizeHint().width();
    QList<int> widths(columns, 0);
    QList<int> shared;
    for (int c = 0; c < columns; ++c) {
        if (shares.at(c) < 0) {
            widths[c] = table->columnWidth(c);
        } else {
            widths[c] = headingWidth(header, c, 0);
            if (shares.at(c) > 0) {
                shared << c;
                continue;
            }
            widths[c] =
                std::max({widths[c], static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c),
                          least.value(c)});
        }
        rest -= widths[c];
    }
    for (bool settled = false; !settled;) {
        settled = true;
        int units = 0;
        for (int c : std::as_const(shared))
            units += shares.at(c);
        for (int c : std::as_const(shared)) {
            if (widths.at(c) > std::max(rest, 0) * shares.at(c) / units) {
                rest -= widths.at(c);
                shared.removeOne(c);
                settled = false;
                break;
            }
        }
        if (settled) {
            for (int c : std::as_const(shared))
                widths[c] = rest * shares.at(c) / units;
        }
    }
    for (int c = 0; c < columns; ++c) {
        if (shares.at(c) >= 0)
            table->setColumnWidth(c, widths.at(c));
    }
    return rest >= 0;
}

FittedLine fitLine(const QString &text, const QFont &font, int width, int leastPoints, Qt::TextElideMode mode,
                   qsizetype keptEnd)
{
    FittedLine fitted{text, font, true};
    while (QFontMetrics(fitted.font).horizontalAdvance(text) > width) {
        const int points = fitted.font.pointSize();
        if (points <= leastPoints || points <= 1) {
            fitted.text = elidedKeepingEnd(text, QFontMetrics(fitted.font), width, mode, keptEnd);
            fitted.whole = false;
            break;
        }
        fitted.font.setPointSize(points - 1);
    }
    return fitted;
}

QString twoLineCaption(const QString &caption)
{
    const QString line = QString(caption).remove(QChar::SoftHyphen).trimmed();
    const QString atBlank = brokenAtMiddle(line, QLatin1Char(' '), false);
    if (atBlank != line)
        return atBlank;
    for (const bool hyphenated : {false, true}) {
        const QString broken = brokenAtOpportunity(caption.trimmed(), hyphenated);
        if (!broken.isEmpty())
            return broken;
    }
    return line;
}
