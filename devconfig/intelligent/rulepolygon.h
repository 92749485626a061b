#ifndef RULEPOLYGON_H
#define RULEPOLYGON_H

#include "bridge/pyxanalyserecords.h"

#include <QSize>

// Start angles (degrees) of the editors' regular polygons of n sides.
int perimeterStartAngle(int sides);
int objectCareStartAngle(int sides);

// A regular polygon of `sides` (3..8) with a 150-pixel radius around the centre of a
// surface of `size`, its first vertex at `startDegrees`, in eight grid points: the
// vertices first, then (0, 0). The grid values show again at the generated pixels.
void regularPolygon(int sides, int startDegrees, const QSize &size, PYX_RulePoint *points);

#endif // RULEPOLYGON_H
