#include "MediumMenu.h"

#include "IndexDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace quorbel {

namespace {

QAction* MediumItem(QMenu* menu, QActionGroup* group, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    group->addAction(action);
    menu->addAction(action);
    return action;
}

} // namespace

TMediumMenu::TMediumMenu(QWidget* window, const QString& title, TMedium& medium, TIndexForm& dialog,
                         std::function<void(const QString&)> showStatus)
    : TMediumMenu(
          window, title, medium, [&dialog]() -> TIndexForm& { return dialog; }, std::move(showStatus))
{
}

TMediumMenu::TMediumMenu(QWidget* window, const QString& title, TMedium& medium, std::function<TIndexForm&()> dialog,
                         std::function<void(const QString&)> showStatus)
    : QObject(window), medium_(medium), dialog_(std::move(dialog)), showStatus_(std::move(showStatus))
{
    Menu = new QMenu(title, window);
    Menu->setObjectName(QStringLiteral("speedoflight1"));
    auto* group = new QActionGroup(Menu);
    group->setExclusive(true);
    vacuum1 = MediumItem(Menu, group, "vacuum1", QString::fromLatin1(TMedium::VacuumCaption));
    airn10002931 = MediumItem(Menu, group, "airn10002931", QString());
    userdefined1 = MediumItem(Menu, group, "userdefined1", QString::fromLatin1(TMedium::UserDefinedCaption));

    connect(vacuum1, &QAction::triggered, this, &TMediumMenu::vacuum1Click);
    connect(airn10002931, &QAction::triggered, this, &TMediumMenu::airn10002931Click);
    connect(userdefined1, &QAction::triggered, this, &TMediumMenu::userdefined1Click);

    medium_.Show = [this] { ShowMedium(); };
    ShowMedium();
}

void TMediumMenu::vacuum1Click()
{
    medium_.SelectVacuum();
}

void TMediumMenu::airn10002931Click()
{
    medium_.SelectAir();
}

void TMediumMenu::userdefined1Click()
{
    // The group has already moved the check mark; it goes back unless the
    // user confirms a new index.
    ShowMedium();
    TIndexForm& dialog = dialog_();
    dialog.TellIndex(medium_.IndexForDialog());
    if (dialog.ShowModal() == QDialog::Accepted)
        medium_.SelectUserDefined(dialog.GetIndex());
}

void TMediumMenu::ShowMedium()
{
    vacuum1->setChecked(medium_.Kind() == TMedium::TKind::Vacuum);
    airn10002931->setChecked(medium_.Kind() == TMedium::TKind::Air);
    userdefined1->setChecked(medium_.Kind() == TMedium::TKind::UserDefined);
    airn10002931->setText(QString::fromStdString(medium_.AirCaption()));
    if (showStatus_)
        showStatus_(QString::fromStdString(medium_.StatusText()));
}

} // namespace quorbel
