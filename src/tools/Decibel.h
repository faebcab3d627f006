#pragma once
// The decibel window: power and voltage ratios, linear and in decibels, with
// the named scales of the two log drop-downs locking their references.

#include "DecibelSheet.h"
#include "ToolWindow.h"

class QComboBox;
class QLineEdit;

namespace quorbel {

class TDecibelForm : public TToolWindow {
    Q_OBJECT

public:
    explicit TDecibelForm(TCalculatorInput& calculator);

    TDecibelSheet sheet;

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit8, *Edit9, *Edit11, *Edit13;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox8, *ComboBox9, *ComboBox11;

    // The power and the voltage log scale chosen.
    void ComboBox3Change(int index);
    void ComboBox8Change(int index);
    // A unit chosen in any other drop-down.
    void ComboBox12Change(QComboBox* sender, int index);
    void ComboBox1Change(QComboBox* sender, int index) override;
};

} // namespace quorbel
