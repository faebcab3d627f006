#pragma once
// An icon drawn from an SVG file. The file is parsed once, when the icon is
// first drawn or measured, and every pixmap drawn is kept, so an icon shown in
// several places and sizes costs one parse and one drawing per size. It draws
// exactly as Qt's own SVG icons do: the picture scaled to fit the asked size
// at its proportions, and the style's look for the disabled, active and
// selected modes.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace quorbel {

// Where an icon finds pixmaps drawn ahead: the normal look for an asked size,
// exactly as the icon would draw it, or a null pixmap.
using TDrawnAhead = std::function<QPixmap(QSize asked)>;

// The picture in the SVG file at path (a resource such as ":/icons/logo.svg").
// The icon is null when there is no such file or it holds no picture. A size
// drawn ahead is taken as it is, and the file is parsed only for the others.
QIcon SvgIcon(const QString& path, TDrawnAhead drawnAhead = {});

} // namespace quorbel
