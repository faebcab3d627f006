#include "NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace quorbel {

namespace {

struct DecimalDigits {
    std::string digits; // significant digits, the first one not 0
    int exponent = 0;   // decimal exponent of the first digit
};

// The complete decimal expansion of a finite, non-zero value. A binary
// fraction with k fraction bits has exactly k decimal places, so asking for
// that many digits yields the exact value rather than a rounded one.
DecimalDigits ExactDigits(long double value)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(value, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const long long lowestBit = static_cast<long long>(binaryExponent) - 64 + std::countr_zero(mantissa);
    const long long decimalEstimate = static_cast<long long>(std::floor(std::log10(value)));
    long long precision = decimalEstimate + 2;
    if (lowestBit < 0)
        precision += -lowestBit;
    precision = std::max(precision, 1LL);

    std::string text(static_cast<std::size_t>(precision) + 32, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                                      static_cast<int>(precision));
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));

    DecimalDigits out;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            out.digits.push_back(text[i]);
    out.exponent = std::atoi(text.c_str() + e + 1);
    return out;
}

// Cuts to `digits` digits, rounding half away from zero: on the exact
// expansion that means rounding up whenever the first dropped digit is 5 or more.
void RoundDigits(DecimalDigits& d, std::size_t digits)
{
    if (d.digits.size() <= digits)
        return;
    const bool up = d.digits[digits] >= '5';
    d.digits.resize(digits);
    if (!up)
        return;
    for (std::size_t i = digits; i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits.insert(d.digits.begin(), '1');
    d.digits.resize(digits);
    ++d.exponent;
}

} // namespace

std::string FormatGeneral(long double value, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    digits = std::clamp(digits, 1, 64);

    DecimalDigits d = ExactDigits(std::fabs(value));
    RoundDigits(d, static_cast<std::size_t>(digits));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    const int e = d.exponent;
    if (e >= -4 && e <= digits - 1) {
        if (e < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += d.digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(e) + 1;
            if (d.digits.size() <= integerDigits) {
                out += d.digits;
                out.append(integerDigits - d.digits.size(), '0');
            } else {
                out.append(d.digits, 0, integerDigits);
                out += '.';
                out.append(d.digits, integerDigits);
            }
        }
    } else {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += 'E';
        if (e < 0)
            out += '-';
        out += std::to_string(std::abs(e));
    }
    return out;
}

std::string FormatResult(double value)
{
    return FormatGeneral(value, ResultDigits);
}

} // namespace quorbel
