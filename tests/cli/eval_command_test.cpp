// Runs the built quorbel-eval as a script would.

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace quorbel {
namespace {

struct EvalRun {
    int status;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

class EvalCommandTest : public testing::Test {
protected:
    EvalRun Eval(const std::vector<std::string>& args, const std::string& input = "")
    {
        WriteFile("stdin.txt", input);
        std::string command = Quoted(QUORBEL_EVAL);
        for (const std::string& arg : args)
            command += " " + Quoted(arg);
        command += " < stdin.txt > stdout.txt 2> stderr.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile("stdout.txt"), ReadFile("stderr.txt")};
    }

    TempWorkingDirectory directory_;
};

TEST_F(EvalCommandTest, PrintsTheValueOfEachLine)
{
    const EvalRun run = Eval({}, "2/sqrt(4+3.6^2)\n");
    EXPECT_EQ(run.out, "0.48564293117863\n");
    EXPECT_EQ(run.status, 0);
}

TEST_F(EvalCommandTest, PrintsWhatTheHistoryWouldShowAndGoesOnAfterFaults)
{
    const EvalRun run = Eval({}, "set x:=2\r\nfunction f(y):=y^2\nf(x)\n1/0\n10^400\n0^3\nx+1\n");
    EXPECT_EQ(run.out,
              "2\ndefinition ok.\n4\nerror: division by zero.\n"
              "error: Floating point overflow\nerror: Floating point division by zero\n3\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(EvalCommandTest, OptionsShapeTheOutput)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
    };
    const Case cases[] = {
        {{"--echo"}, "1+2\n(1\n", "1+2\n3\n(1\nerror: ) expected.\n", 1},
        {{"--raw"},
         "1+2\n2+\nfunction f(x):=x\n1e400\n",
         "0 0 3\n102 3 -1\n108 0 -1\nFAULT Floating point overflow\n",
         1},
        {{"--degrees"}, "sin(30)\n", "0.5\n", 0},
        {{"-e", "1+1", "-e", "set a:=3", "-e", "a*a"}, "99\n", "2\n3\n9\n", 0},
        {{"-e", ""}, "", "error: (,number or function expected.\n", 1},
    };
    for (const Case& c : cases) {
        const EvalRun run = Eval(c.args, c.input);
        EXPECT_EQ(run.out, c.out) << c.args[0];
        EXPECT_EQ(run.status, c.status) << c.args[0];
    }
}

TEST_F(EvalCommandTest, BadOptionsExitWithStatus2)
{
    for (const auto& args : {std::vector<std::string> {"--bogus"}, std::vector<std::string> {"-e"}}) {
        const EvalRun run = Eval(args, "1\n");
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("quorbel-eval --help"), std::string::npos);
    }
    const EvalRun help = Eval({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--no-lists"), std::string::npos);
    const EvalRun version = Eval({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("1v25e"), std::string::npos);
}

TEST_F(EvalCommandTest, ReadsAndSavesTheListFilesOfTheWorkingDirectory)
{
    WriteFile("function.lst", "function sq(x):=x*x\r\n");
    WriteFile("variable.lst", "set r:=sq(3)\r\nnot a definition\r\n");
    EXPECT_EQ(Eval({}, "r\n").out, "9\n");
    EXPECT_EQ(Eval({"--no-lists"}, "r\n").out, "error: undefined variable.\n");

    const EvalRun save = Eval({"--save"}, "set Radius:=1/3\nfunction g(a;b):=a-(b-a)\n");
    EXPECT_EQ(save.status, 0);
    EXPECT_EQ(ReadFile("variable.lst"), "set r:=9\r\nset radius:=0.33333333333333\r\n");
    EXPECT_EQ(ReadFile("function.lst"), "function g(a;b):=a-(b-a)\r\nfunction sq(x):=x*x\r\n");
    // Without --save nothing is written.
    Eval({}, "set other:=1\n");
    EXPECT_EQ(ReadFile("variable.lst"), "set r:=9\r\nset radius:=0.33333333333333\r\n");

    // A save that fails says why and fails the run.
    std::filesystem::remove("function.lst");
    std::filesystem::create_directory("function.lst");
    const EvalRun failed = Eval({"--save"}, "1\n");
    EXPECT_EQ(failed.status, 1);
    const std::string said = "quorbel-eval: cannot write function.lst: ";
    EXPECT_EQ(failed.err.substr(0, said.size()), said);
    EXPECT_GT(failed.err.size(), said.size() + 1);
}

} // namespace
} // namespace quorbel
