#ifndef STARTUPVALUES_H
#define STARTUPVALUES_H

// Slope thresholds of a video pane's direction test, set once at process start.
// They are the tangents of pi/8 and 3*pi/8 with pi taken as 3.1415926.
namespace StartupValues {
extern const double lowerSlopeThreshold;
extern const double upperSlopeThreshold;
} // namespace StartupValues

#endif // STARTUPVALUES_H
