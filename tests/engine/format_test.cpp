/*
 * Checks the two number formatters. FormatResult writes fourteen significant digits, switching to
 * E notation below 1E-4 and from 1E14 upward, and spells out INF, -INF and NAN. FormatGeneral
 * rounds a long double to a given number of digits, with halves going away from zero.
 */
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorbel {
namespace {

TEST(FormatTest, ResultFormatWritesFourteenSignificantDigits)
{
    // Rounding can carry into a new digit and change the form: 99999999999999.5 rounds to 1E14.
    // 0.0001 stays in fixed form while 0.00001 becomes 1E-5, and -0.0 prints as 0.
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3, "0.33333333333333"},
        {std::sqrt(2.0), "1.4142135623731"},
        {0.00001, "1E-5"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {123456789012346.0, "1.2345678901235E14"},
        {99999999999999.0, "99999999999999"},
        {99999999999999.5, "1E14"},
        {6.02214199e23, "6.02214199E23"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {12345678901234.5, "12345678901235"},
        {-12345678901234.5, "-12345678901235"},
        {0.5, "0.5"},
        {1e-300, "1E-300"},
        {-1.5e-7, "-1.5E-7"},
        {1.7976931348623157e308, "1.7976931348623E308"},
        {4.9406564584124654e-324, "4.9406564584125E-324"},
        {2.5e-5, "2.5E-5"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatResult(value), text) << value;
}

TEST(FormatTest, GeneralFormatRoundsHalvesAwayFromZeroOnTheExactValue)
{
    struct Case {
        long double value;
        int digits;
        const char* text;
    };
    // The long double literals are exact halves, so they round away from zero; 1234.5 to three
    // digits becomes 1.23E3 because its four integer digits do not fit.
    const Case cases[] = {
        {0.125L, 2, "0.13"},  {-0.125L, 2, "-0.13"},        {2.5L, 1, "3"},
        {0.15, 1, "0.1"}, // the double nearest 0.15 lies below it
        {1234.5L, 4, "1235"}, {1234.5L, 3, "1.23E3"},       {9.5L, 1, "1E1"},
        {1e-5L, 5, "1E-5"},   {1.5e-4932L, 3, "1.5E-4932"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << static_cast<double>(c.value) << " to " << c.digits;
}

} // namespace
} // namespace quorbel
