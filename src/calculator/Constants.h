#pragma once
// The two tables behind the constants menus of the main window.

#include <array>

namespace quorbel {

struct TConstant {
    const char* caption;
    const char* text; // inserted into the input line as typed
};

extern const std::array<TConstant, 15> SiConstants; // "const. [&SI]"
extern const std::array<TConstant, 9> LabConstants; // "const [&lab]"

} // namespace quorbel
