#pragma once
// The decibel window: power and voltage ratios, linear and in decibels, with
// the named scales of the two log drop-downs locking their references. The
// fields' boxes are reached by field number (FieldEdit, FieldUnitBox) or by
// their names ("Edit2", "ComboBox3").

#include "DecibelSheet.h"
#include "ToolWindow.h"

class QComboBox;

namespace quorbel {

class TDecibelForm : public TToolWindow {
    Q_OBJECT

public:
    explicit TDecibelForm(TCalculatorInput& calculator);

    TDecibelSheet sheet;

    // The power and the voltage log scale chosen.
    void ComboBox3Change(int index);
    void ComboBox8Change(int index);
    // A unit chosen in any other drop-down.
    void ComboBox12Change(QComboBox* sender, int index) { TToolWindow::UnitBoxChange(sender, index); }
    void UnitBoxChange(QComboBox* sender, int index) override;
};

} // namespace quorbel
