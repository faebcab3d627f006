/*
 * Checks evaluation results through Outcome, which yields either a formatted number, "error
 * code@position" or a floating-point fault message. The cases cover the rules for powers, domain
 * errors and which error wins when several occur, the degree mode, and results rounded from
 * extended precision.
 */
#include "EngineFixture.h"

#include <cmath>

namespace quorbel {
namespace {

class EvaluationTest : public EngineTest { };

// The expected outcome is a std::string so that it can also be computed with Outcome itself, as in
// the subnormal case below.
struct Case {
    const char* line;
    std::string outcome;
};

TEST_F(EvaluationTest, PowersFollowTheirThreeRules)
{
    // Error 5 is the invalid-power code: a negative base with a non-integer or negative exponent,
    // and zero raised to a zero or fractional power. Results that are too large surface as a fault
    // message rather than a code, and results that underflow, such as 10^-400, give 0.
    const Case cases[] = {
        {"2^3", "8"},
        {"(-2)^3", "-8"},
        {"(-2)^2", "4"},
        {"(-8)^(1/3)", "error 5@0"},
        {"0^2", "0"},
        {"0^0", "error 5@0"},
        {"0^0.5", "error 5@0"},
        {"0^(-1)", "error 5@0"},
        {"2^10", "1024"},
        {"2^0.5", "1.4142135623731"},
        {"(-2)^(-1)", "error 5@0"},
        {"(-1)^1e300", "1"},
        {"(-3)^5", "-243"},
        {"10^-400", "0"},
        {"0.5^2000", "0"},
        {"0^3", "error: Floating point division by zero"},
        {"0^1", "error: Floating point division by zero"},
        {"10^400", "error: Floating point overflow"},
        {"2^1024", "error: Floating point overflow"},
        {"(-10)^401", "error: Floating point overflow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(c.line), c.outcome) << c.line;
}

TEST_F(EvaluationTest, DomainErrorsAndTheFirstErrorStands)
{
    // The first error raised in evaluation order stands: in (1/0)+ln(-1) the division reports 2,
    // while in the reverse order the logarithm reports 3. For huge arguments, sine and cosine give
    // 0 but tangent reports error 2.
    const Case cases[] = {
        {"1/0", "error 2@0"},
        {"(1/0)+ln(-1)", "error 2@0"},
        {"ln(-1)+1/0", "error 3@0"},
        {"ln(0)", "error 3@0"},
        {"log(0)", "error 3@0"},
        {"sqrt(-0.0001)", "error 4@0"},
        {"sqrt(0)", "0"},
        {"arcsin(1.0000001)", "error 6@0"},
        {"arccos(-1.5)", "error 6@0"},
        {"arcsin(1)", "1.5707963267949"},
        {"arccos(-1)", "3.1415926535898"},
        {"tan(1e20)", "error 2@0"},
        {"sin(1e20)", "0"},
        {"cos(1e20)", "0"},
        {"sin(9.3e18)", "0"},
        {"log(1000)", "3"},
        {"ln(exp(2))", "2"},
        {"exp(1000)", "error: Floating point overflow"},
        {"exp(-1000)", "0"},
        {"1e308*10", "error: Floating point overflow"},
        {"1e-308/1e10", Outcome("1e-318")},
        {"(1/0)*1e400", "error: Floating point overflow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(c.line), c.outcome) << c.line;
}

TEST_F(EvaluationTest, AnglesInDegrees)
{
    // Degrees is a global mode flag that the trigonometric functions read when they evaluate.
    Degrees = true;
    const Case cases[] = {
        {"sin(30)", "0.5"},  {"cos(60)", "0.5"},  {"arcsin(1)", "90"},
        {"arccos(0)", "90"}, {"arctan(1)", "45"}, {"tan(45)", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(c.line), c.outcome) << c.line;

    // tan(90) in degrees is not an error; it gives a value above 1e15.
    const EvalResult tan90 = EvaluateExpression("tan(90)");
    EXPECT_EQ(tan90.code, 0);
    EXPECT_GT(tan90.value, 1e15);
    // The value of a call depends on the mode at the time of the call.
    EvaluateExpression("function s(x):=sin(x)");
    EXPECT_EQ(Outcome("s(90)"), "1");
    Degrees = false;
    // s(90) is evaluated again in radian mode and compared with the C library sine formatted the
    // same way.
    EXPECT_EQ(Outcome("s(90)"), FormatResult(std::sin(90.0)));
}

TEST_F(EvaluationTest, ResultsAreRoundedFromExtendedPrecision)
{
    // The sum equals the double 0.30000000000000004, so the stored value is the double result, not
    // the rounded display text.
    EXPECT_EQ(EvaluateExpression("0.1+0.2").value, 0.30000000000000004);
    EXPECT_DOUBLE_EQ(EvaluateExpression("2/sqrt(4+3.6^2)").value, 2 / std::sqrt(4 + 3.6 * 3.6));
    EXPECT_NE(Outcome("sin(9.2e18)"), "0"); // below 2^63 the sine is computed
    EXPECT_EQ(EvaluateExpression("pi").value, 3.141592653589793);
    EXPECT_EQ(Outcome("2/sqrt(4+3.6^2)"), "0.48564293117863");
}

} // namespace
} // namespace quorbel
