// The optics tool windows as the program makes them: hidden at start, opened
// and closed from the main window, the Fabry-Perot window using the one index
// dialog.

#include "GuiTest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace quorbel {

TEST_F(GuiTest, ToolWindowsOpenAndCloseFromTheMainWindow)
{
    TQuorbelWindows& windows = Start();
    EXPECT_FALSE(windows.FabryPerotForm->isVisible());
    EXPECT_FALSE(windows.DecibelForm->isVisible());
    EXPECT_FALSE(windows.IndexForm->isVisible());
    ASSERT_TRUE(Rechner().FabryPerotcalculations1->isEnabled());
    ASSERT_TRUE(Rechner().decibels1->isEnabled());

    Rechner().SpeedButton1->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.FabryPerotForm.get()));
    EXPECT_TRUE(Rechner().FabryPerotcalculations1->isChecked());
    EXPECT_EQ(windows.FabryPerotForm->Edit2->text(), "0.74948115");

    double told = 0;
    windows.IndexForm->Answer = [&told](TIndexForm& dialog) {
        told = dialog.GetIndex();
        dialog.Edit1->setText(QStringLiteral("1.5"));
        dialog.OKButtonClick();
        return dialog.result();
    };
    windows.FabryPerotForm->userdefined1->trigger();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(windows.FabryPerotForm->Edit2->text(), "0.4996541");

    Rechner().decibels1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.DecibelForm.get()));
    EXPECT_TRUE(Rechner().decibels1->isChecked());
    EXPECT_EQ(windows.DecibelForm->Edit11->text(), "16.9897");

    windows.FabryPerotForm->close();
    windows.DecibelForm->close();
    EXPECT_FALSE(Rechner().FabryPerotcalculations1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton1->isChecked());
    EXPECT_FALSE(Rechner().decibels1->isChecked());
    // Closing only hides: the values are there at the next opening.
    Rechner().FabryPerotcalculations1->trigger();
    EXPECT_EQ(windows.FabryPerotForm->Edit2->text(), "0.4996541");
    windows.FabryPerotForm->close();
}

TEST_F(GuiTest, HandingTextToTheCalculatorFocusesItsInputLine)
{
    TQuorbelWindows& windows = Start();
    Calculate("set x:=2");
    const auto focusHistory = [this] {
        Rechner().activateWindow();
        Rechner().ListBox1->setFocus();
    };

    focusHistory();
    Rechner().Variablen1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.Form4.get()));
    windows.Form4->ListBox1->setCurrentRow(0);
    QTest::mouseClick(windows.Form4->BitBtn4, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Rechner()));
    QTest::keyClicks(QApplication::focusWidget(), "1");
    EXPECT_EQ(Rechner().Edit1->text(), "set x:=21");

    Rechner().Edit1->clear();
    focusHistory();
    Rechner().SpeedButton1->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.FabryPerotForm.get()));
    QLineEdit* spacing = windows.FabryPerotForm->Edit1;
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), spacing->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(spacing, &rightClick);
    windows.FabryPerotForm->copytocalculator1->trigger();
    windows.FabryPerotForm->PopupMenu1->hide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Rechner()));
    QTest::keyClicks(QApplication::focusWidget(), "*2");
    EXPECT_EQ(Rechner().Edit1->text(), "100*2");
    windows.FabryPerotForm->close();
    windows.Form4->close();
}

} // namespace quorbel
