#pragma once
// The one-line input of the main and the mini calculator.

#include <QLineEdit>

namespace quorbel {

// A line edit that keeps its text and selection as they are when the focus
// comes and goes: tabbing in does not select everything, and clicking into the
// history does not drop the selection that a recalled line will replace.
class TInputLine : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void Exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Replaces the selection by text (inserts at the caret when nothing is
// selected); returns where the text now starts.
int ReplaceSelection(QLineEdit* edit, const QString& text);

// "set variable:=" before text, with the placeholder name "variable" selected
// so that typing replaces it.
void DefineAsVariable(QLineEdit* edit, const QString& text);

} // namespace quorbel
