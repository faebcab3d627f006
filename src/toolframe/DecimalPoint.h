#pragma once
// The program's numeric conventions for the C library and for Qt.

namespace quorbel {

// The point as decimal separator for the C library and for Qt, in a process
// whose QApplication has just adopted the user's locale. The program calls it
// right after making its application; the widget tests do the same.
void UseDecimalPoint();

} // namespace quorbel
