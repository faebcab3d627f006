#include "FieldWidgets.h"

#include <QVariant>

namespace quorbel {

int FieldTag(const QObject* widget)
{
    if (!widget)
        return -1;
    const QVariant tag = widget->property(FieldTagProperty);
    return tag.isValid() ? tag.toInt() : -1;
}

void TLineEditView::SetText(const std::string& text)
{
    if (held_) {
        heldText_ = text;
        return;
    }
    edit_->setText(QString::fromStdString(text));
    // Long numbers are read from their start.
    edit_->setCursorPosition(0);
}

std::string TLineEditView::Text() const
{
    return held_ ? heldText_ : edit_->text().toStdString();
}

bool TLineEditView::Edited() const
{
    return !held_ && edit_->isModified();
}

void TLineEditView::Hold()
{
    if (held_)
        return;
    heldText_ = Text();
    held_ = true;
}

void TLineEditView::Release()
{
    if (!held_)
        return;
    held_ = false;
    if (heldText_ != Text())
        SetText(heldText_);
    heldText_.clear();
}

void TLineEditView::SetTag(int tag)
{
    edit_->setProperty(FieldTagProperty, tag);
}

void TComboBoxView::SetTag(int tag)
{
    box_->setProperty(FieldTagProperty, tag);
}

void TComboBoxView::Clear()
{
    // A new box is empty; clearing it would only tell its model so.
    if (box_->count() > 0)
        box_->clear();
}

void TComboBoxView::AddItem(const std::string& name)
{
    box_->addItem(QString::fromStdString(name));
}

void TComboBoxView::SetItemIndex(int index)
{
    box_->setCurrentIndex(index);
}

namespace {

void Fit(std::vector<QLineEdit*>& edits, std::vector<QComboBox*>& boxes, int field)
{
    const auto size = static_cast<std::size_t>(field) + 1;
    if (edits.size() < size)
        edits.resize(size, nullptr);
    if (boxes.size() < size)
        boxes.resize(size, nullptr);
}

} // namespace

std::unique_ptr<TEditView> TFieldWidgetFactory::MakeEdit(int field, const TFieldSpec& row)
{
    auto* edit = new QLineEdit(parent_);
    edit->setObjectName(QString::fromUtf8(row.edit.data(), static_cast<qsizetype>(row.edit.size())));
    Fit(edits, unitBoxes, field);
    edits[static_cast<std::size_t>(field)] = edit;
    auto view = std::make_unique<TLineEditView>(edit);
    view->Hold();
    held_.push_back(view.get());
    return view;
}

void TFieldWidgetFactory::ShowStartValues()
{
    for (TLineEditView* view : held_)
        view->Release();
    held_.clear();
}

std::unique_ptr<TUnitView> TFieldWidgetFactory::MakeUnitBox(int field, const TFieldSpec& row)
{
    auto* box = new QComboBox(parent_);
    box->setObjectName(QString::fromUtf8(row.unitBox.data(), static_cast<qsizetype>(row.unitBox.size())));
    Fit(edits, unitBoxes, field);
    unitBoxes[static_cast<std::size_t>(field)] = box;
    return std::make_unique<TComboBoxView>(box);
}

} // namespace quorbel
