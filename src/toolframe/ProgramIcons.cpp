#include "ProgramIcons.h"

#include "SvgIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace quorbel {

namespace {

// Owned by the application, so that no icon outlives it.
class IconCache : public QObject {
public:
    using QObject::QObject;
    QHash<QString, QIcon> icons;
};

IconCache& Cache()
{
    static QPointer<IconCache> cache;
    if (cache.isNull())
        cache = new IconCache(QCoreApplication::instance());
    return *cache;
}

} // namespace

QIcon ProgramIcon(const char* name)
{
    IconCache& cache = Cache();
    const QString key = QString::fromLatin1(name);
    auto found = cache.icons.constFind(key);
    if (found == cache.icons.constEnd())
        found = cache.icons.insert(key, SvgIcon(QStringLiteral(":/icons/%1.svg").arg(key)));
    return *found;
}

} // namespace quorbel
