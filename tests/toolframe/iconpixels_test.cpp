// Icons drawn ahead come back from their raw pixels exactly as drawn, and
// data of another shape gives no image.

#include "IconPixels.h"
#include "QtTestApplication.h"

#include <QImage>

namespace quorbel {
namespace {

using IconPixelsTest = QtTest;

TEST_F(IconPixelsTest, PixelsComeBackExactly)
{
    // Every alpha with colours up to it: the premultiplied values kept as they are.
    QImage image(256, 3, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 256; ++x) {
        image.setPixel(x, 0, qRgba(x, x / 2, 0, x));
        image.setPixel(x, 1, qRgba(0, x / 3, x, x));
        image.setPixel(x, 2, qRgba(x / 5, 0, x / 7, x));
    }
    const QByteArray data = ToIconPixels(image);
    EXPECT_EQ(data.size(), 8 + 256 * 3 * 4);
    EXPECT_EQ(FromIconPixels(data), image);
    // A little-endian width and height in front.
    EXPECT_EQ(data.left(8), QByteArray::fromHex("0001000003000000"));
}

TEST_F(IconPixelsTest, DataOfAnotherShapeGivesNoImage)
{
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x80402010);
    const QByteArray data = ToIconPixels(image);
    const QByteArray cases[] = {
        {},
        data.left(7),
        data.left(data.size() - 1),
        data + "x",
        QByteArray::fromHex("0000000002000000"),         // no width
        QByteArray::fromHex("0400000000000000"),         // no height
        QByteArray::fromHex("ffffffff01000000") + "abc", // absurdly wide
    };
    for (const QByteArray& c : cases)
        EXPECT_TRUE(FromIconPixels(c).isNull()) << c.toHex().toStdString();
    EXPECT_EQ(FromIconPixels(data), image);
}

} // namespace
} // namespace quorbel
