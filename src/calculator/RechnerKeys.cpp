// The keys of the main window: those of the history, and those that work
// whichever control has the focus (the input line handles its own).

#include "Taschenrechner.h"

#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace quorbel {

namespace {

Qt::KeyboardModifiers Modifiers(const QKeyEvent* key)
{
    return key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool CtrlAlone(const QKeyEvent* key)
{
    return Modifiers(key) == Qt::ControlModifier;
}

} // namespace

bool TRechner::FormKeyDown(QObject* watched, QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = Modifiers(key);
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        RecallHistory(key->key() == Qt::Key_Up ? -1 : +1);
        return true;
    }
    if (!CtrlAlone(key))
        return false;
    switch (key->key()) {
    case Qt::Key_M:
        SpeedButton10Click();
        return true;
    case Qt::Key_R:
        SpeedButton11Click();
        return true;
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        // Copy, paste and define-as-variable belong to the control itself.
        if (watched == Edit1 || watched == ListBox1)
            return false;
        return true;
    default:
        // Every other Ctrl key is swallowed: Ctrl with arrows, Home, End or
        // Delete does nothing here.
        return true;
    }
}

bool TRechner::ListBox1KeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Space && Modifiers(key) == Qt::NoModifier) {
        ListBox1DblClick();
        return true;
    }
    if (CtrlAlone(key) && key->key() == Qt::Key_C) {
        copyselectedtoclipboard1Click();
        return true;
    }
    if (CtrlAlone(key) && key->key() == Qt::Key_X) {
        defineasvariableCTRLX1Click();
        return true;
    }
    return false;
}

void TRechner::Edit1Enter()
{
    DoCalculation();
    Edit1->setFocus();
    ListBox1->clearSelection();
    const int last = ListBox1->count() - 1;
    if (last >= 0)
        ListBox1->setCurrentRow(last, QItemSelectionModel::ClearAndSelect);
}

void TRechner::RecallHistory(int step)
{
    const int count = ListBox1->count();
    if (count == 0)
        return;
    int focus = ListBox1->currentRow();
    if (ListBox1->selectedItems().isEmpty() || focus < 0)
        focus = count - 1;
    else
        focus = std::clamp(focus + step, 0, count - 1);
    ListBox1->clearSelection();
    ListBox1->setCurrentRow(focus, QItemSelectionModel::ClearAndSelect);
    ListBox1->scrollToItem(ListBox1->item(focus));

    const QString text = ListBox1->item(focus)->text();
    const int start = ReplaceSelection(Edit1, text);
    Edit1->setSelection(start, static_cast<int>(text.length()));
    Edit1->setFocus();
}

} // namespace quorbel
