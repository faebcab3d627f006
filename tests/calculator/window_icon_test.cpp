// Every window carries the logo as a square icon, so the task bar and the
// window switcher show the same picture as the menu entry.

#include "GuiTest.h"

#include "SquareIcon.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace quorbel {

namespace {

bool RowIsEmpty(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    return true;
}

} // namespace

TEST_F(GuiTest, TheLogoSitsCentredOnASquareIcon)
{
    const QIcon logo(QStringLiteral(":/icons/logo.svg"));
    for (int side : {16, 48}) {
        SCOPED_TRACE(side);
        EXPECT_LT(logo.pixmap(side, side).height(), side / 2); // the logo alone is a stripe
        const QImage icon = SquareIcon(logo).pixmap(side, side).toImage();
        ASSERT_EQ(icon.size(), QSize(side, side));
        EXPECT_TRUE(RowIsEmpty(icon, 0));
        EXPECT_FALSE(RowIsEmpty(icon, side / 2));
        EXPECT_TRUE(RowIsEmpty(icon, side - 1));
    }
    EXPECT_TRUE(SquareIcon(QIcon()).isNull());
}

TEST_F(GuiTest, EveryWindowShowsTheSquareLogo)
{
    Start();
    const QImage icon = App().windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isWindow() || widget->objectName().isEmpty())
            continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->windowIcon().pixmap(32, 32).toImage(), icon);
        ++windows;
    }
    EXPECT_GE(windows, 8);
}

} // namespace quorbel
