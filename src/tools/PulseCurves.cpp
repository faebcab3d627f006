#include "PulseCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorbel {

// The samples are chosen as offsets from the centre, where the shape is
// evaluated: an offset just past the half-maximum point then really lies
// outside the pulse, even where centre + offset rounds to the same time.
TCurvePoints SamplePulse(double (*level)(double t, double tau), double tau, double peak, double centre,
                         double from, double to)
{
    const double low = from - centre;
    const double high = to - centre;
    std::vector<double> offsets = {low, high};
    const double first = std::max(low, -PulseSampleReach * tau);
    const double last = std::min(high, PulseSampleReach * tau);
    if (first < last) {
        const double step = (last - first) / (PulseSamples - 1);
        for (int i = 0; i < PulseSamples; ++i)
            offsets.push_back(i == PulseSamples - 1 ? last : first + i * step);
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (low <= 0 && 0 <= high)
        offsets.push_back(0);
    for (double edge : {-tau / 2, tau / 2}) {
        for (double u : {edge, std::nextafter(edge, edge < 0 ? -inf : inf)})
            if (u >= low && u <= high)
                offsets.push_back(u);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());

    TCurvePoints points;
    points.reserve(offsets.size());
    for (double u : offsets)
        points.push_back({std::clamp(centre + u, from, to), peak * level(u, tau)});
    return points;
}

} // namespace quorbel
