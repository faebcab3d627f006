#include "HiddenSwitches.h"

#include "Evaluate.h"

namespace quorbel {

namespace {
constexpr double SwitchOnValue = 5014;
} // namespace

bool SwitchIsOn(std::string_view name)
{
    // The value after an error is -1 or 0, never the switching value, so the
    // error code need not be looked at.
    try {
        return EvaluateExpression(name).value == SwitchOnValue;
    } catch (const FloatingPointFault&) {
        return false;
    }
}

} // namespace quorbel
