/*
 * Tests that EvaluateExpression keeps to its nesting limit and copes with very long lines, and
 * runs the deep cases through RunWithStack so that they execute on threads with small stacks.
 * Nesting exactly at MaxNestingDepth must evaluate, and anything deeper must be refused with code
 * 200 and a position at or past the limit. A refused set or function line must leave the stores
 * unchanged. Long flat chains of operators must evaluate, print and be released, and error
 * positions past 65535 are reported modulo 65536.
 */
#include "EngineFixture.h"
#include "Parser.h"

#include <pthread.h>

#include <functional>
#include <string>

namespace quorbel {
namespace {

// Runs the work on a thread with a small stack, as a sanitizer build with its
// larger frames would feel the default one.
void RunWithStack(std::size_t stackBytes, const std::function<void()>& work)
{
    // An ASSERT_* failure here returns from RunWithStack before any thread is started, so the work
    // never runs.
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackBytes), 0);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // pthread_create expects; it casts the void* back to the std::function whose address is passed
    // below.
    auto body = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    // pthread_create takes a non-const void*, which is why const is cast away; body only calls the
    // function through a const pointer.
    ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)), 0);
    // Joining before returning keeps work, and everything the callers capture by reference, alive
    // until the thread has finished.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    // Reserving the final size avoids repeated reallocation for million-piece strings; times of
    // zero yields an empty string.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

class DepthTest : public EngineTest { };

TEST_F(DepthTest, NestingUpToTheLimitEvaluatesEvenOnASmallStack)
{
    constexpr std::size_t Levels = MaxNestingDepth;
    // Each f call adds one, so 0 wrapped Levels/3 times evaluates to Levels/3.
    EvaluateExpression("function f(x):=x+1");
    struct Case {
        std::string line;
        std::string outcome;
    };
    // The signs alternate with each minus, so an even count keeps 7 and an odd count gives -7; for
    // example three minuses give -7. The same holds for the -( case with Levels/2 levels around 1.
    const Case cases[] = {
        {Repeat("(", Levels) + "7" + Repeat(")", Levels), "7"},
        {Repeat("-", Levels) + "7", Levels % 2 == 0 ? "7" : "-7"},
        {Repeat("+", Levels) + "7", "7"},
        {Repeat("sqrt ", Levels) + "1", "1"},
        {Repeat("f(", Levels / 3) + "0" + Repeat(")", Levels / 3), std::to_string(Levels / 3)},
        {Repeat("-(", Levels / 2) + "1" + Repeat(")", Levels / 2), Levels / 2 % 2 == 0 ? "1" : "-1"},
    };
    RunWithStack(1 << 20, [&] {
        for (const Case& c : cases)
            EXPECT_EQ(Outcome(c.line), c.outcome) << c.line.substr(0, 20);
    });
}

TEST_F(DepthTest, DeeperNestingIsRefusedWithAnInternalError)
{
    EvaluateExpression("function f(x):=x");
    // Every line goes past the limit: million-character runs of parentheses, unary operators or
    // prefix calls, a run just one past the limit, and deep runs inside set and function
    // definitions.
    const std::string tooDeep[] = {
        Repeat("(", 1000000),
        Repeat("(", MaxNestingDepth + 1) + "1" + Repeat(")", MaxNestingDepth + 1),
        Repeat("-", 1000000) + "1",
        Repeat("sin ", 1000000) + "1",
        Repeat("f ", 1000000) + "1",
        "set x:=" + Repeat("(", 1000000),
        "function g(x):=" + Repeat("(", 1000000),
    };
    RunWithStack(1 << 20, [&] {
        for (const std::string& line : tooDeep) {
            const EvalResult r = EvaluateExpression(line);
            // Code 200 is the internal error, and its position must be at least MaxNestingDepth.
            EXPECT_EQ(r.code, 200) << line.substr(0, 20);
            EXPECT_GT(r.position, MaxNestingDepth - 1) << line.substr(0, 20);
        }
    });
    // None of the refused lines took effect: no variable was set, no function g was added, and the
    // identity f still works.
    EXPECT_TRUE(Variables.empty());
    EXPECT_EQ(Functions.size(), 1u);
    EXPECT_EQ(Outcome("f(2)"), "2");
}

