#include "PlainNumber.h"

#include <cctype>
#include <charconv>
#include <string>

namespace quorbel {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<double> ReadPlainNumber(std::string_view text)
{
    text = Trimmed(text);
    // Check the shape first: from_chars alone would also take "inf", "nan"
    // and hexadecimal forms, and stop quietly before trailing garbage.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // from_chars takes neither a leading "+" nor a leading "." reliably.
    std::string plain(text.front() == '+' ? text.substr(1) : text);
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative)
        plain.erase(0, 1);
    if (plain.front() == '.')
        plain = "0" + plain;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large a magnitude reads as no number; too small a one as zero.
        const std::size_t e = plain.find_first_of("eE");
        if (e != std::string::npos && plain[e + 1] == '-')
            return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace quorbel
