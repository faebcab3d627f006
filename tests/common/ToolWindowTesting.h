#pragma once
// What the tool-window tests do as the user would: type into a box, open its
// pop-up menu, choose from a drop-down; and a calculator that records what the
// windows hand it.

#include "CalculatorInput.h"
#include "QtTestApplication.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quorbel {

struct TFakeCalculator : TCalculatorInput {
    void InsertIntoInputLine(const QString& text) override { inserted << text; }
    void SetInputLineText(const QString&) override {}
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
template <class Control, class Owner>
Control* Named(const Owner& owner, const char* name)
{
    auto* control = owner->template findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
}

// A field's edit box and unit drop-down by their names ("Edit1", "ComboBox1").
template <class Owner>
QLineEdit* EditNamed(const Owner& owner, const char* name)
{
    return Named<QLineEdit>(owner, name);
}
template <class Owner>
QComboBox* BoxNamed(const Owner& owner, const char* name)
{
    return Named<QComboBox>(owner, name);
}

// Owns the window under test: made by the test's SetUp, destroyed before
// the engine is.
template <class Window>
class TWindowFixture : public QtTest {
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

    std::unique_ptr<Window> window;
};

} // namespace quorbel
