#include "EngineFixture.h"
#include "ListFiles.h"

#include <algorithm>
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
    EXPECT_EQ(VariableLines(), (std::vector<std::string> {"b:=1", "a:=20", "c:=3", "radius:=2"}));

    Variables.DeleteVariable("a");
    Variables.DeleteVariable("nothing");
    EXPECT_EQ(VariableLines(), (std::vector<std::string> {"b:=1", "c:=3", "radius:=2"}));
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
    EXPECT_EQ(VariableLines(), (std::vector<std::string> {"y:=2"}));
}

TEST_F(StoreTest, FunctionsAreListedNewestFirstAndARedefinitionMovesToTheFront)
{
    for (const char* line : {"function a(x):=x", "function b(x):=x", "function c(x):=x"})
        ASSERT_EQ(EvaluateExpression(line).code, 108);
    EXPECT_EQ(FunctionNames(), (std::vector<std::string> {"c", "b", "a"}));
    ASSERT_EQ(EvaluateExpression("function a(y):=2*y").code, 108);
    EXPECT_EQ(FunctionNames(), (std::vector<std::string> {"a", "c", "b"}));
    EXPECT_EQ(Outcome("a(3)"), "6");

    Functions.DeleteFunction("c");
    Functions.DeleteFunction("zz");
    EXPECT_EQ(FunctionNames(), (std::vector<std::string> {"a", "b"}));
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

TEST_F(StoreTest, StoresHandOverTheNamesTheyChangedSinceTheLastLook)
{
    std::vector<std::string> names;
    auto taken = [&names](auto& store) {
        const bool partial = store.TakeChanges(names);
        std::sort(names.begin(), names.end());
        return partial;
    };
    // Nobody has looked yet: read everything.
    EvaluateExpression("set a:=1");
    EXPECT_FALSE(taken(Variables));
    EXPECT_FALSE(taken(Functions));

    for (const char* line : {"set b:=2", "set a:=3", "set a:=4", "1+2", "set c:=x", "function f(x):=x",
                             "function f(y):=y", "function g(x):=1", "function :=1"})
        EvaluateExpression(line);
    Variables.DeleteVariable("b");
    Variables.DeleteVariable("nothing");
    Functions.DeleteFunction("g");
    EXPECT_TRUE(taken(Variables));
    EXPECT_EQ(names, (std::vector<std::string> {"a", "b"}));
    EXPECT_TRUE(taken(Functions));
    EXPECT_EQ(names, (std::vector<std::string> {"f", "g"}));
    EXPECT_TRUE(taken(Variables));
    EXPECT_EQ(names, std::vector<std::string>());

    // Emptied, or too many changes at once: read everything again.
    Variables.Clear();
    EXPECT_FALSE(taken(Variables));
    for (int i = 0; i < 2000; ++i)
        Variables.AddVariable("v" + std::to_string(i));
    EXPECT_FALSE(taken(Variables));
    EXPECT_EQ(names, std::vector<std::string>());
}

TEST_F(StoreTest, AFunctionsNodesTakeMemoryInProportionToItsBody)
{
    // A short body must not cost a large block, and a long one grows by
    // blocks no larger than its own nodes need, doubled at most.
    EvaluateExpression("function f(x;y):=x*y+x/y-2.5*sin(x)");
    EXPECT_LE(Functions.FindFunction("f")->Arena().BytesReserved(), 320u);

    std::string body = "x";
    for (int i = 0; i < 2000; ++i)
        body += "+x*2";
    ASSERT_EQ(EvaluateExpression("function g(x):=" + body).code, 108);
    const std::size_t nodeBytes = 4000 * sizeof(TAddNode) + 2000 * sizeof(TNumberNode);
    EXPECT_GE(Functions.FindFunction("g")->Arena().BytesReserved(), nodeBytes);
    EXPECT_LE(Functions.FindFunction("g")->Arena().BytesReserved(), 2 * nodeBytes + 1024);
    EXPECT_EQ(Outcome("g(1)"), "4001");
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
