#pragma once
// The engine's front end: the one entry through which the program evaluates a
// line, the error messages, and the engine's start and end.

#include "ErrorCodes.h"
#include "FloatingPointFault.h"
#include "FunkObj.h"
#include "FunkStore.h"
#include "NumberFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorbel {

struct EvalResult {
    double value;
    std::uint16_t code;     // CodeOk, DefinitionOk (function stored), otherwise an error
    std::uint16_t position; // of a syntax error; 0 for evaluation errors
};

// Parses and evaluates one line (read up to its first NUL character). The
// value is meaningful only for code 0; it is -1 after a syntax error or a
// definition and 0 after an evaluation error. Throws FloatingPointFault on an
// overflow and on 0 raised to a positive integer power other than 2; the
// stores are then unchanged and the next call works normally.
EvalResult EvaluateExpression(std::string_view text);

// The message of an error code. Returns false, leaving text untouched, for a
// code without a message.
bool ErrorMessage(int code, std::string& text);

void InitEngine();
void DoneEngine();

std::string FormatResult(double value);

// Whether a code is a success: a value, or a stored function definition.
inline bool Succeeded(int code)
{
    return code == CodeOk || code == DefinitionOk;
}

// The line the calculator's history shows for an outcome: the value in the
// result format, the message alone after a function definition ("definition
// ok."), otherwise "error: " and the message ("error: division by zero.").
std::string OutcomeText(const EvalResult& result);
// The line shown for a floating-point fault: "error: " and its text.
std::string OutcomeText(const FloatingPointFault& fault);

} // namespace quorbel
