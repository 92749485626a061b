#ifndef WINDOWMASK_H
#define WINDOWMASK_H

#include <QBitmap>
#include <QSize>

// A 1-bit mask of size whose four corners are cut away by quarter circles of radius.
QBitmap roundedWindowMask(const QSize &size, int radius);

#endif // WINDOWMASK_H
