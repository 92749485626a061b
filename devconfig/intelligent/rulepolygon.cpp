#include "devconfig/intelligent/rulepolygon.h"

#include <cmath>

namespace {

constexpr int kRadius = 150;
// The angle's scale, as the devices' own editors draw these shapes.
constexpr double kPi = 3.14;

int innerHalf(int sides)
{
    return ((sides - 2) * 180 / sides) / 2;
}

// The smallest grid value that shows at the pixel again (grid to screen truncates).
int16_t gridAt(int pixel, int size)
{
    if (size <= 0)
        return 0;
    return int16_t(std::ceil(double(pixel) * PYXAnalyse::GridSize / size));
}

} // namespace

int perimeterStartAngle(int sides)
{
    return 270 - innerHalf(sides);
}

int objectCareStartAngle(int sides)
{
    return 180 - innerHalf(sides);
}

void regularPolygon(int sides, int startDegrees, const QSize &size, PYX_RulePoint *points)
{
    if (sides < 3 || sides > PYXAnalyse::MaxVertices)
        sides = 0;
    const int cx = size.width() / 2;
    const int cy = size.height() / 2;
    const int step = sides ? 360 / sides : 0;
    for (int i = 0; i < PYXAnalyse::MaxVertices; ++i) {
        if (i >= sides) {
            points[i] = {0, 0};
            continue;
        }
        const double angle = (startDegrees + i * step) * kPi / 180;
        const int px = int(std::trunc(cx + kRadius * std::cos(angle)));
        const int py = int(std::trunc(cy + kRadius * std::sin(angle)));
        points[i] = {gridAt(px, size.width()), gridAt(py, size.height())};
    }
}
