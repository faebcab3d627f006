// Draws icons ahead, at build time, with the engines the program draws them
// with, so that the program need not draw them when it starts. Each entry
// names an SVG file of SVGDIR (without ".svg") and a size the program will
// ask for: "NAME@WxH" for the icon drawn to fit W by H, written to
// OUTDIR/NAME-WxH, or "NAME@N" for it centred on an N by N square (the
// windows' own icon), written to OUTDIR/NAME-square-N; both in the raw pixel
// format of IconPixels.h.
//
//   bake_icons SVGDIR OUTDIR ENTRY...

#include "IconPixels.h"
#include "SquareIcon.h"
#include "SvgIcon.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>

#include <cstdio>

namespace {

bool Write(const QString& path, const QPixmap& pixmap)
{
    QFile file(path);
    return !pixmap.isNull() && file.open(QIODevice::WriteOnly) &&
        file.write(quorbel::ToIconPixels(pixmap.toImage())) >= 0 && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bake_icons SVGDIR OUTDIR NAME@WxH|NAME@N...\n");
        return 2;
    }
    // Drawing needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    const QDir svgs(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bake_icons: cannot make %s\n", argv[2]);
        return 1;
    }
    const QRegularExpression entryForm(QStringLiteral("^([a-z0-9_]+)@(?:(\\d{1,4})x(\\d{1,4})|(\\d{1,4}))$"));
    for (int i = 3; i < argc; ++i) {
        const QString entry = QString::fromLocal8Bit(argv[i]);
        const QRegularExpressionMatch match = entryForm.match(entry);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "bake_icons: %s is not NAME@WxH or NAME@N\n", argv[i]);
            return 2;
        }
        const QString name = match.captured(1);
        const QIcon icon = quorbel::SvgIcon(svgs.filePath(name + QStringLiteral(".svg")));
        QString file;
        QPixmap pixmap;
        if (match.captured(4).isEmpty()) {
            const QSize asked(match.captured(2).toInt(), match.captured(3).toInt());
            file = QStringLiteral("%1-%2x%3").arg(name).arg(asked.width()).arg(asked.height());
            pixmap = icon.pixmap(asked);
        } else {
            const int side = match.captured(4).toInt();
            file = QStringLiteral("%1-square-%2").arg(name).arg(side);
            pixmap = quorbel::SquareIcon(icon).pixmap(side, side);
        }
        if (!Write(out.filePath(file), pixmap)) {
            std::fprintf(stderr, "bake_icons: cannot draw or write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
