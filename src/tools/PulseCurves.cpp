#include "PulseCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quorbel {

std::vector<double> PulseSampleTimes(std::span<const TPulse> pulses, double from, double to)
{
    std::vector<double> times = {from, to};
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const TPulse& pulse : pulses) {
        const double first = std::max(from, pulse.centre - PulseSampleReach * pulse.tau);
        const double last = std::min(to, pulse.centre + PulseSampleReach * pulse.tau);
        if (first < last) {
            const double step = (last - first) / (PulseSamples - 1);
            for (int i = 0; i < PulseSamples; ++i)
                times.push_back(i == PulseSamples - 1 ? last : first + i * step);
        }
        times.push_back(pulse.centre);
        // The time nearest a half-maximum point may lie just inside or just
        // outside the pulse; with its neighbours either side, one pair of
        // neighbouring samples straddles the edge.
        for (double edge : {pulse.centre - pulse.tau / 2, pulse.centre + pulse.tau / 2}) {
            times.push_back(edge);
            times.push_back(std::nextafter(edge, -inf));
            times.push_back(std::nextafter(edge, inf));
        }
    }
    std::erase_if(times, [from, to](double t) { return !(t >= from && t <= to); });
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

TCurvePoints SamplePulse(const TPulse& pulse, const std::vector<double>& times)
{
    TCurvePoints points;
    points.reserve(times.size());
    for (double t : times)
        points.push_back({t, pulse.peak * pulse.level(t - pulse.centre, pulse.tau)});
    return points;
}

std::string ShownWithUnit(const TToolSheet& sheet, int field)
{
    const std::string unit = sheet.Field(field).UnitName();
    return unit.empty() ? sheet.Text(field) : sheet.Text(field) + " " + unit;
}

TPlotCurve ScaledCurve(std::string name, const TCurvePoints& points, double xFactor, double yFactor)
{
    TPlotCurve curve;
    curve.name = std::move(name);
    curve.points.reserve(points.size());
    for (const TPlotPoint& p : points)
        curve.points.push_back({p.x / xFactor, p.y / yFactor});
    return curve;
}

} // namespace quorbel
