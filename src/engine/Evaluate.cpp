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
    {0, "OK."},
    {1, "missing parameter."},
    {2, "division by zero."},
    {3, "LN,LOG of negative number."},
    {4, "SQRT of negative number."},
    {5, "invalid power."},
    {6, "invalid parameter in trig. function."},
    {100, ") expected."},
    {101, "unexpected end of expression."},
    {102, "(,number or function expected."},
    {103, "end of expression expected."},
    {104, "identifier expected."},
    {105, "multiple identical identifiers."},
    {107, "undefined variable."},
    {108, "definition ok."},
    {110, ":= expected."},
    {200, "internal error."},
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
