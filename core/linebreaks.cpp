#include "core/linebreaks.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

const QChar Space = QLatin1Char(' ');

// Whether a line may break beside the character: ideographs and their punctuation.
bool wide(QChar c)
{
    return c.script() == QChar::Script_Han || (c.unicode() >= 0x3000 && c.unicode() <= 0x303f)
           || (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
}

// A piece of a line no break falls in, and whether a space stands before it.
struct Piece
{
    QString text;
    bool afterSpace;
};

// The pieces of one line of text: its words, and in a word written without spaces the
// parts between the breaks beside its ideographs.
QList<Piece> pieces(const QString &line)
{
    QList<Piece> found;
    for (const QString &word : line.split(Space, Qt::SkipEmptyParts)) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
        qsizetype from = 0;
        while (breaks.toNextBoundary() != -1) {
            const qsizetype at = breaks.position();
            if (at < word.size() && !wide(word.at(at - 1)) && !wide(word.at(at)))
                continue;
            found.append({word.mid(from, at - from), from == 0 && !found.isEmpty()});
            from = at;
        }
    }
    return found;
}

// The piece in parts of at most width each (a character wider than that alone on its
// part), broken between its characters.
QStringList splitPiece(const QString &piece, const QFontMetricsF &metrics, qreal width)
{
    QStringList parts;
    QString part;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
    qsizetype from = 0;
    while (characters.toNextBoundary() != -1) {
        const qsizetype at = characters.position();
        const QString longer = part + piece.mid(from, at - from);
        if (!part.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            parts << part;
            part = piece.mid(from, at - from);
        } else {
            part = longer;
        }
        from = at;
    }
    parts << part;
    return parts;
}

} // namespace

QStringList LineBreaks::lines(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList result;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(paragraph) <= width) {
            result << paragraph;
            continue;
        }
        QString line;
        for (const Piece &piece : pieces(paragraph)) {
            const QString longer = line + (piece.afterSpace ? QString(Space) : QString()) + piece.text;
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
                line = line.isEmpty() ? piece.text : longer;
            } else {
                result << line;
                line = piece.text;
            }
            // A piece wider than a whole line alone is broken between its characters.
            if (metrics.horizontalAdvance(line) > width) {
                QStringList parts = splitPiece(line, metrics, width);
                line = parts.takeLast();
                result << parts;
            }
        }
        result << line;
    }
    return result;
}

int LineBreaks::widestPiece(const QString &text, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        for (const Piece &piece : pieces(paragraph))
            widest = std::max(widest, metrics.horizontalAdvance(piece.text));
    return int(std::ceil(widest));
}

QString LineBreaks::cut(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    qsizetype kept = std::max<qsizetype>(0, most);
    // A character written in two halves stays whole.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}
