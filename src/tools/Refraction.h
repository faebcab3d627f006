#pragma once
// The refraction window: the glass and its index, the angles on both sides of
// the surface, Brewster's angle and the Fresnel reflectances, with the panels
// that cover what has no meaning while the light is totally reflected in the
// glass. The fields' boxes are reached by field number (FieldEdit,
// FieldUnitBox) or by their names ("Edit1", "ComboBox3").

#include "RefractionSheet.h"
#include "ToolWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace quorbel {

class TRefractionForm : public TToolWindow {
    Q_OBJECT

public:
    explicit TRefractionForm(TCalculatorInput& calculator);

    TRefractionSheet sheet;

    QComboBox* ComboBox2; // glass type
    QLabel* Panel1;       // over the light path in vacuum
    QLabel* Panel2;       // over the intensity splitting
    QMenu* PopupMenu2;    // of the read-only reflectance boxes
    QAction *MenuItem1, *MenuItem3;

    // A glass chosen: the sheet follows it; the wavelength box is of no use
    // for a typed index and is disabled then.
    void ComboBox2Change(int index);
    // Back to normal incidence.
    void Panel1Click();
    void MenuItem1Click() { copy1Click(); }
    void MenuItem3Click() { copytocalculator1Click(); }
    void ComboBox1Change(QComboBox* sender, int index) { UnitBoxChange(sender, index); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void BodyArranged() override;

private:
    // Shows or hides both panels, each laid over the controls it covers.
    void ShowTotalReflection(bool total);
    void PlacePanels();
    bool IsResultBox(const QObject* widget) const;

    // The controls the panels lie over: the light path in vacuum under
    // Panel1, the two polarisations under Panel2.
    QWidget* vacuumGroup_ = nullptr;
    QWidget* pGroup_ = nullptr;
    QWidget* sGroup_ = nullptr;
};

} // namespace quorbel
