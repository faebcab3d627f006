#pragma once
// What another window may do to the calculator's input line. Tool windows and
// the list windows hold this, never the main window itself, so they need not
// know which class sits behind it.

#include <QString>

namespace quorbel {

class TCalculatorInput {
public:
    virtual ~TCalculatorInput() = default;

    // Replaces the input line's selection by text, or inserts it at the caret
    // when nothing is selected. Nothing is evaluated.
    virtual void InsertIntoInputLine(const QString& text) = 0;
    // Replaces the input line's whole text.
    virtual void SetInputLineText(const QString& text) = 0;
    // Shows the calculator and brings it to the front, with the keyboard
    // focus in its input line.
    virtual void BringCalculatorToFront() = 0;
};

} // namespace quorbel
