#pragma once
// The texts of a plot that name a quantity with its unit: axis titles and the
// amounts in the labels of marks, in the unit a field shows.

#include <string>

namespace quorbel {

// "angle of incidence (°)"; the title alone for a unit without a name.
std::string AxisTitle(const std::string& title, const std::string& unit);
// "56.499 °": the value in general format with `digits` significant digits.
std::string AmountText(long double value, const std::string& unit, int digits = 6);

} // namespace quorbel
