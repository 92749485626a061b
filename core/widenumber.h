#ifndef WIDENUMBER_H
#define WIDENUMBER_H

#include <QByteArrayView>
#include <QPoint>
#include <QPointF>

// Numbers from outside turned into int without overflow: out-of-range values are held
// to int's range or refused, never wrapped.
namespace WideNumber {

// The value rounded towards zero and held to int's range; NaN gives 0.
int toInt(double value);

// The point rounded to whole numbers, each held to int's range; NaN gives 0.
QPoint toPoint(const QPointF &point);

// The decimal number at the start of text (leading blanks and one sign allowed) when
// it fits in int; the rest of the text after it in rest. False, and nothing written,
// when there is no number or it does not fit.
bool leadingInt(QByteArrayView text, int *out, QByteArrayView *rest = nullptr);

} // namespace WideNumber

#endif // WIDENUMBER_H
