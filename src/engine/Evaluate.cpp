#include "Evaluate.h"

#include "NodeArena.h"
#include "Parser.h"
#include "RegExp.h"
#include "lexical.h"

namespace quorbel {

namespace {

struct TMessage {
    int code;
    const char* text;
};

constexpr TMessage Messages[] = {
    {CodeOk, "OK."},
    {ErrMissingParameter, "missing parameter."},
    {ErrDivisionByZero, "division by zero."},
    {ErrLogarithm, "LN,LOG of negative number."},
    {ErrSquareRoot, "SQRT of negative number."},
    {ErrPower, "invalid power."},
    {ErrTrigParameter, "invalid parameter in trig. function."},
    {ErrParenthesisExpected, ") expected."},
    {ErrUnexpectedEnd, "unexpected end of expression."},
    {ErrFactorExpected, "(,number or function expected."},
    {ErrEndExpected, "end of expression expected."},
    {ErrIdentifierExpected, "identifier expected."},
    {ErrDuplicateIdentifier, "multiple identical identifiers."},
    {ErrUndefined, "undefined variable."},
    {DefinitionOk, "definition ok."},
    {ErrAssignExpected, ":= expected."},
    {ErrInternal, "internal error."},
};

// The working copy of the line and the nodes of its tree, kept between calls
// so that a line costs no allocation once they have grown.
std::string WorkingText;
TNodeArena StatementArena;

} // namespace

EvalResult EvaluateExpression(std::string_view text)
{
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    WorkingText.assign(text);
    StatementArena.Release();

    const TParseOutcome outcome = ParseStatement(WorkingText, StatementArena);
    TCalcError record = outcome.error;
    double value = -1.0;
    if (outcome.tree != nullptr && record.Code == 0) {
        EvalError.Clear();
        value = outcome.tree->Evaluate();
        record.Assign(EvalError);
    }
    StatementArena.Release();
    return {value, static_cast<std::uint16_t>(record.Code), static_cast<std::uint16_t>(record.Position)};
}

bool ErrorMessage(int code, std::string& text)
{
    for (const TMessage& message : Messages) {
        if (message.code == code) {
            text = message.text;
            return true;
        }
    }
    return false;
}

std::string OutcomeText(const EvalResult& result)
{
    if (result.code == CodeOk)
        return FormatResult(result.value);
    std::string message;
    ErrorMessage(result.code, message);
    return result.code == DefinitionOk ? message : "error: " + message;
}

std::string OutcomeText(const FloatingPointFault& fault)
{
    return std::string("error: ") + fault.what();
}

void InitEngine()
{
    FreePatterns();
    Degrees = false;
    Variables.Clear();
    Functions.Clear();
    InitScanner();
}

void DoneEngine()
{
    DoneScanner();
    Variables.Clear();
    Functions.Clear();
    StatementArena.Free();
    std::string().swap(WorkingText);
    FreeEvaluationStack();
    FreeParserMemory();
}

} // namespace quorbel
