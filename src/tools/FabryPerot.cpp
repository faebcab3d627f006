#include "FabryPerot.h"

#include "MediumMenu.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace quorbel {

namespace {

QGroupBox* Group(const QString& title)
{
    auto* group = new QGroupBox(title);
    new QGridLayout(group);
    return group;
}

QGridLayout* Grid(QWidget* group)
{
    return static_cast<QGridLayout*>(group->layout());
}

} // namespace

TFabryPerotForm::TFabryPerotForm(TCalculatorInput& calculator, std::function<TIndexForm&()> indexDialog)
    : TToolWindow(calculator, {QStringLiteral("Fabry-Perot calculations"), QStringLiteral("FabryPerotcalculations1"),
                               WideInfoShownMargin, WideInfoHiddenMargin})
{
    SetStatusText(QString::fromStdString(sheet.medium.StatusText()));
    BindSheet(sheet);
    Edit1 = FieldEdit(0), Edit2 = FieldEdit(1), Edit3 = FieldEdit(2), Edit4 = FieldEdit(3);
    Edit5 = FieldEdit(4), Edit6 = FieldEdit(5), Edit7 = FieldEdit(6), Edit8 = FieldEdit(7);
    Edit9 = FieldEdit(8), Edit10 = FieldEdit(9), Edit11 = FieldEdit(10), Edit12 = FieldEdit(11);
    ComboBox1 = FieldUnitBox(0), ComboBox2 = FieldUnitBox(1), ComboBox3 = FieldUnitBox(2);
    ComboBox4 = FieldUnitBox(3), ComboBox5 = FieldUnitBox(4), ComboBox6 = FieldUnitBox(5);
    ComboBox7 = FieldUnitBox(6), ComboBox9 = FieldUnitBox(8), ComboBox10 = FieldUnitBox(9);
    ComboBox11 = FieldUnitBox(10), ComboBox12 = FieldUnitBox(11);

    MediumMenu = new TMediumMenu(this, QStringLiteral("index of refraction"), sheet.medium, std::move(indexDialog),
                                 [this](const QString& text) { SetStatusText(text); });
    speedoflight1 = MediumMenu->Menu;
    vacuum1 = MediumMenu->vacuum1;
    airn10002931 = MediumMenu->airn10002931;
    userdefined1 = MediumMenu->userdefined1;
    AddMenu(speedoflight1);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    calculatelosses1 = PopupMenu3->addAction(QStringLiteral("calculate losses"));
    calculatelosses1->setObjectName(QStringLiteral("calculatelosses1"));
    calculatereflectivity1 = PopupMenu3->addAction(QStringLiteral("calculate reflectivity"));
    calculatereflectivity1->setObjectName(QStringLiteral("calculatereflectivity1"));
    PopupMenu3->addSeparator();
    const TClipboardItems items = AddClipboardItems(PopupMenu3, QStringLiteral("2"));
    copy2 = items.copy;
    paste2 = items.paste;
    copytocalculator2 = items.toCalculator;
    connect(calculatelosses1, &QAction::triggered, this, &TFabryPerotForm::calculatelosses1Click);
    connect(calculatereflectivity1, &QAction::triggered, this, &TFabryPerotForm::calculatereflectivity1Click);
    UsePopupMenu(Edit9, PopupMenu3);
    UsePopupMenu(Edit10, PopupMenu3);

    // Each group: the fields it starts from on the left, two sub-groups of
    // results on the right; the sub-groups share one width, so the three
    // groups' columns line up.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    std::vector<QGroupBox*> results;
    const auto addGroup = [&](const QString& title, std::initializer_list<std::pair<int, QString>> left,
                              std::initializer_list<std::pair<QString, std::vector<int>>> right) {
        QGroupBox* group = Group(title);
        auto* leftColumn = new QVBoxLayout;
        leftColumn->setSpacing(8);
        for (const auto& [field, label] : left)
            leftColumn->addWidget(FieldBox(field, label));
        leftColumn->addStretch(1);
        Grid(group)->addLayout(leftColumn, 0, 0);
        int place = 1;
        for (const auto& [subtitle, fields] : right) {
            QGroupBox* sub = Group(subtitle);
            int row = 0;
            for (int field : fields)
                Grid(sub)->addWidget(FieldBox(field), row++, 0);
            Grid(sub)->setRowStretch(row, 1);
            Grid(group)->addWidget(sub, 0, place++);
            results.push_back(sub);
        }
        Grid(group)->setHorizontalSpacing(16);
        column->addWidget(group);
    };
    using S = TFabryPerotSheet;
    addGroup(QStringLiteral("free spectral range"), {{S::Spacing, QStringLiteral("mirror spacing")}},
             {{QStringLiteral("FSR of confocal FPI"), {S::ConfocalFsr, S::ConfocalFsrWavenumber}},
              {QStringLiteral("FSR plano FPI"), {S::PlanoFsr, S::PlanoFsrWavenumber}}});
    addGroup(QStringLiteral("reflectivity finesse"), {{S::Finesse, QStringLiteral("finesse")}},
             {{QStringLiteral("mirror reflectivity in confocal FPI"), {S::ConfocalReflectivity}},
              {QStringLiteral("mirror reflectivity in plano FPI"), {S::PlanoReflectivity}}});
    addGroup(QStringLiteral("FPI throughput"),
             {{S::MirrorReflectivity, QStringLiteral("mirror reflectivity")}, {S::Losses, QStringLiteral("losses")}},
             {{QStringLiteral("throughput of confocal FPI"), {S::ConfocalThroughput}},
              {QStringLiteral("throughput of plano FPI"), {S::PlanoThroughput}}});
    int width = 0;
    for (QGroupBox* sub : results)
        width = std::max(width, sub->sizeHint().width());
    for (QGroupBox* sub : results)
        sub->setFixedWidth(width);

    ArrangeWindow(body);
}

void TFabryPerotForm::calculatelosses1Click()
{
    sheet.CalculateLosses(FieldTag(PopupEdit()));
}

void TFabryPerotForm::calculatereflectivity1Click()
{
    sheet.CalculateReflectivity(FieldTag(PopupEdit()));
}

} // namespace quorbel
