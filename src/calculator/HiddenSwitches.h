#pragma once
// Two user variables with fixed names act as hidden switches: each is on
// while it holds 5014 exactly.

#include <string_view>

namespace quorbel {

// Selects the special info-text tips, looked at on each activation of the
// main window.
inline constexpr std::string_view BrixSpecial = "BrixSpecial";
// Deletes the settings key when the program quits.
inline constexpr std::string_view RegClean = "RegClean";

// Whether the variable holds the switching value. An undefined variable is an
// evaluation error, which simply means "off"; the history is not touched.
bool SwitchIsOn(std::string_view name);

} // namespace quorbel
