#pragma once
// The program's icons, each made once and shared by every window that shows
// it: copies of one QIcon share its renderer and the pixmaps it has drawn, so
// an icon shown in several places is drawn once per size. The sizes the main
// window and the window system ask for at start are drawn ahead, at build
// time (bake_icons), so that starting draws no SVG.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace quorbel {

// The icon ":/icons/NAME.svg". Needs the application object; the icons go
// with it.
QIcon ProgramIcon(const char* name);
// The windows' own icon: the logo centred on a square, offering the squares
// drawn ahead.
QIcon ProgramWindowIcon();

// The pixmap of icon NAME drawn ahead for the asked size; null when none was.
QPixmap DrawnAhead(const char* name, QSize asked);

} // namespace quorbel
