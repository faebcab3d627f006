// Every window carries the product logo, so the task bar and the window
// switcher show the same picture as the menu entry.

#include "GuiTest.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace quorbel {

TEST_F(GuiTest, EveryWindowShowsTheLogoAsItsIcon)
{
    Start();
    const QImage logo = QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(32, 32).toImage();
    ASSERT_FALSE(logo.isNull());
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isWindow() || widget->objectName().isEmpty())
            continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->windowIcon().pixmap(32, 32).toImage(), logo);
        ++windows;
    }
    EXPECT_GE(windows, 8);
}

} // namespace quorbel
