#pragma once
// The focussing window: its sheet's twelve fields in the groups "focussing
// lens", "gaussian beam" and "diffraction limited focussed spot" with the
// regime text at the k-factor, the medium menu "immersion" with the
// status bar. The fields' boxes are reached by field number (FieldEdit,
// FieldUnitBox) or by their names ("Edit1", "ComboBox2").

#include "FocussingSheet.h"
#include "ToolWindow.h"

#include <functional>

class QLabel;

namespace quorbel {

class TIndexForm;
class TMediumMenu;

class TFocussingForm : public TToolWindow {
    Q_OBJECT

public:
    // indexDialog is asked for the dialog only when "user defined" is chosen.
    TFocussingForm(TCalculatorInput& calculator, std::function<TIndexForm&()> indexDialog);

    TFocussingSheet sheet;

    TMediumMenu* MediumMenu;
    // Which spot formulas apply, under the k-factor.
    QLabel* regime;
};

} // namespace quorbel
