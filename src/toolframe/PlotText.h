#pragma once
// The texts of a plot that name a quantity with its unit: axis titles and the
// amounts in the labels of marks, in the unit a field shows.

#include <string>

namespace quorbel {

class TValueWithUnit;

// "angle of incidence (°)"; the title alone for a unit without a name.
std::string AxisTitle(const std::string& title, const std::string& unit);
// "56.499 °": the value in general format with `digits` significant digits.
std::string AmountText(long double value, const std::string& unit, int digits = 6);
// The field's value as its box shows it after an entry, with its unit: from
// the value, so that a text being typed and not yet taken never shows.
std::string FieldAmount(const TValueWithUnit& field);

} // namespace quorbel
