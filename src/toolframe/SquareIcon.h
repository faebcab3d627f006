#pragma once
// The logo is five times as wide as it is high; task bars, window switchers
// and icon themes want square pictures. A square icon shows a picture at its
// proportions, centred on a transparent square of any requested size.
// Squares drawn ahead can be added (QIcon::addPixmap): they are the sizes the
// icon offers (availableSizes) and are shown as they are at those sizes.

#include <QIcon>

namespace quorbel {

QIcon SquareIcon(const QIcon& picture);

} // namespace quorbel
