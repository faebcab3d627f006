#include "FabryPerot.h"

#include "MediumMenu.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>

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

    // Each group: the field it starts from on the left, two sub-groups of
    // results on the right.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    const auto addGroup = [&](const QString& title, QWidget* left, QGroupBox* first, QGroupBox* second) {
        QGroupBox* group = Group(title);
        Grid(group)->addWidget(left, 0, 0, Qt::AlignTop);
        Grid(group)->addWidget(first, 0, 1);
        Grid(group)->addWidget(second, 0, 2);
        Grid(group)->setColumnStretch(0, 1);
        column->addWidget(group);
    };
    const auto pair = [&](const QString& title, int upper, int lower) {
        QGroupBox* group = Group(title);
        Grid(group)->addWidget(FieldBox(upper), 0, 0);
        if (lower >= 0)
            Grid(group)->addWidget(FieldBox(lower), 1, 0);
        Grid(group)->setRowStretch(2, 1);
        return group;
    };

    addGroup(QStringLiteral("free spectral range"), FieldBox(TFabryPerotSheet::Spacing, QStringLiteral("mirror spacing")),
             pair(QStringLiteral("FSR of confocal FPI"), TFabryPerotSheet::ConfocalFsr,
                  TFabryPerotSheet::ConfocalFsrWavenumber),
             pair(QStringLiteral("FSR plano FPI"), TFabryPerotSheet::PlanoFsr, TFabryPerotSheet::PlanoFsrWavenumber));
    addGroup(QStringLiteral("reflectivity finesse"), FieldBox(TFabryPerotSheet::Finesse, QStringLiteral("finesse")),
             pair(QStringLiteral("mirror reflectivity in confocal FPI"), TFabryPerotSheet::ConfocalReflectivity, -1),
             pair(QStringLiteral("mirror reflectivity in plano FPI"), TFabryPerotSheet::PlanoReflectivity, -1));

    auto* throughputLeft = new QWidget;
    auto* leftColumn = new QVBoxLayout(throughputLeft);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(FieldBox(TFabryPerotSheet::MirrorReflectivity, QStringLiteral("mirror reflectivity")));
    leftColumn->addWidget(FieldBox(TFabryPerotSheet::Losses, QStringLiteral("losses")));
    addGroup(QStringLiteral("FPI throughput"), throughputLeft,
             pair(QStringLiteral("throughput of confocal FPI"), TFabryPerotSheet::ConfocalThroughput, -1),
             pair(QStringLiteral("throughput of plano FPI"), TFabryPerotSheet::PlanoThroughput, -1));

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
