/*
 * Plain-text QLabel whose size hints, height for width and painting share one set of lines broken
 * by LineBreaks and cached per text width in m_measured. Each override hands rich or empty text to
 * QLabel. sizeHint chooses a width, and heightForWidth and paintEvent then ask for lines at the
 * width they get.
 */
#include "widgets/cwrappedlabel.h"

#include "core/linebreaks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// As QLabel sizes a wrapped text: about 80 characters wide, narrower while that leaves
// it few lines.
constexpr int PreferredCharacters = 80;
// Each entry halves or quarters the preferred width when the text at the current trial width takes
// fewer than fewerLinesThan lines and its widest line is wider than that narrower width.
struct Narrowing
{
    int divisor;
    int fewerLinesThan;
};
constexpr Narrowing Narrowings[] = {{2, 4}, {4, 2}};
// The widths whose lines are kept at once.
constexpr qsizetype KeptWidths = 16;

} // namespace

CWrappedLabel::CWrappedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void CWrappedLabel::setWidest(int width)
{
    // A negative width counts as 0, which means no bound; updateGeometry makes layouts ask for the
    // hints again.
    m_widest = std::max(0, width);
    updateGeometry();
    update();
}

QStringList CWrappedLabel::shownLines() const
{
    return linesFor(textArea().width());
}

bool CWrappedLabel::plain() const
{
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

QSize CWrappedLabel::chrome() const
{
    const QMargins margins = contentsMargins();
    const int indentation = std::max(0, indent());
    return {margins.left() + margins.right() + 2 * margin() + indentation,
            margins.top() + margins.bottom() + 2 * margin()};
}

int CWrappedLabel::boundedTextWidth(int width) const
{
    // With m_widest 500 and a chrome width of 20, the text is capped at 480; it stays at least 1
    // where the chrome fills everything.
    return m_widest > 0 ? std::min(width, std::max(1, m_widest - chrome().width())) : width;
}

QRect CWrappedLabel::textArea() const
{
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int indentation = std::max(0, indent());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignRight)
        area.setRight(area.right() - indentation);
    else
        area.setLeft(area.left() + indentation);
    return area;
}

QSize CWrappedLabel::drawnSize(const QStringList &lines) const
{
    // As the style draws them: its line heights are whole pixels.
    return QFontMetrics(font()).boundingRect(QRect(), 0, lines.join(QLatin1Char('\n'))).size();
}

void CWrappedLabel::dropStaleMeasures() const
{
    if (m_measured.text != text() || m_measured.font != font())
        m_measured = {text(), font(), {}, -1};
}

QStringList CWrappedLabel::linesFor(int textWidth) const
{
    const int width = std::max(1, textWidth);
    dropStaleMeasures();
    if (const auto kept = m_measured.lines.constFind(width); kept != m_measured.lines.constEnd())
        return kept.value();
    // At most KeptWidths widths are kept; a new width past that clears them all instead of
    // dropping one.
    if (m_measured.lines.size() >= KeptWidths)
        m_measured.lines.clear();
    return m_measured.lines.insert(width, LineBreaks::lines(text(), QFontMetricsF(font()), width)).value();
}

int CWrappedLabel::widestPiece() const
{
    dropStaleMeasures();
    if (m_measured.widestPiece < 0)
        m_measured.widestPiece = LineBreaks::widestPiece(text(), QFontMetricsF(font()));
    return m_measured.widestPiece;
}

QSize CWrappedLabel::sizeHint() const
{
    if (!plain() || text().isEmpty())
        return QLabel::sizeHint();
    const QFontMetricsF metrics(font());
    // A whole pixel above the widest piece: a line as wide as its text to the pixel would
    // still be broken by the fraction above it.
    const int piece = boundedTextWidth(widestPiece() + 1);
    // Without word wrap the trial width is only the bound, so only a line wider than the label may
    // be breaks.
    int tried = boundedTextWidth(std::numeric_limits<int>::max());
    if (wordWrap()) {
        const int preferred = boundedTextWidth(int(metrics.averageCharWidth() * PreferredCharacters));
        tried = preferred;
        for (const Narrowing &narrowing : Narrowings) {
            const QStringList lines = linesFor(std::max(piece, tried));
            qreal widest = 0;
            for (const QString &line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // With a 7 px average character, preferred is 560. A one-line text 210 px wide keeps
            // 560 on the first pass, since 210 is not above 280. It drops to 140 on the second
            // pass, since it has one line and 210 is above 140.
            if (lines.size() < narrowing.fewerLinesThan && widest > preferred / narrowing.divisor)
                tried = preferred / narrowing.divisor;
        }
    }
    const QSize drawn = drawnSize(linesFor(std::max(piece, tried)));
    // The drawn width plus one pixel, never under the widest piece, so asking at this width yields
    // the same lines again.
    const int textWidth = boundedTextWidth(std::max(piece, drawn.width() + 1));
    return QSize(textWidth, drawn.height()) + chrome();
}

QSize CWrappedLabel::minimumSizeHint() const
{
    if (!plain() || text().isEmpty())
        return QLabel::minimumSizeHint();
    // Never narrower than the widest piece (a path) the label may show whole.
    const int piece = boundedTextWidth(widestPiece() + 1);
    // With word wrap the label may narrow to the widest piece; without it, only the hinted width
    // keeps the hinted lines.
    const int width = wordWrap() ? piece : sizeHint().width() - chrome().width();
    return QSize(width, heightForWidth(width + chrome().width()) - chrome().height()) + chrome();
}

int CWrappedLabel::heightForWidth(int width) const
{
    if (!plain() || text().isEmpty())
        return QLabel::heightForWidth(width);
    const QSize room = chrome();
    // Taking the chrome off the widget's width leaves the same text width textArea gives, so
    // paintEvent reuses these cached lines.
    return drawnSize(linesFor(width - room.width())).height() + room.height();
}

void CWrappedLabel::paintEvent(QPaintEvent *event)
{
    if (!plain() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, textArea(), int(align), palette(), isEnabled(),
                          shownLines().join(QLatin1Char('\n')), foregroundRole());
}
