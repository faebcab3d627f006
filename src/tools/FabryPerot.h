#pragma once
// The Fabry-Perot window: its sheet's twelve fields in three groups, the
// medium menu "index of refraction" with the status bar, and the throughput
// boxes' own pop-up menu.

#include "FabryPerotSheet.h"
#include "ToolWindow.h"

#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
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

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox9,
        *ComboBox10, *ComboBox11, *ComboBox12;

    TMediumMenu* MediumMenu;
    QMenu* speedoflight1;
    QAction *vacuum1, *airn10002931, *userdefined1;

    QMenu* PopupMenu3;
    QAction *calculatelosses1, *calculatereflectivity1, *copy2, *paste2, *copytocalculator2;

    // On the throughput box PopupMenu3 was opened on.
    void calculatelosses1Click();
    void calculatereflectivity1Click();
};

} // namespace quorbel
