/*
 * Computes both thresholds during static initialisation: about 0.4142 and 2.4142.
 */
#include "startupvalues.h"

#include <cmath>

namespace {
const double kPi = 3.1415926;
}

namespace StartupValues {
const double lowerSlopeThreshold = std::tan(kPi / 8);
const double upperSlopeThreshold = std::tan(3 * kPi / 8);
} // namespace StartupValues
