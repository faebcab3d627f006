#pragma once
// What the tool-window tests do as the user would: type into a box, open its
// pop-up menu, choose from a drop-down; and a calculator that records what the
// windows hand it.

#include "CalculatorInput.h"
#include "QtTestApplication.h"
#include "ToolWindow.h"
#include "WindowToggles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace quorbel {

struct TFakeCalculator : TCalculatorInput {
    void InsertIntoInputLine(const QString& text) override { inserted << text; }
    void SetInputLineText(const QString&) override { }
    void BringCalculatorToFront() override { ++broughtToFront; }
    QStringList inserted;
    int broughtToFront = 0;
};

// Types into a box as the user does: the old text selected and overwritten.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Tab from the focused control round the window's tab chain, `rounds` times
// back to where it started; returns the line edits the focus passed through.
inline QSet<QLineEdit*> TabAround(int rounds)
{
    QWidget* start = QApplication::focusWidget();
    QSet<QLineEdit*> passed;
    for (int step = 0; start && rounds > 0 && step < 1000; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            passed << edit;
        if (QApplication::focusWidget() == start)
            --rounds;
    }
    return passed;
}

// A right click on the box.
inline void RightClick(QLineEdit* edit)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &event);
}

// The user picks an item of the drop-down.
inline void Choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A control of a window by its objectName; the test fails when there is none.
template <class Control, class Owner> Control* Named(const Owner& owner, const char* name)
{
    auto* control = owner->template findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
}

// A field's edit box and unit drop-down by their names ("Edit1", "ComboBox1").
template <class Owner> QLineEdit* EditNamed(const Owner& owner, const char* name)
{
    return Named<QLineEdit>(owner, name);
}
template <class Owner> QComboBox* BoxNamed(const Owner& owner, const char* name)
{
    return Named<QComboBox>(owner, name);
}

// The window registered with toggles that hold its menu item (itemName) and
// a tool button: the button opens it and checks the item; closing it clears
// both.
inline void ExpectToggleFollowsWindow(TToolWindow& window, const char* itemName)
{
    QAction item(QString::fromLatin1(itemName));
    item.setObjectName(QString::fromLatin1(itemName));
    QToolButton button;
    TWindowToggles toggles;
    toggles.AddToggle(&item, &button);
    ASSERT_TRUE(window.RegisterToggle(toggles));
    EXPECT_FALSE(item.isChecked());

    button.click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(item.isChecked());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(button.isChecked());
}

// Owns the window under test: made by the test's SetUp, destroyed before
// the engine is.
template <class Window> class TWindowFixture : public QtTest {
protected:
    void TearDown() override
    {
        window.reset();
        QtTest::TearDown();
    }
    void ShowWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The window's field boxes by their names.
    QLineEdit* Edit(const char* name) const { return EditNamed(window, name); }
    QComboBox* Box(const char* name) const { return BoxNamed(window, name); }

    std::unique_ptr<Window> window;
};

} // namespace quorbel
