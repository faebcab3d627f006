#include "IconPixels.h"

#include <QtEndian>

#include <cstring>

namespace quorbel {

namespace {

constexpr qsizetype HeaderSize = 8;
constexpr int LargestSide = 4096;

} // namespace

QByteArray ToIconPixels(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype width = pixels.width(), height = pixels.height();
    QByteArray data(HeaderSize + width * height * 4, Qt::Uninitialized);
    char* out = data.data();
    qToLittleEndian<quint32>(static_cast<quint32>(width), out);
    qToLittleEndian<quint32>(static_cast<quint32>(height), out + 4);
    out += HeaderSize;
    for (int y = 0; y < pixels.height(); ++y, out += width * 4)
        qToLittleEndian<quint32>(pixels.constScanLine(y), width, out);
    return data;
}

QImage FromIconPixels(QByteArrayView data)
{
    if (data.size() < HeaderSize)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.data());
    const quint32 height = qFromLittleEndian<quint32>(data.data() + 4);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        data.size() != HeaderSize + qsizetype(width) * qsizetype(height) * 4)
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    const char* in = data.data() + HeaderSize;
    for (int y = 0; y < image.height(); ++y, in += qsizetype(width) * 4)
        qFromLittleEndian<quint32>(in, width, image.scanLine(y));
    return image;
}

} // namespace quorbel
