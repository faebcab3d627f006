/*
 * Runs scripts of lines through one engine and compares each outcome with what the history would
 * show. The tests cover syntax error codes and positions, operator binding, variable and function
 * definitions and calls, stores left unchanged by failed lines, the raw EvalResult fields,
 * truncation at a NUL and the error message table.
 */
#include "EngineFixture.h"

#include <vector>

namespace quorbel {
namespace {

// A script is a sequence of lines run in one engine, each with the outcome
// the history would show; later lines see the definitions of earlier ones.
struct Step {
    const char* line;
    std::string outcome;
};

class ParserTest : public EngineTest {
protected:
    // Every step is checked even after a mismatch, and the failing line is echoed.
    void Run(const std::vector<Step>& script)
    {
        for (const Step& step : script)
            EXPECT_EQ(Outcome(step.line), step.outcome) << "line: " << step.line;
    }
};

TEST_F(ParserTest, SyntaxErrorsReportCodeAndPosition)
{
    // Running off the end reports the length plus one: "(1" gives 3 and "" gives 1. An offending
    // character reports its zero-based index: "1+#" gives 2 and "   #" gives 3.
    Run({
        {"", "error 102@1"},         {"   ", "error 102@4"},   {"(1", "error 100@3"},     {"(1)#", "error 100@3"},
        {"1+)", "error 102@3"},      {"1+", "error 102@3"},    {"2+", "error 102@3"},     {"1 2", "error 103@3"},
        {"2(3)", "error 103@2"},     {"1+#", "error 102@2"},   {"#", "error 102@0"},      {"   #", "error 102@3"},
        {"(#", "error 102@1"},       {"del x", "error 102@3"}, {"delete", "error 102@6"}, {"sin x", "error 107@6"},
        {"2*", "error 102@3"},       {"*2", "error 102@1"},    {"x:=1", "error 107@3"},   {":1", "error 102@0"},
        {"function", "error 104@9"}, {"set", "error 104@4"},
    });
}

TEST_F(ParserTest, OperatorsBindAsTheCalculatorDefines)
{
    // Unary minus binds tighter than ^, so -2^2 is 4, and ^ groups from the left, so 2^3^2 is 64.
    // A prefix function takes only the next factor. Input is case-insensitive, a comma works as
    // the decimal point, and @ ends the expression.
    Run({
        {"1@2", "1"},
        {"-2^2", "4"},
        {"2^3^2", "64"},
        {"2^-1", "0.5"},
        {"2*-3", "-6"},
        {"--2", "2"},
        {"+2", "2"},
        {"SIN(PI/2)", "1"},
        {"sin 2^2", Outcome("(sin 2)^2")},
        {"sin 2*3", Outcome("(sin(2))*3")},
        {"ln ln 10", Outcome("ln(ln(10))")},
        {"1-2-3", "-4"},
        {"8/4/2", "1"},
        {"2+3*4^2", "50"},
        {"1,5*2", "3"},
    });
}

TEST_F(ParserTest, VariablesAreDefinedChangedAndCutToTenCharacters)
{
    // Names fold to lower case and are cut to ten characters, so abcdefghijz and abcdefghij both
    // name the variable set as abcdefghijk. pi cannot be assigned, and a failed set leaves y
    // undefined.
    Run({
        {"set x:=2", "2"},
        {"x*3", "6"},
        {"set x:=x+1", "3"},
        {"set X:=5", "5"},
        {"x", "5"},
        {"set 5:=1", "error 104@5"},
        {"set x 5", "error 110@7"},
        {"set pi:=3", "error 104@6"},
        {"set x#", "error 110@5"},
        {"set x:=#", "error 102@7"},
        {"set abcdefghijk:=7", "7"},
        {"abcdefghijz", "7"},
        {"abcdefghij", "7"},
        {"set y:=ln(0)", "error 3@0"},
        {"y", "error 107@2"},
    });
}

TEST_F(ParserTest, FunctionsAreDefinedAndCalled)
{
    // Arguments are separated by ';' and the parentheses may be omitted, as may a closing
    // parenthesis at the end of the line. Too few arguments give error 1 and too many give 103.
    // The failed redefinitions leave f(x;y) in place, as the later f(2;3) shows.
    Run({
        {"function f(x;y):=x*y", "definition ok."},
        {"f(2;3)", "6"},
        {"f 4;5", "20"},
        {"f(2;3", "6"},
        {"f(2)", "error 1@4"},
        {"f(2;3;4)", "error 103@6"},
        {"f(2;)", "error 1@5"},
        {"f(2;#", "error 1@4"},
        {"f(#", "error 102@2"},
        {"f(1/0;2)", "error 2@0"},
        {"function g x x", "definition ok."},
        {"g 7", "7"},
        {"function f():=1", "error 110@14"},
        {"function f(x;x):=x", "error 105@14"},
        {"function f(x):=x+y", "error 107@19"},
        {"function h(x):=f(x)", "error 107@17"},
        {"function 5", "error 104@10"},
        {"function k#", "error 110@10"},
        {"function k(x;5):=x", "error 110@14"},
        {"f(2;3)", "6"},
        {"function d(x):=1/x", "definition ok."},
        {"d(0)", "error 2@0"},
        {"d 4", "0.25"},
        {"function sq(x):=x*x", "definition ok."},
        {"sq(3)", "9"},
        {"function one(x;y):=x", "definition ok."},
        {"one(1;ln(-1))", "1"}, // an argument that is never used is never evaluated
    });
}

TEST_F(ParserTest, NestedCallsOfTheSameFunctionKeepTheOuterArguments)
{
    // The inner call must not overwrite the outer arguments: f(1;f(2;3)) is f(1;3) = 3-3 = 0, and
    // f(f(2;3);1) is f(3;1) = 3-1 = 2.
    Run({
        {"function f(x;y):=x*y-y", "definition ok."},
        {"f(1;f(2;3))", "0"},
        {"f(f(2;3);1)", "2"},
    });
}

TEST_F(ParserTest, OnlyAStatementThatSucceedsChangesTheStores)
{
    Run({
        {"set x:=1 2", "error 103@10"},
        {"x", "error 107@2"},
        {"function f(x):=x 1", "error 103@18"},
        {"f(2)", "error 107@2"},
        {"function f(x):=2*x", "definition ok."},
        {"function f(x):=x+", "error 102@18"},
        {"f(2)", "4"},
        {"set x:=1", "1"},
        {"set x:=1/0", "error 2@0"},
        {"x", "1"},
    });
    // The failed lines added nothing, leaving one variable and one function.
    ASSERT_EQ(Variables.size(), 1u);
    ASSERT_EQ(Functions.size(), 1u);
}

TEST_F(ParserTest, AFaultLeavesTheStoresAsTheyWereAndTheNextLineWorks)
{
    Run({
        {"set x:=2", "2"},
        {"set x:=1e400", "error: Floating point overflow"},
        {"x", "2"},
        {"function f(x):=x^2", "definition ok."},
        {"function f(x):=x*1e999", "error: Floating point overflow"},
        {"f(3)", "9"},
        {"set y:=f(1e200)", "error: Floating point overflow"},
        {"y", "error 107@2"},
        {"1+1", "2"},
    });
}

TEST_F(ParserTest, DefinitionsReturnTheDocumentedValues)
{
    struct ValueCase {
        const char* line;
        double value;
        std::uint16_t code;
        std::uint16_t position;
    };
    // Definitions give -1 with code 108, and syntax errors give -1 with a position. A runtime
    // error gives position 0, with value 0 for a plain expression but -1 inside set.
    const ValueCase cases[] = {
        {"1+2", 3.0, 0, 0},   {"set a:=5", 5.0, 0, 0}, {"function f(x):=x^2", -1.0, 108, 0}, {"1/0", 0.0, 2, 0},
        {"2+", -1.0, 102, 3}, {"", -1.0, 102, 1},      {"set b:=1/0", -1.0, 2, 0},
    };
    for (const ValueCase& c : cases) {
        const EvalResult r = EvaluateExpression(c.line);
        EXPECT_EQ(r.value, c.value) << c.line;
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.position, c.position) << c.line;
    }
}

TEST_F(ParserTest, TextAfterANulCharacterIsNotRead)
{
    // The explicit length keeps the NUL and the text after it in the string, but evaluation reads
    // only "1+2".
    const std::string line("1+2\0garbage", 11);
    const EvalResult r = EvaluateExpression(line);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.value, 3.0);
}

TEST_F(ParserTest, ErrorMessagesComeFromTheTable)
{
    std::string text = "untouched";
    // Code 106 has no entry, so ErrorMessage returns false and leaves the text unchanged.
    EXPECT_FALSE(ErrorMessage(106, text));
    EXPECT_EQ(text, "untouched");
    const std::pair<int, const char*> messages[] = {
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
    for (const auto& [code, message] : messages) {
        EXPECT_TRUE(ErrorMessage(code, text));
        EXPECT_EQ(text, message);
    }
}

} // namespace
} // namespace quorbel
