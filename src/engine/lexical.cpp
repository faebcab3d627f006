#include "lexical.h"

#include "FloatingPointFault.h"
#include "PatternAutomaton.h"
#include "RegExp.h"
#include "RegObj.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace quorbel {

const TTokenPattern TokenPatterns[TokenPatternCount] = {
    {"\\(", tkLParen},
    {"\\)", tkRParen},
    {"\\+", tkPlus},
    {"\\-", tkMinus},
    {"\\*", tkTimes},
    {"\\/", tkDivide},
    {"\\;", tkSemicolon},
    {"\"pi\"", tkPi},
    {"\"sin\"", tkSin},
    {"\"cos\"", tkCos},
    {"\"tan\"", tkTan},
    {"\"sqrt\"", tkSqrt},
    {"\"arcsin\"", tkArcSin},
    {"\"arccos\"", tkArcCos},
    {"\"arctan\"", tkArcTan},
    {"\"ln\"", tkLn},
    {"\"log\"", tkLog},
    {"\"exp\"", tkExp},
    {"\\^", tkPower},
    {"\"set\"", tkSet},
    {"\"function\"", tkFunction},
    {"[\"delete\"\"del\"]", tkDelete},
    {":=", tkAssign},
    {"[a-z][a-z0-9\\_]*", tkIdent},
    {"[0-9]*[\\.\\,]?[0-9]*(e[\\+\\-]?[0-9]+)?", tkNumber},
    {"\\@", tkEnd},
    {" *", tkBlanks},
};

namespace {

struct ScannerRow {
    const TMatcher* matcher;
    TTokenKind kind;
};

std::array<std::uint16_t, TokenPatternCount> PatternHandles {};

// For every first character, the rows whose pattern can match at least one
// character starting with it, in row order. Rows that cannot are skipped:
// they could never win, since a winner needs a length of at least 1.
std::array<std::vector<ScannerRow>, 256> RowsByFirstChar;

// The same rows as one automaton: the scanner's everyday road.
TPatternAutomaton Automaton;

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal exponent of the first significant digit, saturated far beyond the
// double range. Only its sign matters to the caller.
long long FirstDigitExponent(std::string_view text)
{
    long long digitsBeforePoint = 0;
    long long leadingZerosAfterPoint = 0;
    bool inFraction = false;
    bool seenNonZero = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.' || c == ',') {
            inFraction = true;
        } else if (!seenNonZero && c == '0') {
            if (inFraction)
                ++leadingZerosAfterPoint;
        } else {
            seenNonZero = true;
            if (!inFraction)
                ++digitsBeforePoint;
        }
    }
    long long exponent = 0;
    bool negative = false;
    if (i < text.size()) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        constexpr long long Cap = 1'000'000'000'000LL;
        for (; i < text.size(); ++i)
            if (exponent < Cap)
                exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    const long long position = digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -(leadingZerosAfterPoint + 1);
    return exponent + position;
}

// Exact powers of ten: every one up to 1e22 is a double.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common short number: at most 15 digits and a small exponent. Then the
// digits form an exact double and so does the power of ten, and the one
// rounding of a single multiplication or division gives the nearest double.
bool ConvertShortNumber(std::string_view text, double& value)
{
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.' || c == ',') {
            inFraction = true;
            continue;
        }
        if (++digits > 15)
            return false;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        fractionDigits += inFraction ? 1 : 0;
    }
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (text.size() - i > 3)
            return false;
        for (; i < text.size(); ++i)
            exponent = exponent * 10 + (text[i] - '0');
        exponent = negative ? -exponent : exponent;
    }
    const int scale = exponent - fractionDigits;
    if (scale < -22 || scale > 22)
        return false;
    const auto m = static_cast<double>(mantissa);
    value = scale >= 0 ? m * ExactPowersOfTen[scale] : m / ExactPowersOfTen[-scale];
    return true;
}

} // namespace

