// Renders an SVG picture into a square PNG icon at build time: the picture
// keeps its proportions and sits centred on a transparent square.
//
//   render_icon LOGO.svg ICON.png SIZE

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon LOGO.svg ICON.png SIZE\n");
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "render_icon: SIZE must be a whole number of pixels from 16 to 1024\n");
        return 2;
    }

    // Text in the picture needs the font machinery of a GUI application; it
    // never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s as SVG\n", argv[1]);
        return 1;
    }
    const QSizeF picture = renderer.viewBoxF().size();
    if (picture.isEmpty()) {
        std::fprintf(stderr, "render_icon: %s has no size\n", argv[1]);
        return 1;
    }

    const int side = static_cast<int>(size);
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const QSizeF fitted = picture.scaled(side, side, Qt::KeepAspectRatio);
    const QRectF target((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted.width(), fitted.height());
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
