#pragma once
// The pulse trains window: duration, peak power and energy of one pulse with
// the pulse shape drop-down, rate, period, duty cycle and average power of
// the train, and the pulse overlap warning in the status bar. The fields'
// boxes are reached by field number (FieldEdit, FieldUnitBox) or by their
// names ("Edit2", "ComboBox2").

#include "PulstrainsSheet.h"
#include "ToolWindow.h"

class QComboBox;

namespace quorbel {

class TPulstrainsForm : public TToolWindow {
    Q_OBJECT

public:
    explicit TPulstrainsForm(TCalculatorInput& calculator);

    TPulstrainsSheet sheet;

    QComboBox* ComboBox1; // pulse shape

    // The pulse shape chosen; a shape the sheet refuses is shown unchosen.
    void ComboBox1Change(int index);
    // A unit chosen in a field's drop-down.
    void ComboBox12Change(QComboBox* sender, int index) { TToolWindow::UnitBoxChange(sender, index); }
};

} // namespace quorbel
