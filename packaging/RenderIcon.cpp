// Renders the logo into a square PNG icon at build time, the same square icon
// the windows show.
//
//   render_icon LOGO.svg ICON.png SIZE

#include "SquareIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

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

    const QIcon logo(QString::fromLocal8Bit(argv[1]));
    const int side = static_cast<int>(size);
    if (logo.pixmap(side, side).isNull()) {
        std::fprintf(stderr, "render_icon: cannot render %s\n", argv[1]);
        return 1;
    }
    if (!quorbel::SquareIcon(logo).pixmap(side, side).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
