#include "RefractionCurves.h"

#include "RefractionSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorbel {

double CriticalAngle(double n)
{
    return ArcSinChecked(1 / n).angle;
}

TReflectanceCurves ReflectanceCurves(double n, int steps)
{
    constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
    steps = std::max(steps, 1);
    std::vector<double> angles;
    for (int i = 0; i <= steps; ++i)
        angles.push_back(std::numbers::pi / 2 * i / steps);
    const double critical = CriticalAngle(n);
    const auto at = std::lower_bound(angles.begin(), angles.end(), critical);
    if (at != angles.end() && *at != critical)
        angles.insert(at, critical);

    TReflectanceCurves curves;
    const long double fromGlass = 1 / static_cast<long double>(n);
    for (const double angle : angles) {
        const TReflectance vacuum = FresnelReflectance(n, angle);
        const TReflectance glass = FresnelReflectance(fromGlass, angle);
        curves.angle.push_back(angle);
        curves.vacuumP.push_back(vacuum.p);
        curves.vacuumS.push_back(vacuum.s);
        curves.glassP.push_back(glass.totalReflection ? NoValue : glass.p);
        curves.glassS.push_back(glass.totalReflection ? NoValue : glass.s);
    }
    return curves;
}

} // namespace quorbel
