#pragma once
// The program's icons, each made once and shared by every window that shows
// it: copies of one QIcon share its renderer and the pixmaps it has drawn, so
// an icon shown in several places is drawn once per size.

#include <QIcon>

namespace quorbel {

// The icon ":/icons/NAME.svg". Needs the application object; the icons go
// with it.
QIcon ProgramIcon(const char* name);

} // namespace quorbel
