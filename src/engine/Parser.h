#pragma once
// The recursive-descent parser: one statement (an expression, a set or a
// function definition) into an expression tree. Variables are replaced by
// their values and calls of user functions are evaluated while parsing.

#include "FunkObj.h"

#include <string>

namespace quorbel {

class TNodeArena;

// How deeply parentheses, signs, function names and call arguments may nest
// before a line is refused with code 200: far beyond any hand-typed formula,
// and inside the stack even of a sanitizer build on a 1 MiB thread. A line is
// refused the same way, whatever its depth, when the thread's stack runs low.
constexpr int MaxNestingDepth = 1000;

// Identifiers are significant to this many characters.
constexpr std::size_t NameLength = 10;

struct TParseOutcome {
    const TExprNode* tree = nullptr; // nodes live in the arena passed in
    TCalcError error;
};

// Parses a statement. The text is changed in place: lower-cased and ended with
// the end marker "@". A set or function statement changes the stores only
// when the whole statement succeeds. May throw FloatingPointFault.
TParseOutcome ParseStatement(std::string& text, TNodeArena& arena);

// Gives back the parser's working memory, at the engine's end.
void FreeParserMemory();

} // namespace quorbel
