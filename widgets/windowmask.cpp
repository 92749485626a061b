#include "widgets/windowmask.h"

#include <QPainter>
#include <QPainterPath>

QBitmap roundedWindowMask(const QSize &size, int radius)
{
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    painter.fillPath(path, Qt::color1);
    return mask;
}
