#include "EngineFixture.h"
#include "ListFiles.h"

namespace quorbel {
namespace {

class PrintingTest : public EngineTest {
protected:
    // Defines p(x;y;z) with the given body and returns its printed body.
    static std::string PrintedBody(const std::string& body)
    {
        const EvalResult r = EvaluateExpression("function p(x;y;z):=" + body);
        if (r.code != 108)
            return "definition failed with " + std::to_string(r.code);
        const std::string text = Functions.FindFunction("p")->Print();
        return text.substr(text.find(":=") + 2);
    }
};

TEST_F(PrintingTest, BodiesPrintWithTheParenthesesTheyNeed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(x+y)*z", "(x+y)*z"},
        {"x-(y-z)", "x-(y-z)"},
        {"x-(y+z)", "x-(y+z)"},
        {"(x-y)-z", "x-y-z"},
        {"x/(y*z)", "x/(y*z)"},
        {"(x/y)/z", "x/y/z"},
        {"x^(y^z)", "x^(y^z)"},
        {"(x^y)^z", "x^y^z"},
        {"-(x^2)", "-(x^2)"},
        {"-x^2", "-x^2"},
        {"x*-y", "x*-y"},
        {"x^-y", "x^(-y)"},
        {"(x*y)*z", "x*y*z"},
        {"x+y*z", "x+y*z"},
        {"(-x)^2", "-x^2"},
        {"-(x+y)", "-(x+y)"},
        {"--x", "-(-x)"},
        {"(x*y)^z", "(x*y)^z"},
        {"sin x+cos(y)*tan z", "Sin(x)+Cos(y)*Tan(z)"},
        {"sqrt arcsin arccos arctan x", "Sqrt(arcSin(arcCos(arcTan(x))))"},
        {"exp ln log x", "Exp(Ln(Log(x)))"},
        {"pi*x", "Pi*x"},
        {"-5^2", "-5^2"},
        {"x*2.50", "x*2.5"},
        {"x+1e20", "x+1E20"},
        {"x*0.1234567890123456789", "x*0.12345678901235"},
        {"x*0,5", "x*0.5"},
    };
    for (const auto& [body, printed] : cases)
        EXPECT_EQ(PrintedBody(body), printed) << body;
}

TEST_F(PrintingTest, PrintedDefinitionsReadBackToTheSameFunction)
{
    const char* bodies[] = {"(x+y)*z", "x-(y-z)", "x^-y", "-(x^2)", "-x^2", "x/(y*z)", "sin x^2*y", "x*-y/-z"};
    for (const char* body : bodies) {
        ASSERT_EQ(EvaluateExpression(std::string("function p(x;y;z):=") + body).code, 108);
        const std::string printed = FunctionListLine(*Functions.FindFunction("p"));
        const double before = EvaluateExpression("p(1.5;-2;3)").value;
        ASSERT_EQ(EvaluateExpression("function " + printed).code, 108) << printed;
        EXPECT_EQ(FunctionListLine(*Functions.FindFunction("p")), printed);
        EXPECT_EQ(EvaluateExpression("p(1.5;-2;3)").value, before) << body;
    }
}

TEST_F(PrintingTest, DefinitionsPrintNameParametersAndBody)
{
    ASSERT_EQ(EvaluateExpression("function F(X;Y):=X*Y-Y").code, 108);
    EXPECT_EQ(FunctionListLine(*Functions.FindFunction("f")), "f(x;y):=x*y-y");
    ASSERT_EQ(EvaluateExpression("function LongFunctionName(LongParameterName):=LongParameterName").code, 108);
    EXPECT_EQ(FunctionListLine(*Functions.FindFunction("longfuncti")), "longfuncti(longparame):=longparame");
}

} // namespace
} // namespace quorbel
