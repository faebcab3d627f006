#pragma once
// The one place where numbers become text: the general format with a given
// number of significant digits, the point as decimal separator whatever the
// locale.

#include <string>

namespace quorbel {

// Rounds to `digits` significant digits, halves away from zero on the exact
// value; fixed notation for decimal exponents -4 to digits-1, otherwise
// scientific ("1.5E-7", "2E20"); trailing zeros dropped; "0", "INF", "-INF",
// "NAN" for the special values.
std::string FormatGeneral(long double value, int digits);

// The calculator's result format: the general format with 14 digits.
constexpr int ResultDigits = 14;
std::string FormatResult(double value);

} // namespace quorbel
