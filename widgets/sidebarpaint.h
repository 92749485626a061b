#ifndef SIDEBARPAINT_H
#define SIDEBARPAINT_H

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QRect>

class QPainter;

// Point size of side-bar button texts.
double sideBarTextPointSize();

// Paints the icon centred on rect with a blurred drop shadow of the given radius and
// colour at -offset from it. The shadowed picture is kept in the pixmap cache under
// shadowedIconCacheKey.
void paintShadowedIcon(const QIcon &icon, const QRect &rect, QPainter *painter, QIcon::Mode iconMode,
                       int radius, const QColor &color, const QPoint &offset);
QString shadowedIconCacheKey(const QIcon &icon, QIcon::Mode iconMode, const QRect &rect);

#endif // SIDEBARPAINT_H
