#pragma once
// The Fabry-Perot window: its sheet's twelve fields in three groups, the
// medium menu "index of refraction" with the status bar, and the throughput
// boxes' own pop-up menu. The fields' boxes are reached by field number
// (FieldEdit, FieldUnitBox) or by their names ("Edit1", "ComboBox1").

#include "FabryPerotSheet.h"
#include "ToolWindow.h"

#include <functional>

class QAction;
class QMenu;

namespace quorbel {

class TIndexForm;
class TMediumMenu;

class TFabryPerotForm : public TToolWindow {
    Q_OBJECT

public:
    // indexDialog is asked for the dialog only when "user defined" is chosen,
    // so the window may be made before it.
    TFabryPerotForm(TCalculatorInput& calculator, std::function<TIndexForm&()> indexDialog);

    TFabryPerotSheet sheet;

    TMediumMenu* MediumMenu;

    QMenu* PopupMenu3;
    QAction *calculatelosses1, *calculatereflectivity1, *copy2, *paste2, *copytocalculator2;

    // On the throughput box PopupMenu3 was opened on.
    void calculatelosses1Click();
    void calculatereflectivity1Click();
};

} // namespace quorbel
