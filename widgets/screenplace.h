#ifndef SCREENPLACE_H
#define SCREENPLACE_H

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// A window of size at place moved, where it runs past an edge of the screen's free area,
// back onto it (its top left corner on it where it is larger); place itself without a screen.
QPoint withinScreen(const QPoint &place, const QSize &size, const QScreen *screen);
// The same within the area free (place itself where free is not valid).
QPoint withinArea(const QPoint &place, const QSize &size, const QRect &free);

#endif // SCREENPLACE_H
