#pragma once
// Compiles pattern texts of the engine's notation into matcher trees and keeps
// them in a registry under 16-bit handles.
//
// Notation: "literal", (group), . any character, [ordered choice], \c the
// character c, c-d a range, postfixes * + ?. Matching is anchored, greedy and
// never backtracks.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorbel {

class TMatcher;

struct TMatchResult {
    std::uint16_t error = 0;
    // A full size_t, so that a token of more than 65,535 characters keeps
    // its true length.
    std::size_t length = 0;
};

struct TCompileResult {
    std::uint16_t handle = 0;
    // 0, or position * 256 + the expected character (255 at an unexpected end).
    std::uint32_t error = 0;
};

// Compiles a pattern. The handle counter advances on every call; the pattern is
// registered under the new handle only when it compiled without error.
TCompileResult CompilePattern(std::string_view pattern);

// Matches the pattern at the start of a NUL-terminated text. Returns 0 and the
// length when it matched, -1 and length 0 when it did not, when the text is
// empty, or when no pattern has that handle.
int MatchPattern(std::uint16_t handle, const char* text, TMatchResult& result);

// The compiled root of a registered pattern, or nullptr.
const TMatcher* FindPattern(std::uint16_t handle);

// Releases every registered pattern and restarts the handle counter at 0.
void FreePatterns();

} // namespace quorbel
