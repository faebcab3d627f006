#pragma once
// Pulses' intensities sampled along a time axis, for the plots of the pulse
// windows: fine across each pulse, coarse on the flat tails, so that a narrow
// pulse on a long axis still shows its shape. The pulses of one chart share
// their sample times, so that their numbers copy as one table. No Qt.

#include "PlotData.h"
#include "PulstrainsShapes.h"
#include "ToolSheet.h"

#include <span>
#include <string>
#include <vector>

namespace quorbel {

using TCurvePoints = std::vector<TPlotPoint>;

struct TPulse {
    double (*level)(double t, double tau); // a shape of PulstrainsShapes
    double tau = 1;                        // FWHM duration
    double peak = 1;
    double centre = 0;
};

// Samples across each pulse (within PulseSampleReach durations of its
// centre); the axis ends are always samples.
inline constexpr int PulseSamples = 201;
inline constexpr double PulseSampleReach = 4;

// The times from `from` to `to` (from < to), increasing, at which to sample
// the pulses: besides the even samples across each pulse, its centre, its
// half-maximum points centre -+ tau/2 and the neighbouring times either side
// of them, so that each peak is drawn whole and a rectangular pulse has
// upright edges.
std::vector<double> PulseSampleTimes(std::span<const TPulse> pulses, double from, double to);
// peak * level(t - centre, tau) at each time.
TCurvePoints SamplePulse(const TPulse& pulse, const std::vector<double>& times);

// For the plots of the pulse windows: what a field shows, with its unit,
// "10 fs"; and a curve with its points divided by the shown units' factors.
std::string ShownWithUnit(const TToolSheet& sheet, int field);
TPlotCurve ScaledCurve(std::string name, const TCurvePoints& points, double xFactor, double yFactor);

} // namespace quorbel
