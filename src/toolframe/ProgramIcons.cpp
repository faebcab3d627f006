#include "ProgramIcons.h"

#include "IconPixels.h"
#include "IconsAhead.h"
#include "SquareIcon.h"
#include "SvgIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QResource>

namespace quorbel {

namespace {

// Where bake_icons's files are: NAME-WxH for an icon drawn to fit W by H,
// NAME-square-N for it centred on an N by N square.
const QString AheadFolder = QStringLiteral(":/icons/ahead/");

QPixmap AheadFile(const QString& file)
{
    const QResource resource(AheadFolder + file);
    if (!resource.isValid())
        return {};
    return QPixmap::fromImage(FromIconPixels(resource.uncompressedData()));
}

// Owned by the application, so that no icon outlives it.
class IconCache : public QObject {
public:
    using QObject::QObject;
    QHash<QString, QIcon> icons;
    QIcon windowIcon;
};

IconCache& Cache()
{
    static QPointer<IconCache> cache;
    if (cache.isNull())
        cache = new IconCache(QCoreApplication::instance());
    return *cache;
}

} // namespace

QPixmap DrawnAhead(const char* name, QSize asked)
{
    return AheadFile(QStringLiteral("%1-%2x%3").arg(QLatin1String(name)).arg(asked.width()).arg(asked.height()));
}

QIcon ProgramIcon(const char* name)
{
    IconCache& cache = Cache();
    const QString key = QString::fromLatin1(name);
    auto found = cache.icons.constFind(key);
    if (found == cache.icons.constEnd()) {
        const QByteArray ascii(name);
        found = cache.icons.insert(key, SvgIcon(QStringLiteral(":/icons/%1.svg").arg(key), [ascii](QSize asked) {
                                       return DrawnAhead(ascii.constData(), asked);
                                   }));
    }
    return *found;
}

QIcon ProgramWindowIcon()
{
    IconCache& cache = Cache();
    if (!cache.windowIcon.isNull())
        return cache.windowIcon;
    QIcon icon = SquareIcon(ProgramIcon("logo"));
    // Smallest first, the order in which the window system is told of them.
    for (const int side : WindowIconSides)
        icon.addPixmap(AheadFile(QStringLiteral("logo-square-%1").arg(side)));
    cache.windowIcon = icon;
    return icon;
}

} // namespace quorbel
