#include "EngineFixture.h"
#include "lexical.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <string>

namespace quorbel {
namespace {

class ScannerTest : public EngineTest { };

struct TokenCase {
    const char* text;
    bool found;
    TTokenKind kind;
    std::size_t length;
    const char* tokenText;
    double value; // checked for number tokens only
};

TEST_F(ScannerTest, LongestMatchWithTiesToTheEarlierRow)
{
    const TokenCase cases[] = {
        {"2,5", true, tkNumber, 3, "2,5", 2.5},
        {"1.2.3", true, tkNumber, 3, "1.2", 1.2},
        {".3", true, tkNumber, 2, ".3", 0.3},
        {"            7", true, tkNumber, 13, "7", 7},
        {"sinx", true, tkIdent, 4, "sinx", 0},
        {"sin x", true, tkSin, 3, "sin", 0},
        {" x", true, tkIdent, 2, "x", 0},
        {"arcsin(", true, tkArcSin, 6, "arcsin", 0},
        {"arcsine", true, tkIdent, 7, "arcsine", 0},
        {"1e", true, tkNumber, 1, "1", 1},
        {"1e3", true, tkNumber, 3, "1e3", 1000},
        {"2.e3", true, tkNumber, 4, "2.e3", 2000},
        {".", true, tkNumber, 1, ".", 0},
        {"e5", true, tkIdent, 2, "e5", 0},
        {"e+5", true, tkNumber, 3, "e+5", 0},
        {"e-5", true, tkNumber, 3, "e-5", 0},
        {":=", true, tkAssign, 2, ":=", 0},
        {"pi", true, tkPi, 2, "pi", 0},
        {"pi2", true, tkIdent, 3, "pi2", 0},
        {"delta", true, tkIdent, 5, "delta", 0},
        {"del", true, tkDelete, 3, "del", 0},
        {"delete", true, tkDelete, 6, "delete", 0},
        {"settle", true, tkIdent, 6, "settle", 0},
        {"set", true, tkSet, 3, "set", 0},
        {"function", true, tkFunction, 8, "function", 0},
        {"log", true, tkLog, 3, "log", 0},
        {"@", true, tkEnd, 1, "@", 0},
        {"x_1+", true, tkIdent, 3, "x_1", 0},
        {":", false, tkUnknown, 0, "", 0},
        {"#", false, tkUnknown, 0, "", 0},
        {"\t1", false, tkUnknown, 0, "", 0},
        {"X", false, tkUnknown, 0, "", 0},
        {"", false, tkUnknown, 0, "", 0},
        {"   ", false, tkUnknown, 3, "", 0},
        {"\xE4", false, tkUnknown, 0, "", 0},
    };
    for (const TokenCase& c : cases) {
        TToken token;
        EXPECT_EQ(ScanToken(c.text, token), c.found) << '"' << c.text << '"';
        EXPECT_EQ(token.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(token.length, c.length) << '"' << c.text << '"';
        EXPECT_EQ(token.tokenText, c.tokenText) << '"' << c.text << '"';
        if (c.kind == tkNumber) {
            EXPECT_EQ(token.value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST_F(ScannerTest, NumbersConvertToTheNearestDouble)
{
    struct NumberCase {
        const char* text;
        double value;
    };
    const NumberCase cases[] = {
        {"0.1", 0.1},
        {"0,1", 0.1},
        {"299792458", 299792458.0},
        {"6.62606876e-34", 6.62606876e-34},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0.0},
        {"0e999999999999999999999", 0.0},
        {"9007199254740993", 9007199254740992.0}, // a tie rounds to even
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000001e30", 1.0},
        {"1e-99999999999999999999", 0.0},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ConvertNumber(c.text), c.value) << c.text;
}

TEST_F(ScannerTest, ShortNumbersConvertExactlyAsLongOnesDo)
{
    // Short numbers take a quicker road; it must land on the same double as
    // the general conversion for every digit string, point and exponent.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 50000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 2)
            text.insert(random() % (text.size() + 1), random() % 2 ? "." : ",");
        if (random() % 2)
            text += "e" + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 30);
        std::string reference = text;
        std::replace(reference.begin(), reference.end(), ',', '.');
        double expected = 0;
        std::from_chars(reference.data(), reference.data() + reference.size(), expected);
        ASSERT_EQ(ConvertNumber(text), expected) << text;
    }
}

TEST_F(ScannerTest, NumbersBeyondTheDoubleRangeFault)
{
    for (const char* text : {"1e400", "1.8e308", "1e99999999999999999999", "100000e304"}) {
        try {
            ConvertNumber(text);
            ADD_FAILURE() << text << " converted";
        } catch (const FloatingPointFault& fault) {
            EXPECT_STREQ(fault.what(), "Floating point overflow") << text;
        }
    }
}

TEST_F(ScannerTest, TokensLongerThan65535CharactersKeepTheirTrueLength)
{
    const std::string number = "0." + std::string(70000, '1');
    TToken token;
    ASSERT_TRUE(ScanToken(number.c_str(), token));
    EXPECT_EQ(token.kind, tkNumber);
    EXPECT_EQ(token.length, 70002u);
    EXPECT_NEAR(token.value, 1.0 / 9, 1e-16);

    const std::string blanksThenName = std::string(70000, ' ') + "x";
    ASSERT_TRUE(ScanToken(blanksThenName.c_str(), token));
    EXPECT_EQ(token.kind, tkIdent);
    EXPECT_EQ(token.length, 70001u);
    EXPECT_EQ(token.tokenText, "x");

    const std::string name(70000, 'a');
    ASSERT_TRUE(ScanToken(name.c_str(), token));
    EXPECT_EQ(token.length, 70000u);
}

} // namespace
} // namespace quorbel
