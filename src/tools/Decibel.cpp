#include "Decibel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quorbel {

TDecibelForm::TDecibelForm(TCalculatorInput& calculator)
    : TToolWindow(calculator, {QStringLiteral("decibel conversion"), QStringLiteral("decibels1"),
                               NarrowInfoShownMargin, NarrowInfoHiddenMargin})
{
    using S = TDecibelSheet;
    BindSheet(sheet);
    Edit2 = FieldEdit(S::Power), Edit1 = FieldEdit(S::ReferencePower), Edit8 = FieldEdit(S::PowerRatio);
    Edit3 = FieldEdit(S::PowerDecibels), Edit9 = FieldEdit(S::Voltage), Edit4 = FieldEdit(S::ReferenceVoltage);
    Edit5 = FieldEdit(S::VoltageRatio), Edit11 = FieldEdit(S::VoltageDecibels), Edit13 = FieldEdit(S::Termination);
    ComboBox2 = FieldUnitBox(S::Power), ComboBox1 = FieldUnitBox(S::ReferencePower);
    ComboBox3 = FieldUnitBox(S::PowerDecibels), ComboBox9 = FieldUnitBox(S::Voltage);
    ComboBox4 = FieldUnitBox(S::ReferenceVoltage), ComboBox8 = FieldUnitBox(S::VoltageDecibels);
    ComboBox11 = FieldUnitBox(S::Termination);

    // Linear values on the left, ratio and decibels on the right.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    const auto addGroup = [&](const QString& title, std::initializer_list<std::pair<int, const char*>> left,
                              std::initializer_list<std::pair<int, const char*>> right) {
        auto* group = new QGroupBox(title);
        auto* grid = new QGridLayout(group);
        int row = 0;
        for (const auto& [field, label] : left)
            grid->addWidget(FieldBox(field, QString::fromUtf8(label)), row++, 0);
        row = 0;
        for (const auto& [field, label] : right)
            grid->addWidget(FieldBox(field, QString::fromUtf8(label)), row++, 1);
        grid->setRowStretch(static_cast<int>(std::max(left.size(), right.size())), 1);
        grid->setHorizontalSpacing(24);
        column->addWidget(group);
    };
    addGroup(QStringLiteral("power ratios"), {{S::Power, "input"}, {S::ReferencePower, "reference"}},
             {{S::PowerRatio, "ratio"}, {S::PowerDecibels, "log scale"}});
    addGroup(QStringLiteral("voltage ratios"),
             {{S::Voltage, "rms voltage"}, {S::ReferenceVoltage, "reference"}, {S::Termination, "termination"}},
             {{S::VoltageRatio, "ratio"}, {S::VoltageDecibels, "log. voltage scale"}});

    ArrangeWindow(body);
}

void TDecibelForm::ComboBox3Change(int index)
{
    sheet.ComboBox3Change(index);
    ShowLocks();
}

void TDecibelForm::ComboBox8Change(int index)
{
    sheet.ComboBox8Change(index);
    ShowLocks();
}

void TDecibelForm::ComboBox12Change(QComboBox* sender, int index)
{
    TToolWindow::ComboBox1Change(sender, index);
}

void TDecibelForm::ComboBox1Change(QComboBox* sender, int index)
{
    if (sender == ComboBox3)
        ComboBox3Change(index);
    else if (sender == ComboBox8)
        ComboBox8Change(index);
    else
        ComboBox12Change(sender, index);
}

} // namespace quorbel
