#include "HiddenSwitches.h"

#include "Evaluate.h"

namespace quorbel {

namespace {
constexpr double SwitchOnValue = 5014;
} // namespace

bool SwitchIsOn(std::string_view name)
{
    // A bare name has a value only as a user variable: with none defined the
    // switch is off, and the main window's activation need not evaluate (the
    // first evaluation of a run prepares the token scanner).
    if (Variables.empty())
        return false;
    // The value after an error is -1 or 0, never the switching value, so the
    // error code need not be looked at.
    try {
        return EvaluateExpression(name).value == SwitchOnValue;
    } catch (const FloatingPointFault&) {
        return false;
    }
}

} // namespace quorbel
