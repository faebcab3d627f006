// Start-up, the window toggles, mini mode, quitting and reported faults.

#include "GuiTest.h"

#include "Evaluate.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cstdio>

namespace quorbel {

TEST_F(GuiTest, NumbersUseThePointWhateverTheLocale)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
    Start();
    Calculate("1.5*3");
    EXPECT_EQ(History().last(), "4.5");
}

TEST_F(GuiTest, ToggleItemsAndButtonsFollowTheirWindows)
{
    TQuorbelWindows& windows = Start();
    TRechner& rechner = Rechner();
    struct TToggleCase {
        QAction* item;
        QToolButton* button;
        QWidget* window;
    };
    const TToggleCase cases[] = {
        {rechner.Variablen1, rechner.SpeedButton6, windows.Form4.get()},
        {rechner.Funktionen1, rechner.SpeedButton5, windows.Form3.get()},
    };
    for (const TToggleCase& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        EXPECT_TRUE(c.item->isEnabled());
        EXPECT_FALSE(c.item->isChecked());

        c.item->trigger();
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_TRUE(c.item->isChecked());
        EXPECT_TRUE(c.button->isChecked());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_FALSE(c.item->isChecked());
        EXPECT_FALSE(c.button->isChecked());

        // Closed with its own close box, then with "Ok": the toggles follow,
        // and the next click opens it again.
        QTest::mouseClick(c.button, Qt::LeftButton);
        c.window->close();
        EXPECT_FALSE(c.item->isChecked());
        EXPECT_FALSE(c.button->isChecked());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_TRUE(c.window->isVisible());
        QTest::mouseClick(c.window->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_FALSE(c.button->isChecked());
    }

    // Windows that do not exist yet: their items and buttons stay disabled.
    for (QAction* item : {rechner.refractioncalculations1, rechner.spectralunitconversion1, rechner.pulsetrains1,
                          rechner.ultrashortpulses1})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (QToolButton* button : {rechner.SpeedButton3, rechner.SpeedButton14, rechner.SpeedButton15,
                                rechner.SpeedButton4})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(GuiTest, ALaterWindowOnlyAttachesItselfToItsToggle)
{
    Start();
    TRechner& rechner = Rechner();
    QWidget refraction;
    EXPECT_TRUE(rechner.Toggles().AttachWindow("refractioncalculations1", &refraction));
    EXPECT_FALSE(rechner.Toggles().AttachWindow("refractioncalculations1", &refraction)); // once only
    EXPECT_FALSE(rechner.Toggles().AttachWindow("nosuchitem", &refraction));
    ASSERT_TRUE(rechner.refractioncalculations1->isEnabled());
    rechner.refractioncalculations1->trigger();
    EXPECT_TRUE(refraction.isVisible());
    EXPECT_TRUE(rechner.refractioncalculations1->isChecked());
    refraction.hide();
    EXPECT_FALSE(rechner.refractioncalculations1->isChecked());

    QWidget pulses;
    rechner.Toggles().AttachWindow("ultrashortpulses1", &pulses);
    QTest::mouseClick(rechner.SpeedButton15, Qt::LeftButton);
    EXPECT_TRUE(pulses.isVisible());
    EXPECT_TRUE(rechner.ultrashortpulses1->isChecked());
    pulses.close();
    EXPECT_FALSE(rechner.SpeedButton15->isChecked());
    // Each tool button is up or down by itself.
    QTest::mouseClick(rechner.SpeedButton15, Qt::LeftButton);
    rechner.refractioncalculations1->trigger();
    EXPECT_TRUE(rechner.SpeedButton15->isChecked());
    EXPECT_TRUE(pulses.isVisible() && refraction.isVisible());
    pulses.hide();
    refraction.hide();
}

TEST_F(GuiTest, MiniModeHandsItsLineToTheMainWindowAndBack)
{
    TQuorbelWindows& windows = Start();
    TForm5& mini = *windows.Form5;
    EXPECT_EQ(mini.windowTitle(), "Quorbel mini");
    EXPECT_TRUE(mini.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(mini.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(mini.size(), QSize(403, 24));
    EXPECT_EQ(mini.BitBtn1->toolTip(), "return to regular window");
    EXPECT_EQ(mini.BitBtn4->text(), "C");
    EXPECT_EQ(mini.BitBtn4->toolTip(), "new expression");

    Rechner().Edit1->setText("2+3");
    Rechner().Mini1->trigger();
    EXPECT_FALSE(Rechner().isVisible());
    EXPECT_TRUE(mini.isVisible());
    EXPECT_EQ(mini.Edit1->text(), "2+3");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mini));
    EXPECT_TRUE(mini.Edit1->hasFocus());

    struct TMiniCase {
        const char* line;
        const char* after;
    };
    const TMiniCase cases[] = {
        {"", "5"}, // Enter on the line taken over from the main window
        {"1/0", "1/0"},
        {"function sq(x):=x^2", ""},
        {"sq(4)", "16"},
    };
    for (const TMiniCase& c : cases) {
        SCOPED_TRACE(c.line);
        if (*c.line) {
            mini.Edit1->selectAll();
            QTest::keyClicks(mini.Edit1, c.line);
        }
        QTest::keyClick(mini.Edit1, Qt::Key_Return);
        EXPECT_EQ(mini.Edit1->text(), QString::fromLatin1(c.after));
        EXPECT_FALSE(mini.Edit1->hasSelectedText());
        EXPECT_EQ(mini.Edit1->cursorPosition(), mini.Edit1->text().length());
    }
    EXPECT_EQ(windows.Form3->ListBox1->count(), 1);

    QTest::keyClick(mini.Edit1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(mini.Edit1->text(), "set variable:=16");
    EXPECT_EQ(mini.Edit1->selectedText(), "variable");
    QTest::keyClick(mini.Edit1, Qt::Key_Escape);
    EXPECT_EQ(mini.Edit1->text(), "");
    QTest::keyClicks(mini.Edit1, "7*6");
    QTest::mouseClick(mini.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(mini.Edit1->text(), "");
    QTest::keyClicks(mini.Edit1, "7*6");

    QTest::mouseClick(mini.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(mini.isVisible());
    EXPECT_TRUE(Rechner().isVisible());
    EXPECT_EQ(NewHistory(), QStringList({"2+3", "5", "1/0", "error: division by zero.", "function sq(x):=x^2",
                                         "definition ok.", "sq(4)", "16"}));
    // The main line shows what the mini line held, which is what Enter evaluates.
    EXPECT_EQ(Rechner().Edit1->text(), "7*6");
    QTest::keyClick(Rechner().Edit1, Qt::Key_Return);
    EXPECT_EQ(History().last(), "42");
}

TEST_F(GuiTest, ClosingTheMiniWindowAnyWayReturnsToTheMainWindow)
{
    TQuorbelWindows& windows = Start();
    Rechner().Mini1->trigger();
    ASSERT_FALSE(Rechner().isVisible());
    windows.Form5->close(); // as a window manager's close shortcut would
    EXPECT_FALSE(windows.Form5->isVisible());
    EXPECT_TRUE(Rechner().isVisible());
}

TEST_F(GuiTest, QuittingAsksOnlyWhileOtherWindowsAreVisible)
{
    TQuorbelWindows& windows = Start();
    QSignalSpy closed(&Rechner(), &TRechner::Closed);
    QStringList questions;
    bool answer = false;
    Rechner().ConfirmQuit = [&](const QString& question) {
        questions << question;
        return answer;
    };

    Rechner().Variablen1->trigger();
    Rechner().close();
    EXPECT_EQ(questions, QStringList({"There are other Quorbel windows open. Do you really want to quit?"}));
    EXPECT_TRUE(Rechner().isVisible());
    EXPECT_TRUE(windows.Form4->isVisible());
    EXPECT_EQ(closed.count(), 0);

    answer = true;
    Rechner().close();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(Rechner().isVisible());
    EXPECT_EQ(closed.count(), 1);

    // Nothing else open: no question.
    Rechner().show();
    windows.Form4->close();
    Rechner().close();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(closed.count(), 2);

    // Windows the question does not watch: any foreign one, and the
    // refractive-index dialog.
    Rechner().show();
    QWidget unwatched;
    unwatched.show();
    Rechner().close();
    EXPECT_EQ(questions.size(), 2);
    unwatched.hide();
    Rechner().show();
    windows.IndexForm->show();
    Rechner().close();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(closed.count(), 4);
    windows.IndexForm->hide();
}

TEST_F(GuiTest, AFloatingPointFaultIsReportedAndTheProgramGoesOn)
{
    TQuorbelWindows& windows = Start();
    Calculate("1e400");
    EXPECT_EQ(faults_, QStringList({"Floating point overflow"}));
    EXPECT_EQ(NewHistory(), QStringList({"1e400"}));
    EXPECT_EQ(Rechner().Edit1->text(), "1e400");

    Calculate("0^3");
    EXPECT_EQ(faults_.last(), "Floating point division by zero");
    Calculate("2+2");
    EXPECT_EQ(History().last(), "4");

    // The same from "M" and from the mini window.
    Rechner().Edit1->setText("1e200*1e200");
    QTest::keyClick(Rechner().Edit1, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(faults_.size(), 3);
    Rechner().Mini1->trigger();
    windows.Form5->Edit1->setText("1e400");
    QTest::keyClick(windows.Form5->Edit1, Qt::Key_Return);
    EXPECT_EQ(faults_.size(), 4);
    EXPECT_TRUE(windows.Form5->isVisible());
    EXPECT_EQ(windows.Form5->Edit1->text(), "1e400");
}

} // namespace quorbel
