#pragma once
// The engine's result codes. 0 is success and 108 a stored function
// definition; every other code is an error with a message (ErrorMessage).

#include <cstdint>

namespace quorbel {

enum TErrorCode : std::int32_t {
    CodeOk = 0,
    // Raised while evaluating; always at position 0.
    ErrMissingParameter = 1,
    ErrDivisionByZero = 2,
    ErrLogarithm = 3,
    ErrSquareRoot = 4,
    ErrPower = 5,
    ErrTrigParameter = 6,
    // Raised while parsing, at the position reached.
    ErrParenthesisExpected = 100,
    ErrUnexpectedEnd = 101,
    ErrFactorExpected = 102,
    ErrEndExpected = 103,
    ErrIdentifierExpected = 104,
    ErrDuplicateIdentifier = 105,
    ErrUndefined = 107,
    DefinitionOk = 108,
    ErrAssignExpected = 110,
    ErrInternal = 200,
};

} // namespace quorbel
