#pragma once
// The two arithmetic faults that escape the engine instead of becoming error
// codes: a result beyond the double range, and 0 raised to a positive integer
// power other than 2 (which takes the logarithm of 0).

#include <cmath>
#include <stdexcept>

namespace quorbel {

class FloatingPointFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static FloatingPointFault Overflow() { return FloatingPointFault("Floating point overflow"); }
    static FloatingPointFault DivisionByZero() { return FloatingPointFault("Floating point division by zero"); }
};

// Rounds an extended-precision result to double, raising the overflow fault
// when it does not fit.
inline double ToDoubleChecked(long double value)
{
    const double result = static_cast<double>(value);
    if (std::isinf(result))
        throw FloatingPointFault::Overflow();
    return result;
}

} // namespace quorbel
