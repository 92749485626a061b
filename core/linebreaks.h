#ifndef LINEBREAKS_H
#define LINEBREAKS_H

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// A text broken into lines between its words only (at spaces), and beside the
// characters of a text written without spaces (Chinese): a path or a name with "/" or
// "-" stays whole on one line. Only a piece wider than the line itself is broken
// between its characters, so it still fits.
namespace LineBreaks {

// The text's own lines, each broken where it is wider than width.
QStringList lines(const QString &text, const QFontMetricsF &metrics, qreal width);

// The advance of the widest piece of the text no line breaks, rounded up.
int widestPiece(const QString &text, const QFontMetricsF &metrics);

// The text's first most characters (never half of one written in two halves) and "…" in
// place of the rest; the text itself when it is no longer.
QString cut(const QString &text, qsizetype most);

} // namespace LineBreaks

#endif // LINEBREAKS_H
