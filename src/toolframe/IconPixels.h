#pragma once
// Icons drawn ahead, at build time, are kept as raw pixels: a width and a
// height, then the premultiplied ARGB pixels row by row, each number 32 bits
// little-endian. Raw, so that the pixels come back exactly as drawn and
// reading them back costs one copy.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace quorbel {

QByteArray ToIconPixels(const QImage& image);
// The image, or a null image for data of another shape.
QImage FromIconPixels(QByteArrayView data);

} // namespace quorbel
