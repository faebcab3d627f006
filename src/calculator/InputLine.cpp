#include "InputLine.h"

#include <QFocusEvent>

namespace quorbel {

namespace {
constexpr const char* VariablePrefix = "set variable:=";
constexpr int PlaceholderStart = 4;  // "variable" in the prefix
constexpr int PlaceholderLength = 8;
} // namespace

void TInputLine::focusInEvent(QFocusEvent* event)
{
    // Tab and shortcut focus would select the whole text; this line never does.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void TInputLine::focusOutEvent(QFocusEvent* event)
{
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().length());
    const bool caretAtStart = hasSelectedText() && cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && length > 0) {
        if (caretAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
    emit Exited();
}

int ReplaceSelection(QLineEdit* edit, const QString& text)
{
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    edit->insert(text);
    return start;
}

void DefineAsVariable(QLineEdit* edit, const QString& text)
{
    edit->setText(QString::fromLatin1(VariablePrefix) + text);
    edit->setSelection(PlaceholderStart, PlaceholderLength);
    edit->setFocus();
}

} // namespace quorbel
