#include "PlotText.h"

#include "ValueWithUnit.h"

namespace quorbel {

std::string AxisTitle(const std::string& title, const std::string& unit)
{
    return unit.empty() ? title : title + " (" + unit + ")";
}

std::string AmountText(long double value, const std::string& unit, int digits)
{
    const std::string text = FieldText(value, digits);
    return unit.empty() ? text : text + " " + unit;
}

std::string FieldAmount(const TValueWithUnit& field)
{
    return AmountText(static_cast<long double>(field.Value()) / field.Factor(), field.UnitName(), field.Precision());
}

} // namespace quorbel
