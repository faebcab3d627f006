#pragma once
// The widgets behind a sheet's fields: an edit box and a unit drop-down made
// for each row of the field table, named as the row says, with the view
// interfaces the fields talk to. The field number sits in the widget's "tag"
// property, where the window's shared handlers look it up.

#include "ToolSheet.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace quorbel {

inline constexpr const char* FieldTagProperty = "tag";

// The field number a widget was tagged with, -1 for none.
int FieldTag(const QObject* widget);

class TLineEditView : public TEditView {
public:
    explicit TLineEditView(QLineEdit* edit) : edit_(edit) { }
    void SetText(const std::string& text) override;
    std::string Text() const override;
    // The line edit's own modified flag: set by the user's typing, pasting
    // or dropping, cleared by setText.
    bool Edited() const override;
    void SetTag(int tag) override;

    // While a sheet computes its start values, a field is shown several
    // times; held, the view keeps the texts and the line edit gets only the
    // last one, on Release (laying a text out is what showing costs). Nobody
    // can type into the box meanwhile.
    void Hold();
    void Release();

private:
    QLineEdit* edit_;
    bool held_ = false;
    std::string heldText_;
};

class TComboBoxView : public TUnitView {
public:
    explicit TComboBoxView(QComboBox* box) : box_(box) { }
    void SetTag(int tag) override;
    void Clear() override;
    void AddItem(const std::string& name) override;
    void SetItemIndex(int index) override;

private:
    QComboBox* box_;
};

// Makes the widgets as children of parent and keeps them by field number.
// The edit boxes are made held (TLineEditView::Hold): they show their texts
// once ShowStartValues is called, after the sheet has set its fields up.
class TFieldWidgetFactory : public TFieldViewFactory {
public:
    explicit TFieldWidgetFactory(QWidget* parent) : parent_(parent) { }
    std::unique_ptr<TEditView> MakeEdit(int field, const TFieldSpec& row) override;
    std::unique_ptr<TUnitView> MakeUnitBox(int field, const TFieldSpec& row) override;
    // Releases the edit boxes made so far; the views must still exist.
    void ShowStartValues();

    std::vector<QLineEdit*> edits;
    std::vector<QComboBox*> unitBoxes; // null where a field has none

private:
    QWidget* parent_;
    std::vector<TLineEditView*> held_;
};

} // namespace quorbel
