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
    edit_->setText(QString::fromStdString(text));
    // Long numbers are read from their start.
    edit_->setCursorPosition(0);
}

std::string TLineEditView::Text() const
{
    return edit_->text().toStdString();
}

bool TLineEditView::Edited() const
{
    return edit_->isModified();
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
    return std::make_unique<TLineEditView>(edit);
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
