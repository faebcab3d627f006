#pragma once
// The spectral unit conversion window: its sheet's position fields on the
// left with the colour of the position below them, the width fields on the
// right, the visible spectrum underneath, and the medium menu "index of
// refraction" with the status bar. The fields' boxes are reached by field
// number (FieldEdit, FieldUnitBox) or by their names ("Edit1", "ComboBox1").

#include "ToolWindow.h"
#include "WithElementsSheet.h"

#include <functional>

class QComboBox;
class QFrame;
class QLabel;

namespace quorbel {

class TIndexForm;
class TMediumMenu;

class TConversionForm : public TToolWindow {
    Q_OBJECT

public:
    // indexDialog is asked for the dialog only when "user defined" is chosen,
    // so the window may be made before it.
    TConversionForm(TCalculatorInput& calculator, std::function<TIndexForm&()> indexDialog);

    TConversionSheet sheet;

    TMediumMenu* MediumMenu;
    QFrame* Shape1;      // the approximate colour of the position
    QLabel* StaticText7; // its spectral regions
    QLabel* Image1;      // the visible spectrum, violet to red, drawn with the body

    // A unit chosen in any drop-down.
    void ComboBox1Change(QComboBox* sender, int index) { UnitBoxChange(sender, index); }

protected:
    void ArrangingBody() override;

private:
    void ShowRegion();
};

} // namespace quorbel