double ConvertNumber(std::string_view text)
{
    // A text without a digit before its exponent reads as a mantissa of 0 on
    // the short road too, which then gives 0 whatever the exponent.
    double value = 0.0;
    if (ConvertShortNumber(text, value))
        return value;
    std::size_t mantissaEnd = text.find('e');
    if (mantissaEnd == std::string_view::npos)
        mantissaEnd = text.size();
    bool hasDigit = false;
    for (std::size_t i = 0; i < mantissaEnd; ++i)
        hasDigit = hasDigit || IsDigit(text[i]);
    if (!hasDigit)
        return 0.0;

    // from_chars is locale-independent and correctly rounded; it only needs
    // the decimal comma turned into a point.
    char small[64];
    std::string large;
    char* buffer = small;
    if (text.size() > sizeof small) {
        large.assign(text);
        buffer = large.data();
    } else {
        text.copy(small, text.size());
    }
    for (std::size_t i = 0; i < mantissaEnd; ++i)
        if (buffer[i] == ',')
            buffer[i] = '.';

    const auto [end, ec] = std::from_chars(buffer, buffer + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (FirstDigitExponent(text) > 0)
            throw FloatingPointFault::Overflow();
        return 0.0;
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

void InitScanner()
{
    for (auto& rows : RowsByFirstChar)
        rows.clear();
    for (int row = 0; row < TokenPatternCount; ++row) {
        PatternHandles[row] = CompilePattern(TokenPatterns[row].pattern).handle;
        const TMatcher* matcher = FindPattern(PatternHandles[row]);
        if (matcher == nullptr)
            continue;
        for (int c = 1; c < 256; ++c) {
            if (matcher->CanStartWith(static_cast<unsigned char>(c)))
                RowsByFirstChar[c].push_back({matcher, TokenPatterns[row].kind});
        }
    }
}

void DoneScanner()
{
    for (auto& rows : RowsByFirstChar)
        rows.clear();
    PatternHandles.fill(0);
    FreePatterns();
}

namespace {

// Fills the token from the match found after the blanks.
bool FinishToken(const char* start, std::size_t blanks, std::size_t length, TTokenKind kind, TToken& token)
{
    token.found = length > 0;
    token.kind = kind;
    token.length = length + blanks;
    token.tokenText = std::string_view(start, length);
    // Only a number token's text converts to a value; no later row can beat a
    // number candidate, so converting the winner alone gives the same value.
    if (kind == tkNumber)
        token.value = ConvertNumber(token.tokenText);
    return token.found;
}

std::size_t SkipBlanks(const char* text)
{
    std::size_t blanks = 0;
    while (text[blanks] == ' ')
        ++blanks;
    return blanks;
}

} // namespace

namespace {

// The rows never change, so neither does their automaton: it is built once
// for the process, when the first token is scanned rather than at start-up.
// Before the scanner starts there are no rows, and no tokens.
[[gnu::noinline]] bool BuildAutomaton()
{
    if (PatternHandles[0] == 0)
        return false;
    std::vector<const TMatcher*> matchers;
    for (int row = 0; row < TokenPatternCount; ++row)
        matchers.push_back(FindPattern(PatternHandles[row]));
    Automaton.Build(matchers);
    return true;
}

} // namespace

bool ScanToken(const char* text, TToken& token)
{
    const std::size_t blanks = SkipBlanks(text);
    const char* start = text + blanks;
    int row = -1;
    std::size_t length = Automaton.Match(start, row);
    if (length == 0 && Automaton.StateCount() == 0 && BuildAutomaton())
        length = Automaton.Match(start, row);
    return FinishToken(start, blanks, length, row >= 0 ? TokenPatterns[row].kind : tkUnknown, token);
}

bool ScanTokenByTable(const char* text, TToken& token)
{
    const std::size_t blanks = SkipBlanks(text);
    const char* start = text + blanks;
    std::size_t best = 0;
    TTokenKind kind = tkUnknown;
    for (const ScannerRow& row : RowsByFirstChar[static_cast<unsigned char>(*start)]) {
        std::size_t length = 0;
        if (row.matcher->Match(start, length) && length > best) {
            best = length;
            kind = row.kind;
        }
    }
    return FinishToken(start, blanks, best, kind, token);
}

} // namespace quorbel
