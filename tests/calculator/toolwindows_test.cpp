// The optics tool windows as the program makes them: hidden at start, opened
// and closed from the main window, the windows with a medium using the one
// index dialog.

#include "GuiTest.h"
#include "MediumMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace quorbel {

TEST_F(GuiTest, ToolWindowsOpenAndCloseFromTheMainWindow)
{
    TQuorbelWindows& windows = Start();
    EXPECT_FALSE(windows.FabryPerotForm->isVisible());
    EXPECT_FALSE(windows.DecibelForm->isVisible());
    EXPECT_FALSE(windows.FocussingForm->isVisible());
    EXPECT_FALSE(windows.IndexForm->isVisible());
    ASSERT_TRUE(Rechner().FabryPerotcalculations1->isEnabled());
    ASSERT_TRUE(Rechner().decibels1->isEnabled());
    ASSERT_TRUE(Rechner().focussing1->isEnabled());

    Rechner().SpeedButton1->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.FabryPerotForm.get()));
    EXPECT_TRUE(Rechner().FabryPerotcalculations1->isChecked());
    EXPECT_EQ(windows.FabryPerotForm->FieldEdit(TFabryPerotSheet::ConfocalFsr)->text(), "0.74948115");

    double told = 0;
    windows.IndexForm->Answer = [&told](TIndexForm& dialog) {
        told = dialog.GetIndex();
        dialog.Edit1->setText(QStringLiteral("1.5"));
        dialog.OKButtonClick();
        return dialog.result();
    };
    windows.FabryPerotForm->MediumMenu->userdefined1->trigger();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(windows.FabryPerotForm->FieldEdit(TFabryPerotSheet::ConfocalFsr)->text(), "0.4996541");

    Rechner().decibels1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.DecibelForm.get()));
    EXPECT_TRUE(Rechner().decibels1->isChecked());
    EXPECT_EQ(windows.DecibelForm->FieldEdit(TDecibelSheet::VoltageDecibels)->text(), "16.9897");

    Rechner().SpeedButton2->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.FocussingForm.get()));
    EXPECT_TRUE(Rechner().focussing1->isChecked());
    EXPECT_EQ(windows.FocussingForm->FieldEdit(TFocussingSheet::SpotFwhm)->text(), "849.9");
    windows.FocussingForm->MediumMenu->userdefined1->trigger();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(windows.FocussingForm->FieldEdit(TFocussingSheet::SpotFwhm)->text(), "566.6");

    windows.FabryPerotForm->close();
    windows.DecibelForm->close();
    EXPECT_FALSE(Rechner().FabryPerotcalculations1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton1->isChecked());
    EXPECT_FALSE(Rechner().decibels1->isChecked());
    // Closing only hides: the values are there at the next opening.
    Rechner().FabryPerotcalculations1->trigger();
    EXPECT_EQ(windows.FabryPerotForm->FieldEdit(TFabryPerotSheet::ConfocalFsr)->text(), "0.4996541");
    windows.FabryPerotForm->close();

    // Still open, the focussing window makes quitting ask.
    int questions = 0;
    Rechner().ConfirmQuit = [&questions](const QString&) {
        ++questions;
        return false;
    };
    Rechner().close();
    EXPECT_EQ(questions, 1);
    windows.FocussingForm->close();
    EXPECT_FALSE(Rechner().focussing1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton2->isChecked());
}

} // namespace quorbel
