#pragma once
// Compares the scanner's automaton with the token table it is built from.

#include <string_view>

namespace quorbel {

// Walks a text (up to its first NUL) token by token with ScanToken and
// ScanTokenByTable and returns whether they agree on every token: found,
// kind, length, text, value, and whether the number faults. Past a
// character that is no token the walk goes on at the next one.
bool ScannersAgree(std::string_view text);

} // namespace quorbel
