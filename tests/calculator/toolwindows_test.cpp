// The optics tool windows as the program makes them: hidden at start, opened
// and closed from the main window, the Fabry-Perot window using the one index
// dialog.

#include "GuiTest.h"
#include "MediumMenu.h"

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
    windows.FocussingForm->close();

    windows.FabryPerotForm->close();
    windows.DecibelForm->close();
    EXPECT_FALSE(Rechner().FabryPerotcalculations1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton1->isChecked());
    EXPECT_FALSE(Rechner().decibels1->isChecked());
    // Closing only hides: the values are there at the next opening.
    Rechner().FabryPerotcalculations1->trigger();
    EXPECT_EQ(windows.FabryPerotForm->FieldEdit(TFabryPerotSheet::ConfocalFsr)->text(), "0.4996541");
    windows.FabryPerotForm->close();

    // The refraction window from its button; it counts for the quit question.
    EXPECT_FALSE(windows.RefractionForm->isVisible());
    Rechner().SpeedButton14->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.RefractionForm.get()));
    EXPECT_TRUE(Rechner().refractioncalculations1->isChecked());
    EXPECT_EQ(windows.RefractionForm->FieldEdit(TRefractionSheet::RefractiveIndex)->text(), "1.5107762");
    QStringList questions;
    Rechner().ConfirmQuit = [&](const QString& question) {
        questions << question;
        return false;
    };
    Rechner().close();
    EXPECT_EQ(questions.size(), 1);
    windows.RefractionForm->close();
    EXPECT_FALSE(Rechner().SpeedButton14->isChecked());
}

TEST_F(GuiTest, ConversionWindowOpensFromItsButtonAndCountsForQuitting)
{
    TQuorbelWindows& windows = Start();
    EXPECT_FALSE(windows.ConversionForm->isVisible());
    Rechner().SpeedButton3->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.ConversionForm.get()));
    EXPECT_TRUE(Rechner().spectralunitconversion1->isChecked());
    EXPECT_EQ(windows.ConversionForm->FieldEdit(TConversionSheet::Wavelength)->text(), "800");

    // Its "user defined" item reaches the one dialog, made after the window.
    double told = 0;
    windows.IndexForm->Answer = [&told](TIndexForm& dialog) {
        told = dialog.GetIndex();
        return static_cast<int>(QDialog::Rejected);
    };
    windows.ConversionForm->MediumMenu->userdefined1->trigger();
    EXPECT_EQ(told, 1);

    int questions = 0;
    Rechner().ConfirmQuit = [&](const QString&) {
        ++questions;
        return false;
    };
    Rechner().close();
    EXPECT_EQ(questions, 1);

    windows.ConversionForm->close();
    EXPECT_FALSE(Rechner().spectralunitconversion1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton3->isChecked());
    Rechner().close();
    EXPECT_EQ(questions, 1);
}

TEST_F(GuiTest, ThePulseTrainsWindowOpensFromItsButtonAndCountsForQuitting)
{
    TQuorbelWindows& windows = Start();
    EXPECT_FALSE(windows.PulstrainsForm->isVisible());
    QStringList questions;
    Rechner().ConfirmQuit = [&](const QString& question) {
        questions << question;
        return false;
    };

    Rechner().SpeedButton4->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.PulstrainsForm.get()));
    EXPECT_TRUE(Rechner().pulsetrains1->isChecked());
    EXPECT_EQ(windows.PulstrainsForm->FieldEdit(TPulstrainsSheet::PeakPower)->text(), "117.4");
    Rechner().close();
    EXPECT_EQ(questions.size(), 1);

    windows.PulstrainsForm->close();
    EXPECT_FALSE(Rechner().pulsetrains1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton4->isChecked());
    Rechner().pulsetrains1->trigger();
    EXPECT_TRUE(windows.PulstrainsForm->isVisible());
    windows.PulstrainsForm->close();
}

TEST_F(GuiTest, TheUltrashortPulsesWindowOpensFromItsButtonAndCountsForQuitting)
{
    TQuorbelWindows& windows = Start();
    EXPECT_FALSE(windows.PulseWidthForm->isVisible());
    QStringList questions;
    Rechner().ConfirmQuit = [&questions](const QString& question) {
        questions << question;
        return false;
    };

    Rechner().SpeedButton15->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.PulseWidthForm.get()));
    EXPECT_TRUE(Rechner().ultrashortpulses1->isChecked());
    EXPECT_EQ(windows.PulseWidthForm->FieldEdit(TPulseWidthsSheet::GroupVelocityDispersion)->text(), "44.651795");
    Rechner().close();
    EXPECT_EQ(questions.size(), 1);

    windows.PulseWidthForm->close();
    EXPECT_FALSE(Rechner().ultrashortpulses1->isChecked());
    EXPECT_FALSE(Rechner().SpeedButton15->isChecked());
    Rechner().ultrashortpulses1->trigger();
    EXPECT_TRUE(windows.PulseWidthForm->isVisible());
    windows.PulseWidthForm->close();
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
    QLineEdit* spacing = windows.FabryPerotForm->FieldEdit(TFabryPerotSheet::Spacing);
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
