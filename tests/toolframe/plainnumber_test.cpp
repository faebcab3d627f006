#include "PlainNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorbel {
namespace {

TEST(PlainNumber, ReadsDecimalNumbersWithPointAndExponentOnly)
{
    struct Case {
        std::string text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {"-2e-3", -2e-3},
        {"1e9", 1e9},
        {"+4", 4},
        {" 7 ", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1E2", 100},
        {"1e-400", 0.0},
        {"1,5", std::nullopt},
        {"2*3", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
        {"+inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"1.5 2", std::nullopt},
        {"1e400", std::nullopt},
        {"pi", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadPlainNumber(c.text), c.number) << '"' << c.text << '"';
}

} // namespace
} // namespace quorbel
