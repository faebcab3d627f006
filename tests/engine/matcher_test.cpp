/*
 * Checks the pattern matcher. CompilePattern returns a handle together with an error word, and
 * MatchPattern anchors the pattern at the start of the text and returns 0 with the matched length,
 * or -1. FreePatterns runs before and after each test, so handle numbering starts again at 1.
 */
#include "RegExp.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

struct MatchCase {
    const char* pattern;
    const char* text;
    int status;
    std::size_t length;
};

class MatcherTest : public testing::Test {
protected:
    void SetUp() override { FreePatterns(); }
    void TearDown() override { FreePatterns(); }
};

TEST_F(MatcherTest, MatchesPrefixesAnchoredGreedyWithoutBacktracking)
{
    // Repetition is greedy and gives nothing back: "a*a" fails on "aaa" because a* takes every a.
    // An optional group either matches whole or not at all, so "1e" matches only the 1. A
    // bracketed choice tries its branches in order, literals are case-sensitive, and a-c is a
    // range even outside brackets.
    const MatchCase cases[] = {
        {"[0-9]*[\\.\\,]?[0-9]*(e[\\+\\-]?[0-9]+)?", "12.5e-3x", 0, 7},
        {"[0-9]*[\\.\\,]?[0-9]*(e[\\+\\-]?[0-9]+)?", "e5", 0, 2},
        {"[0-9]*[\\.\\,]?[0-9]*(e[\\+\\-]?[0-9]+)?", "1e", 0, 1},
        {"[\"delete\"\"del\"]", "deletex", 0, 6},
        {"[\"delete\"\"del\"]", "del", 0, 3},
        {"[\"delete\"\"del\"]", "de", -1, 0},
        {"\"pi\"", "PI", -1, 0},
        {" *", "x", 0, 0},
        {" *", "   x", 0, 3},
        {"[a-z][a-z0-9\\_]*", "x_1+", 0, 3},
        {"a*a", "aaa", -1, 0},
        {"a+", "aab", 0, 2},
        {"a+", "b", -1, 0},
        {"a?b", "b", 0, 1},
        {".", "#", 0, 1},
        {"\\-", "-", 0, 1},
        {"a-c", "b", 0, 1},
        {"a-c", "d", -1, 0},
        {"(ab)+", "ababa", 0, 4},
        {"[a\"xy\"]", "xy", 0, 2},
    };
    for (const MatchCase& c : cases) {
        const TCompileResult compiled = CompilePattern(c.pattern);
        ASSERT_EQ(compiled.error, 0u) << c.pattern;
        TMatchResult result;
        EXPECT_EQ(MatchPattern(compiled.handle, c.text, result), c.status) << c.pattern << " on " << c.text;
        EXPECT_EQ(result.length, c.length) << c.pattern << " on " << c.text;
        EXPECT_EQ(result.error, 0) << c.pattern;
    }
}

TEST_F(MatcherTest, EmptyTextAndUnknownHandleNeverMatch)
{
    const TCompileResult star = CompilePattern(" *");
    TMatchResult result;
    // The empty text fails even for " *", which matches an empty prefix of a non-empty text.
    // Unknown handle 999 fails as well.
    EXPECT_EQ(MatchPattern(star.handle, "", result), -1);
    EXPECT_EQ(result.length, 0u);
    EXPECT_EQ(MatchPattern(999, "abc", result), -1);
}

TEST_F(MatcherTest, MalformedPatternUsesUpItsHandleAndReportsWhere)
{
    struct ErrorCase {
        const char* pattern;
        std::uint32_t error;
    };
    // The error word is the failing code times 256 plus the expected character, or 255 when no
    // character applies. Each failed compile still consumes the next handle.
    const ErrorCase cases[] = {
        {"(ab", 2 * 256 + ')'},   // group never closed; plain characters are not counted
        {"\"abc", 5 * 256 + '"'}, // literal never closed
        {"[ab", 2 * 256 + ']'},   // choice never closed
        {"a-", 2 * 256 + 255},    // range without upper end
        {"\\", 2 * 256 + 255},    // escape at the end
        {"", 1 * 256 + 255},      // nothing at all
    };
    std::uint16_t expected = 0;
    for (const ErrorCase& c : cases) {
        const TCompileResult bad = CompilePattern(c.pattern);
        EXPECT_EQ(bad.handle, ++expected);
        EXPECT_EQ(bad.error, c.error) << c.pattern;
        TMatchResult result;
        EXPECT_EQ(MatchPattern(bad.handle, "abc", result), -1) << c.pattern;
    }
    const TCompileResult good = CompilePattern("a");
    EXPECT_EQ(good.handle, expected + 1);
    EXPECT_EQ(good.error, 0u);
}

TEST_F(MatcherTest, RepetitionOfAnEmptyMatchEnds)
{
    // The empty literal repeated would match nothing forever, so the repetition has to stop and
    // let x match.
    const TCompileResult compiled = CompilePattern("(\"\")*x");
    ASSERT_EQ(compiled.error, 0u);
    TMatchResult result;
    EXPECT_EQ(MatchPattern(compiled.handle, "x", result), 0);
    EXPECT_EQ(result.length, 1u);
}

} // namespace
} // namespace quorbel
