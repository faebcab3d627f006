#pragma once
// A deterministic automaton built from a list of compiled patterns: it finds
// the longest match among all of them in one pass over the text, ties going to
// the earlier pattern, instead of trying the patterns one by one.
//
// The automaton reads each pattern as a regular expression and finds its
// longest match. The matchers themselves are greedy and never backtrack, so
// the two agree only for patterns whose greedy match is also their longest
// (every row of the token table is such a pattern; a pattern like ["del"
// "delete"] is not). The scanner's tests and its fuzz target compare both
// over the same texts.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorbel {

class TMatcher;

class TPatternAutomaton {
public:
    // Builds the automaton; a null pattern matches nothing but keeps its row.
    void Build(const std::vector<const TMatcher*>& patterns);
    void Clear();

    // The length of the longest non-empty match at the start of a
    // NUL-terminated text and the index of the earliest pattern with a match
    // that long; 0 and -1 when none matches at least one character.
    std::size_t Match(const char* text, int& row) const
    {
        row = -1;
        if (next_.empty())
            return 0;
        std::size_t best = 0;
        std::size_t state = StartState;
        for (std::size_t i = 0;;) {
            state = next_[state * 256 + static_cast<unsigned char>(text[i])];
            if (state == DeadState)
                return best;
            ++i;
            if (accepts_[state] >= 0) {
                best = i;
                row = accepts_[state];
            }
        }
    }

    std::size_t StateCount() const { return accepts_.size(); }

private:
    static constexpr std::size_t DeadState = 0;
    static constexpr std::size_t StartState = 1;

    // The next state for every state and byte; byte 0 (the text's end) always
    // leads to the dead state.
    std::vector<std::uint16_t> next_;
    // For every state, the earliest pattern that has matched on reaching it, or -1.
    std::vector<int> accepts_;
};

} // namespace quorbel
