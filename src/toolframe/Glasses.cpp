#include "Glasses.h"

#include <cmath>

namespace quorbel {

namespace {

// Sellmeier coefficients; the C terms in square micrometres.
struct TSellmeier {
    std::string_view name;
    long double b1, c1, b2, c2, b3, c3;
};

constexpr std::array<TSellmeier, 5> Coefficients = {{
    {"BK7", 1.03961212L, 0.00600069867L, 0.231792344L, 0.0200179144L, 1.01046945L, 103.560653L},
    {"fused silica", 0.6961663L, 0.00467914826L, 0.4079426L, 0.0135120631L, 0.8974794L, 97.9340025L},
    {"F2", 1.34533359L, 0.00997743871L, 0.209073176L, 0.0470450767L, 0.937357162L, 111.886764L},
    {"SF10", 1.61625977L, 0.0127534559L, 0.259229334L, 0.0581983954L, 1.07762317L, 116.60768L},
    {"SF11", 1.73848403L, 0.0136068604L, 0.311168974L, 0.0615960463L, 1.17490871L, 121.922711L},
}};

const TSellmeier& CoefficientsOf(TGlass glass)
{
    return Coefficients[static_cast<std::size_t>(glass)];
}

} // namespace

std::string_view GlassName(TGlass glass)
{
    return CoefficientsOf(glass).name;
}

double GlassIndex(TGlass glass, double wavelength)
{
    const TSellmeier& g = CoefficientsOf(glass);
    const long double micrometres = static_cast<long double>(wavelength) / 1e-6L;
    const auto a = static_cast<double>(micrometres * micrometres);
    const long double sum = 1 + g.b1 * a / (a - g.c1) + g.b2 * a / (a - g.c2) + g.b3 * a / (a - g.c3);
    return static_cast<double>(std::sqrt(sum));
}

double AirIndex(double wavelength)
{
    const auto a = static_cast<double>(static_cast<long double>(wavelength) / 1e-6L);
    const long double a2 = static_cast<long double>(a) * a;
    const long double terms = 2949810.0L * a2 / (146.0L * a2 - 1) + 6432.8L + 25540.0L * a2 / (41.0L * a2 - 1);
    return static_cast<double>(1 + 1e-8L * terms);
}

double GlassPoleWavelength(TGlass glass)
{
    // The pole of the second term; the third lies far in the infrared.
    return static_cast<double>(std::sqrt(CoefficientsOf(glass).c2) * 1e-6L);
}

double AirPoleWavelength()
{
    // Where 41 a^2 = 1.
    return static_cast<double>(1e-6L / std::sqrt(41.0L));
}

double WavelengthForIndex(const std::function<double(double)>& index, double target)
{
    double lo = IndexSearchLow;
    double hi = IndexSearchHigh;
    if (index(lo) < target)
        return lo;
    if (index(hi) > target)
        return hi;
    double x = lo;
    for (int step = 0; step < IndexSearchSteps; ++step) {
        const double indexLo = index(lo);
        const double indexHi = index(hi);
        // A flat stretch (a constant index) leaves no secant to follow; every
        // wavelength there has the index, so the last one found will do.
        if (indexHi == indexLo)
            break;
        x = static_cast<double>(lo + static_cast<long double>(hi - lo) * (target - indexLo) / (indexHi - indexLo));
        if (index(x) > target)
            lo = x;
        else
            hi = x;
    }
    return x;
}

} // namespace quorbel
