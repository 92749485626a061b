#include "widgets/screenplace.h"

#include <QScreen>

#include <algorithm>

QPoint withinScreen(const QPoint &place, const QSize &size, const QScreen *screen)
{
    if (!screen)
        return place;
    const QRect free = screen->availableGeometry();
    const int x = std::clamp(place.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height()));
    return {x, y};
}
