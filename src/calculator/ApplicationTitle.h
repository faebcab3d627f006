#pragma once

namespace quorbel {

// The program's title, as the task bar and the program's own message boxes show it.
inline constexpr const char* ApplicationTitle = "Quorbel - The Optics Calculator";

} // namespace quorbel
