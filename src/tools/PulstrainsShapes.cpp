#include "PulstrainsShapes.h"

#include <cmath>

namespace quorbel {

namespace {

constexpr long double Ln2 = 0.693147180559945309417L;
constexpr long double LnOnePlusSqrt2 = 0.881373587019543025232L; // asinh(1)

} // namespace

double GaussLevel(double t, double tau)
{
    const long double x = static_cast<long double>(t) / tau;
    return static_cast<double>(std::exp(-4 * Ln2 * x * x));
}

double Sech2Level(double t, double tau)
{
    // sech is even; from |x| = 100 on it is taken as 0, before e^x overflows
    // or its square leaves the double range.
    const long double x = std::fabs(2 * LnOnePlusSqrt2 * t / tau);
    if (x >= 100)
        return 0;
    const long double sech = 2 / (std::exp(-x) + std::exp(x));
    return static_cast<double>(sech * sech);
}

double RectangularLevel(double t, double tau)
{
    return tau / 2 >= std::fabs(t) ? 1 : 0;
}

} // namespace quorbel
