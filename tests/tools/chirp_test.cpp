#include "Chirp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace quorbel {
namespace {

// A cubic is its own 40-term series: the fit, its derivatives and the
// evaluation reproduce it and its derivatives on the whole window, ends
// included (where rounding grows with each derivative), also on a window off
// zero.
TEST(ChirpTest, TheSeriesOfACubicGivesItAndItsDerivatives)
{
    const auto f = [](double x) { return 2 - 3 * x + 0.5 * x * x * x; };
    const double a = 1.5, b = 4;
    const TChebSeries c = ChebFit(f, a, b);
    const TChebSeries c1 = ChebDerivative(c, a, b);
    const TChebSeries c2 = ChebDerivative(c1, a, b);
    for (double x : {1.5, 2.0, 2.75, 3.9, 4.0}) {
        EXPECT_NEAR(ChebEval(c, ChebTerms, a, b, x), f(x), 1e-12) << x;
        EXPECT_NEAR(ChebEval(c1, ChebTerms, a, b, x), -3 + 1.5 * x * x, 1e-10) << x;
        EXPECT_NEAR(ChebEval(c2, ChebTerms, a, b, x), 3 * x, 1e-8) << x;
    }
    // Terms above the third vanish; two terms give the constant and the line.
    for (int j = 4; j < ChebTerms; ++j)
        EXPECT_NEAR(c[static_cast<std::size_t>(j)], 0, 1e-13) << j;
    EXPECT_NEAR(ChebEval(c, 1, a, b, 2.75), c[0] / 2, 0);
}

// An index with a known dispersion: n = A + B / lambda^2 has
// dn/dlambda = -2B / lambda^3 and d2n/dlambda2 = 6B / lambda^4. The fit in
// double precision loses digits of the curvature where it is small against
// the index (far in the infrared).
TEST(ChirpTest, GlassDispersionOfACauchyIndex)
{
    const double A = 1.5, B = 4e-15; // B in m^2
    const double c0 = 299792458, pi = 3.14159265358979323846;
    const std::pair<double, double> cases[] = {{2.5e-7, 1e-7}, {8e-7, 1e-6}, {3e-6, 1e-4}};
    for (const auto& [lambda0, gvdTolerance] : cases) {
        const TDispersion d = GlassDispersion([&](double l) { return A + B / (l * l); }, lambda0);
        const double n = A + B / (lambda0 * lambda0);
        const double groupIndex = n + 2 * B / (lambda0 * lambda0);
        const double gvd = std::pow(lambda0, 3) / (2 * pi * c0 * c0) * 6 * B / std::pow(lambda0, 4);
        EXPECT_NEAR(d.n, n, 1e-12) << lambda0;
        EXPECT_NEAR(d.GV, c0 / groupIndex, 1e-9 * c0) << lambda0;
        EXPECT_NEAR(d.GVD, gvd, gvdTolerance * gvd) << lambda0;
    }
}

TEST(ChirpTest, ChirpedWidths)
{
    const double tau = 10e-15;
    const double gdd = 446.51795e-30; // s^2
    const double L = 0.01, GVD = gdd / L;
    struct Case {
        double (*width)(double, double, double);
        double k; // broadening constant
    };
    const Case cases[] = {{ChirpedWidthGauss, 4 * std::log(2.0)}, {ChirpedWidthSech2, 2.04985}};
    for (const Case& c : cases) {
        // No dispersion or no material: the Fourier limit.
        EXPECT_EQ(c.width(tau, 0, GVD), tau);
        EXPECT_EQ(c.width(tau, L, 0), tau);
        EXPECT_NEAR(c.width(tau, L, GVD), tau * std::sqrt(1 + std::pow(c.k * gdd / (tau * tau), 2)), 1e-20);
        // The sign of the chirp does not matter; a strong chirp grows as k GDD / tau.
        EXPECT_EQ(c.width(tau, -L, GVD), c.width(tau, L, GVD));
        EXPECT_NEAR(c.width(tau, 1000 * L, GVD), c.k * 1000 * gdd / tau, 1e-6 * c.k * 1000 * gdd / tau);
    }
    EXPECT_NEAR(ChirpedWidthGauss(tau, L, GVD), 124.204e-15, 1e-18);
    EXPECT_NEAR(ChirpedWidthSech2(0.3148 / 4.41e13, L, GVD), 128.421e-15, 1e-18);
}

} // namespace
} // namespace quorbel