TEST_F(DepthTest, AThreadShortOfStackGetsAnErrorInsteadOfACrash)
{
    const std::string nested = Repeat("(", MaxNestingDepth) + "1" + Repeat(")", MaxNestingDepth);
    const std::string tooDeep = Repeat("(", MaxNestingDepth + 1) + "1" + Repeat(")", MaxNestingDepth + 1);
    // Stacks smaller than the guard's usual margin, and one just above it.
    for (const std::size_t kib : {64, 128, 148, 160}) {
        RunWithStack(kib * 1024, [&] {
            // Depending on the stack size, an unclosed run at the limit may end in the
            // factor-expected code or in the internal error; either one is accepted.
            const int unclosed = EvaluateExpression(Repeat("(", MaxNestingDepth)).code;
            EXPECT_TRUE(unclosed == ErrFactorExpected || unclosed == ErrInternal) << kib << " KiB: " << unclosed;
            // One level past the limit is refused with 200 on every stack size tried.
            EXPECT_EQ(EvaluateExpression(tooDeep).code, 200) << kib << " KiB";
            const std::string outcome = Outcome(nested);
            EXPECT_TRUE(outcome == "1" || outcome.starts_with("error 200@")) << kib << " KiB: " << outcome;
            // After any of these outcomes the same thread still evaluates an ordinary line.
            EXPECT_EQ(Outcome("(1+2)*3"), "9") << kib << " KiB";
        });
    }
    EXPECT_EQ(Outcome(nested), "1"); // the main thread has the stack for it
}

TEST_F(DepthTest, LongChainsEvaluatePrintAndReleaseWithoutRecursion)
{
    RunWithStack(1 << 20, [&] {
        EXPECT_EQ(Outcome("1" + Repeat("+1", 199999)), "200000");
        // ^ groups from the left, so repeated ^1 leaves 2, while repeated ^2 squares 2 again and
        // again until it overflows.
        EXPECT_EQ(Outcome("2" + Repeat("^1", 200000)), "2");
        EXPECT_EQ(Outcome("1" + Repeat("*1", 200000) + "/0"), "error 2@0");
        EXPECT_EQ(Outcome("2" + Repeat("^2", 200000)), "error: Floating point overflow");

        // The body is x followed by 200000 "-x" terms, so f(1) is 1 - 200000 = -199999.
        ASSERT_EQ(EvaluateExpression("function f(x):=x" + Repeat("-x", 200000)).code, 108);
        const std::string printed = Functions.FindFunction("f")->Print();
        // Printing adds exactly two characters per "-x" term to "f(x):=x", with no spaces.
        EXPECT_EQ(printed.size(), std::string("f(x):=x").size() + 2 * 200000);
        EXPECT_EQ(Outcome("f(1)"), "-199999");
        EXPECT_EQ(EvaluateExpression("function f(x):=x").code, 108); // releases the long body
    });
}

TEST_F(DepthTest, LinesOfSeveralMegabytesAreHandled)
{
    // This test runs on the calling thread's default stack.
    EXPECT_EQ(Outcome("1" + Repeat("+1", 2000000)), "2000001");
    // The first '#' is at index 0, so the error is reported there; the position does not depend on
    // the length of the line.
    EXPECT_EQ(Outcome(std::string(5000000, '#')), "error 102@0");
    EXPECT_EQ(Outcome(Repeat("1 ", 2500000)), "error 103@3");
    EXPECT_EQ(Outcome(std::string(5000000, '9')), "error: Floating point overflow");
    // 0. followed by five million nines is shown as 1 once it is rounded for display.
    EXPECT_EQ(Outcome("0." + std::string(5000000, '9')), "1");
}

TEST_F(DepthTest, PositionsBeyond65535AreCutTo16Bits)
{
    // The '#' is at index 70000, which is reported as 70000 - 65536 = 4464.
    const EvalResult r = EvaluateExpression(std::string(70000, ' ') + "#");
    EXPECT_EQ(r.code, 102);
    EXPECT_EQ(r.position, 70000 - 65536);
}

} // namespace
} // namespace quorbel
