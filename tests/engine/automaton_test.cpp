#include "EngineFixture.h"
#include "PatternAutomaton.h"
#include "RegExp.h"
#include "ScannerCheck.h"
#include "lexical.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quorbel {
namespace {

class PatternAutomatonTest : public testing::Test {
protected:
    void SetUp() override { FreePatterns(); }
    void TearDown() override { FreePatterns(); }

    TPatternAutomaton BuildFrom(std::initializer_list<const char*> patterns)
    {
        std::vector<const TMatcher*> matchers;
        for (const char* pattern : patterns)
            matchers.push_back(FindPattern(CompilePattern(pattern).handle));
        TPatternAutomaton automaton;
        automaton.Build(matchers);
        return automaton;
    }
};

TEST_F(PatternAutomatonTest, FindsTheLongestMatchWithTiesToTheEarlierPattern)
{
    // Row 1 is malformed: it keeps its place and matches nothing.
    const TPatternAutomaton automaton = BuildFrom({"\"ab\"", "(x", "[a-z]+", "a?b*c", " *", "(ab)+\\!"});
    struct Case {
        const char* text;
        std::size_t length;
        int row;
    };
    const Case cases[] = {
        {"ab", 2, 0},   {"abc", 3, 2}, {"bbc+", 3, 2}, {"ababx!", 5, 2}, {"abab!", 5, 5}, {"ab!", 3, 5},
        {"   q", 3, 4}, {"(x", 0, -1}, {"", 0, -1},    {"Z", 0, -1},     {"\xE4", 0, -1},
    };
    for (const Case& c : cases) {
        int row = 7;
        EXPECT_EQ(automaton.Match(c.text, row), c.length) << c.text;
        EXPECT_EQ(row, c.row) << c.text;
    }
    // The text ends at its NUL, even inside a literal.
    int row = 0;
    EXPECT_EQ(automaton.Match("a\0b", row), 1u);
    EXPECT_EQ(row, 2);
}

TEST_F(PatternAutomatonTest, ReadsPatternsAsLongestMatchWhereTheMatchersAreGreedy)
{
    // The documented limit: an ordered choice whose first branch is a prefix
    // of the second stops the matcher early, but not the automaton. The
    // token table has no such row, which the differential test below checks.
    const TCompileResult compiled = CompilePattern("[\"del\"\"delete\"]");
    TMatchResult result;
    ASSERT_EQ(MatchPattern(compiled.handle, "delete", result), 0);
    EXPECT_EQ(result.length, 3u);

    TPatternAutomaton automaton;
    automaton.Build({FindPattern(compiled.handle)});
    int row = -1;
    EXPECT_EQ(automaton.Match("delete", row), 6u);
}

class ScannerAutomatonTest : public EngineTest { };

std::vector<std::string> FilesUnder(const std::filesystem::path& folder)
{
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

TEST_F(ScannerAutomatonTest, AgreesWithTheTableOnTheFuzzSeedsAndTheBenchCorpus)
{
    std::vector<std::string> texts = FilesUnder(QUORBEL_FUZZ_SEEDS "/evaluate");
    const std::vector<std::string> lists = FilesUnder(QUORBEL_FUZZ_SEEDS "/listfiles");
    texts.insert(texts.end(), lists.begin(), lists.end());
    std::ifstream corpus(QUORBEL_BENCH_CORPUS_FILE);
    texts.emplace_back(std::istreambuf_iterator<char>(corpus), std::istreambuf_iterator<char>());
    ASSERT_GT(texts.size(), 20u);
    for (const std::string& text : texts) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            EXPECT_TRUE(ScannersAgree(line)) << line;
            // The parser scans the line lower-cased and with its end marker.
            std::string parsed = line;
            for (char& c : parsed)
                c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            EXPECT_TRUE(ScannersAgree(parsed + "@")) << parsed;
        }
    }
}

TEST_F(ScannerAutomatonTest, AgreesWithTheTableOnEveryShortText)
{
    // Every character the rows name, one of each class they do not, and the
    // ones where rows compete: all texts of up to four of them.
    const std::string alphabet = "()+-*/;^:=@ .,e0x_adlst\xE4#";
    std::vector<std::string> texts {""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            for (char c : alphabet)
                longer.push_back(text + c);
        for (const std::string& text : longer)
            ASSERT_TRUE(ScannersAgree(text)) << '"' << text << '"';
        texts = std::move(longer);
    }
    for (const char* text : {"delete", "deletes", "function", "functio", "arcsin", "arccos", "arctan", "arcta", "sqrt",
                             "exp", "ln", "log", "cos", "tan", "pi", "1e+5", "1.5e-", "9e999", "set"})
        EXPECT_TRUE(ScannersAgree(text)) << text;
}

} // namespace
} // namespace quorbel
