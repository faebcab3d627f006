// The program's icons draw exactly as Qt's own SVG icons would draw the same
// files, in every mode, at the sizes the windows ask for (those drawn ahead at
// build time included); each size is drawn once.

#include "ProgramIcons.h"
#include "QtTestApplication.h"
#include "SvgIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryFile>

namespace quorbel {
namespace {

using SvgIconTest = QtTest;

// Toolbar and list-window buttons, the logo button and the about window's
// logo, the window icon's sizes, and a size no window uses.
const QSize Sizes[] = {{16, 16}, {20, 20}, {99, 20}, {180, 36}, {32, 32}, {64, 64}, {128, 128}, {7, 41}};

QImage Painted(const QIcon& icon, QSize size, QIcon::Mode mode)
{
    // Larger than the icon, so that the placement in the rectangle shows.
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode);
    return image;
}

TEST_F(SvgIconTest, EveryProgramIconDrawsAsQtsOwnSvgIcon)
{
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(files.size(), 14);
    for (const QString& file : files) {
        const QString path = QStringLiteral(":/icons/") + file;
        const QIcon qts(path);
        ASSERT_FALSE(qts.isNull()) << file.toStdString();
        const QIcon ours = ProgramIcon(QFileInfo(file).baseName().toLatin1().constData());
        for (const QSize size : Sizes) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    SCOPED_TRACE(testing::Message() << file.toStdString() << ' ' << size.width() << 'x' << size.height()
                                                    << " mode " << mode << " state " << state);
                    EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state));
                    EXPECT_EQ(ours.pixmap(size, mode, state).toImage(), qts.pixmap(size, mode, state).toImage());
                }
                EXPECT_EQ(Painted(ours, size, mode), Painted(qts, size, mode));
            }
        }
    }
}

TEST_F(SvgIconTest, DrawsEachSizeOnceAndSharesItAmongCopies)
{
    const QIcon icon = SvgIcon(QStringLiteral(":/icons/logo.svg"));
    const QIcon copy = icon;
    const QPixmap first = icon.pixmap(QSize(64, 64));
    EXPECT_EQ(copy.pixmap(QSize(64, 64)).cacheKey(), first.cacheKey());
    EXPECT_EQ(icon.pixmap(QSize(64, 64), QIcon::Disabled).cacheKey(),
              copy.pixmap(QSize(64, 64), QIcon::Disabled).cacheKey());
    EXPECT_NE(icon.pixmap(QSize(32, 32)).cacheKey(), first.cacheKey());
}

TEST_F(SvgIconTest, AMissingOrBrokenFileGivesNoPicture)
{
    const QIcon missing = SvgIcon(QStringLiteral(":/icons/no-such-icon.svg"));
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missing.pixmap(QSize(16, 16)).isNull());

    // A file that is there but is no SVG counts as a picture until drawn.
    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    broken.write("<svg this is not");
    broken.close();
    const QIcon icon = SvgIcon(broken.fileName());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
    EXPECT_FALSE(icon.actualSize(QSize(16, 16)).isValid());
    EXPECT_TRUE(icon.isNull());
}

} // namespace
} // namespace quorbel
