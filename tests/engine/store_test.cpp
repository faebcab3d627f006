#include "EngineFixture.h"
#include "ListFiles.h"

#include <vector>

namespace quorbel {
namespace {

class StoreTest : public EngineTest {
protected:
    static std::vector<std::string> VariableLines()
    {
        std::vector<std::string> lines;
        for (const TVariable& v : Variables)
            lines.push_back(VariableListLine(v));
        return lines;
    }
    static std::vector<std::string> FunctionNames()
    {
        std::vector<std::string> names;
        for (const TFunctionDef& f : Functions)
            names.push_back(f.Name());
        return names;
    }
};

TEST_F(StoreTest, VariablesKeepTheOrderOfTheirFirstDefinition)
{
    for (const char* line : {"set b:=1", "set a:=2", "set c:=3", "set a:=20", "set Radius:=2"})
        EvaluateExpression(line);
    EXPECT_EQ(VariableLines(), (std::vector<std::string>{"b:=1", "a:=20", "c:=3", "radius:=2"}));

    Variables.DeleteVariable("a");
    Variables.DeleteVariable("nothing");
    EXPECT_EQ(VariableLines(), (std::vector<std::string>{"b:=1", "c:=3", "radius:=2"}));
    EvaluateExpression("set a:=4");
    EXPECT_EQ(VariableLines().back(), "a:=4");
}

TEST_F(StoreTest, DeletingTheOnlyVariableLeavesAnEmptyStoreThatStillWorks)
{
    EvaluateExpression("set x:=1");
    Variables.DeleteVariable("x");
    EXPECT_TRUE(Variables.empty());
    EXPECT_EQ(Outcome("x"), "error 107@2");
    EvaluateExpression("set y:=2");
    EXPECT_EQ(VariableLines(), (std::vector<std::string>{"y:=2"}));
}

TEST_F(StoreTest, FunctionsAreListedNewestFirstAndARedefinitionMovesToTheFront)
{
    for (const char* line : {"function a(x):=x", "function b(x):=x", "function c(x):=x"})
        ASSERT_EQ(EvaluateExpression(line).code, 108);
    EXPECT_EQ(FunctionNames(), (std::vector<std::string>{"c", "b", "a"}));
    ASSERT_EQ(EvaluateExpression("function a(y):=2*y").code, 108);
    EXPECT_EQ(FunctionNames(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(Outcome("a(3)"), "6");

    Functions.DeleteFunction("c");
    Functions.DeleteFunction("zz");
    EXPECT_EQ(FunctionNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Outcome("c(1)"), "error 107@2");
}

TEST_F(StoreTest, ParametersAreAddedOnceAndFoundByName)
{
    TParameterList parameters;
    EXPECT_TRUE(parameters.AddParameter("x"));
    EXPECT_TRUE(parameters.AddParameter("y"));
    EXPECT_FALSE(parameters.AddParameter("x"));
    EXPECT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters.FindParameter("y"), &parameters[1]);
    EXPECT_EQ(parameters.FindParameter("z"), nullptr);
}

TEST_F(StoreTest, InitEngineEmptiesTheStoresAndResetsTheAngleMode)
{
    EvaluateExpression("set x:=1");
    EvaluateExpression("function f(x):=x");
    Degrees = true;
    InitEngine();
    EXPECT_TRUE(Variables.empty());
    EXPECT_TRUE(Functions.empty());
    EXPECT_FALSE(Degrees);
    EXPECT_EQ(Outcome("1+1"), "2");
}

} // namespace
} // namespace quorbel
