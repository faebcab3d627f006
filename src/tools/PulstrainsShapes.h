#pragma once
// The three pulse shapes of the pulse trains window: the ratio of a pulse's
// energy to peak power times FWHM duration, and the relative intensity at a
// time offset from the pulse centre. Plain functions, so that anything that
// draws or compares pulses can use them.

#include <array>
#include <cstddef>
#include <string_view>

namespace quorbel {

enum class TPulseShape : int { Gaussian, Sech2, Rectangular };

// Relative intensity (1 at the centre) at time offset t from the centre of a
// pulse of FWHM duration tau > 0 (both in the same unit). Every shape is
// symmetric about its centre, so t may be negative.
double GaussLevel(double t, double tau);
double Sech2Level(double t, double tau);
double RectangularLevel(double t, double tau);

struct TPulseShapeRow {
    std::string_view name; // the drop-down item
    double shapeFactor;    // pulse energy / (peak power * FWHM duration)
    double (*level)(double t, double tau);
};

// In the order of TPulseShape. The factors are sqrt(pi / (4 ln 2)) and
// 1 / ln(1 + sqrt(2)), held as these fourteen-digit decimals.
inline constexpr std::array<TPulseShapeRow, 3> PulseShapes = {{
    {"gaussian", 1.0644670194312, GaussLevel},
    {"sech^2", 1.1345926571065, Sech2Level},
    {"rectangular", 1, RectangularLevel},
}};

inline const TPulseShapeRow& PulseShapeRow(TPulseShape shape)
{
    return PulseShapes[static_cast<std::size_t>(shape)];
}

} // namespace quorbel
