#pragma once
// Reading a plain decimal number ("1.5", "-2e-3", "1e9"): the point as decimal
// separator whatever the locale, no expressions. Used for the constants that
// describe fields and for the few boxes that take a plain number only.

#include <optional>
#include <string_view>

namespace quorbel {

// The number the whole text stands for, blanks around it allowed; nothing when
// the text is anything else ("1,5", "2*3", "inf", "").
std::optional<double> ReadPlainNumber(std::string_view text);

} // namespace quorbel
