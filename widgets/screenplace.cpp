#include "widgets/screenplace.h"

#include <QScreen>

#include <algorithm>

QPoint withinScreen(const QPoint &place, const QSize &size, const QScreen *screen)
{
    return screen ? withinArea(place, size, screen->availableGeometry()) : place;
}

QPoint withinArea(const QPoint &place, const QSize &size, const QRect &free)
{
    if (!free.isValid())
        return place;
    const int x = std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height()));
    return {x, y};
}
