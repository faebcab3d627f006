#pragma once
// The token scanner: cuts an expression text into tokens by the longest match
// among the 27 token patterns, ties going to the earlier row. The patterns
// are the definition; scanning runs an automaton built from them at start.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorbel {

enum TTokenKind : std::uint8_t {
    tkLParen = 1,
    tkRParen = 2,
    tkSin = 3,
    tkCos = 4,
    tkPower = 5,
    tkIdent = 6,
    tkNumber = 7,
    tkPlus = 8,
    tkMinus = 9,
    tkTimes = 10,
    tkDivide = 11,
    tkEnd = 12,
    tkExp = 13,
    tkLn = 14,
    tkArcTan = 15,
    tkSqrt = 16,
    tkSet = 17,
    tkFunction = 18,
    tkDelete = 19,
    tkAssign = 20,
    tkSemicolon = 21,
    tkBlanks = 22,
    tkPi = 23,
    tkTan = 24,
    tkArcSin = 25,
    tkArcCos = 26,
    tkLog = 27,
    tkUnknown = 28,
};

struct TTokenPattern {
    const char* pattern;
    TTokenKind kind;
};

constexpr int TokenPatternCount = 27;
extern const TTokenPattern TokenPatterns[TokenPatternCount];

struct TToken {
    bool found = false;
    TTokenKind kind = tkUnknown;
    // Characters to advance past the token, the blanks before it included.
    std::size_t length = 0;
    // For a number token its value; meaningless for other kinds.
    double value = 0.0;
    // The token's characters as they stand, without the blanks before it.
    std::string_view tokenText;
};

void InitScanner();
void DoneScanner();

// Scans one token at the start of a NUL-terminated text. Throws
// FloatingPointFault when a number token lies beyond the double range.
bool ScanToken(const char* text, TToken& token);

// The same by trying the table's rows one by one with the pattern matchers:
// the definition that ScanToken's automaton, built from the same rows, must
// agree with.
bool ScanTokenByTable(const char* text, TToken& token);

// Converts the text of a number token (digits, an optional point or comma,
// digits, an optional exponent) to the nearest double. A text without a digit
// before the exponent is 0. Throws FloatingPointFault on overflow; values too
// small for a double become 0 or subnormal.
double ConvertNumber(std::string_view text);

} // namespace quorbel
