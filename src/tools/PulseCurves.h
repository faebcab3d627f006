#pragma once
// A pulse's intensity sampled along a time axis, for the plots of the pulse
// windows: fine across the pulse itself, coarse on the flat tails, so that a
// narrow pulse on a long axis still shows its shape. No Qt.

#include "PulstrainsShapes.h"

#include <vector>

namespace quorbel {

struct TCurvePoint {
    double x = 0;
    double y = 0;
};
using TCurvePoints = std::vector<TCurvePoint>;

// Samples across the pulse itself (within PulseSampleReach durations of its
// centre); the axis ends are added where the pulse does not reach them.
inline constexpr int PulseSamples = 201;
inline constexpr double PulseSampleReach = 4;

// peak * level(t - centre, tau) for t from `from` to `to` (from < to), in
// increasing t. The centre, the half-maximum points centre -+ tau/2 and the
// times just outside them are always among the samples where the axis
// reaches them: the peak is drawn whole, and a rectangular pulse has upright
// edges.
TCurvePoints SamplePulse(double (*level)(double t, double tau), double tau, double peak, double centre,
                         double from, double to);

} // namespace quorbel
