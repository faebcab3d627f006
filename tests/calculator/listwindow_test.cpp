// The variables and functions windows and their list files.

#include "GuiTest.h"

#include "Evaluate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <system_error>

namespace quorbel {

namespace {

void SelectRows(QListWidget* list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int row : rows) {
        list->setCurrentRow(row, QItemSelectionModel::Select);
    }
}

} // namespace

TEST_F(GuiTest, ListWindowsCarryTheirCaptionsAndHints)
{
    struct TWindowCase {
        const char* caption;
        const char* saveHint;
        const char* closeHint;
    };
    TQuorbelWindows& windows = Start();
    const std::pair<TListWindow*, TWindowCase> cases[] = {
        {windows.Form4.get(), {"variables", "save all variables", "close variable window"}},
        {windows.Form3.get(), {"userdefined functions", "save all functions", "close function window"}},
    };
    for (const auto& [window, c] : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window->BitBtn1->text(), "delete");
        EXPECT_EQ(window->BitBtn1->toolTip(), "delete selected entries");
        EXPECT_EQ(window->BitBtn3->text(), "save");
        EXPECT_EQ(window->BitBtn3->toolTip(), c.saveHint);
        EXPECT_EQ(window->BitBtn4->text(), "edit");
        EXPECT_EQ(window->BitBtn4->toolTip(), "copy selected definition to command line");
        EXPECT_EQ(window->BitBtn2->text(), "Ok");
        EXPECT_EQ(window->BitBtn2->toolTip(), c.closeHint);
        EXPECT_EQ(window->ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
        // One row of buttons under the list: delete, save, edit, Ok.
        EXPECT_LT(window->BitBtn1->x(), window->BitBtn3->x());
        EXPECT_LT(window->BitBtn3->x(), window->BitBtn4->x());
        EXPECT_LT(window->BitBtn4->x(), window->BitBtn2->x());

        window->show();
        window->resize(600, 300);
        EXPECT_EQ(window->ListBox1->geometry(), QRect(8, 8, 584, 253));
        EXPECT_EQ(window->BitBtn2->y(), 270);
        window->resize(100, 50);
        EXPECT_GE(window->width(), 409);
        EXPECT_GE(window->height(), 96);
    }
}

TEST_F(GuiTest, VariablesAreListedSortedByNameAndSavedInStoreOrder)
{
    TQuorbelWindows& windows = Start();
    for (const char* line : {"set Radius:=2", "set x1:=3", "set b:=1/3", "set x:=4", "set averylongname:=5"})
        Calculate(QString::fromLatin1(line));
    windows.Form4->show();
    EXPECT_EQ(Lines(windows.Form4->ListBox1),
              QStringList({"averylongn:=5", "b:=0.33333333333333", "radius:=2", "x:=4", "x1:=3"}));

    QTest::mouseClick(windows.Form4->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ReadFile("variable.lst"),
              "set radius:=2\r\nset x1:=3\r\nset b:=0.33333333333333\r\nset x:=4\r\n"
              "set averylongn:=5\r\n");
    EXPECT_EQ(ReadFile("function.lst"), "<missing>"); // each window saves its own file only
}

TEST_F(GuiTest, ListWindowsFollowTheStoresOnlyWhileShownAndRowByRow)
{
    TQuorbelWindows& windows = Start();
    TForm4& variables = *windows.Form4;
    Calculate("set b:=2");
    Calculate("set d:=4");
    EXPECT_EQ(variables.ListBox1->count(), 0); // hidden: left alone
    variables.show();
    ASSERT_EQ(Lines(variables.ListBox1), QStringList({"b:=2", "d:=4"}));
    QListWidgetItem* const b = variables.ListBox1->item(0);
    QListWidgetItem* const d = variables.ListBox1->item(1);
    SelectRows(variables.ListBox1, {1});

    // Visible: each changed entry moves its own row; the others stay as they are.
    for (const char* line : {"set a:=1", "set c:=3", "set b:=5", "1+1"})
        Calculate(QString::fromLatin1(line));
    EXPECT_EQ(Lines(variables.ListBox1), QStringList({"a:=1", "b:=5", "c:=3", "d:=4"}));
    EXPECT_EQ(variables.ListBox1->item(1), b);
    EXPECT_EQ(variables.ListBox1->item(3), d);
    EXPECT_TRUE(d->isSelected());

    // Hidden again, it catches up when shown, still row by row.
    variables.hide();
    Calculate("set e:=6");
    Variables.DeleteVariable("a");
    EXPECT_EQ(variables.ListBox1->count(), 4);
    variables.show();
    EXPECT_EQ(Lines(variables.ListBox1), QStringList({"b:=5", "c:=3", "d:=4", "e:=6"}));
    EXPECT_EQ(variables.ListBox1->item(2), d);

    // The functions window follows its store the same way.
    TForm3& functions = *windows.Form3;
    functions.show();
    Calculate("function f(x):=x");
    Calculate("function f(x):=2*x");
    Calculate("function e(x):=1");
    EXPECT_EQ(Lines(functions.ListBox1), QStringList({"e(x):=1", "f(x):=2*x"}));
}

TEST_F(GuiTest, DeleteRemovesEverySelectedEntryByName)
{
    TQuorbelWindows& windows = Start();
    for (const char* line : {"set a:=1", "set b:=2", "set c:=3", "function g(x;y):=x*y", "function h(x):=x"})
        Calculate(QString::fromLatin1(line));

    TForm4& variables = *windows.Form4;
    TForm3& functions = *windows.Form3;
    variables.show();
    functions.show();
    SelectRows(variables.ListBox1, {0, 2});
    QTest::mouseClick(variables.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Lines(variables.ListBox1), QStringList({"b:=2"}));
    EXPECT_EQ(Variables.size(), 1u);
    // Nothing selected: nothing happens.
    variables.ListBox1->clearSelection();
    QTest::mouseClick(variables.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Lines(variables.ListBox1), QStringList({"b:=2"}));

    EXPECT_EQ(Lines(functions.ListBox1), QStringList({"g(x;y):=x*y", "h(x):=x"}));
    SelectRows(functions.ListBox1, {0});
    QTest::mouseClick(functions.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Lines(functions.ListBox1), QStringList({"h(x):=x"}));
    Calculate("g(2;3)");
    EXPECT_TRUE(History().last().startsWith("error: "));
}

TEST_F(GuiTest, EditCopiesTheOneSelectedDefinitionToTheInputLine)
{
    TQuorbelWindows& windows = Start();
    Calculate("set x:=2");
    Calculate("set y:=5");
    Calculate("function f(a):=a+1");
    TForm4& variables = *windows.Form4;
    Rechner().Variablen1->trigger();
    ASSERT_TRUE(variables.isVisible());

    // Nothing selected: the main window only comes to the front.
    Rechner().Edit1->setText("keep");
    variables.ListBox1->clearSelection();
    QTest::mouseClick(variables.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(Rechner().Edit1->text(), "keep");
    // Two selected: the same.
    SelectRows(variables.ListBox1, {0, 1});
    QTest::mouseClick(variables.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(Rechner().Edit1->text(), "keep");

    // The one selected line, even when Ctrl-clicking away another left the
    // list's focus on the deselected line.
    SelectRows(variables.ListBox1, {0, 1});
    variables.ListBox1->setCurrentRow(1, QItemSelectionModel::Deselect);
    QTest::mouseClick(variables.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(Rechner().Edit1->text(), "set x:=2");
    EXPECT_TRUE(Rechner().isVisible());

    Calculate("set x:=7");
    SelectRows(variables.ListBox1, {0});
    QTest::mouseClick(variables.BitBtn4, Qt::LeftButton);
    QTest::keyClick(Rechner().Edit1, Qt::Key_Return);
    EXPECT_EQ(Variables.FindVariable("x")->value, 7.0);

    // Double-click in the functions window does the same.
    TForm3& functions = *windows.Form3;
    functions.show();
    functions.ListBox1->doItemsLayout();
    const QPoint first = functions.ListBox1->visualItemRect(functions.ListBox1->item(0)).center();
    QTest::mouseClick(functions.ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(functions.ListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(Rechner().Edit1->text(), "function f(a):=a+1");
}

TEST_F(GuiTest, SavedListsAreReadBackAtTheNextStartFunctionsFirst)
{
    TQuorbelWindows& windows = Start();
    for (const char* line : {"function a(x):=x+1", "function b(x):=x+2", "function c(x):=x+3", "set y:=1/3"})
        Calculate(QString::fromLatin1(line));
    QTest::mouseClick(windows.Form3->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(windows.Form4->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ReadFile("function.lst"), "function c(x):=x+3\r\nfunction b(x):=x+2\r\nfunction a(x):=x+1\r\n");
    // A variable file line that needs a function proves the reading order.
    WriteFile("variable.lst", ReadFile("variable.lst") + "set z:=c(1)\r\n");

    Restart();
    TQuorbelWindows& again = Start();
    again.Form3->show();
    again.Form4->show();
    EXPECT_EQ(Lines(again.Form3->ListBox1), QStringList({"a(x):=x+1", "b(x):=x+2", "c(x):=x+3"}));
    EXPECT_EQ(Lines(again.Form4->ListBox1), QStringList({"y:=0.33333333333333", "z:=4"}));
    EXPECT_EQ(Variables.FindVariable("y")->value, 0.33333333333333);
    EXPECT_EQ(NewHistory(), QStringList()); // reading writes no history

    // Read back newest first, the functions come out reversed on the next save.
    QTest::mouseClick(again.Form3->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(ReadFile("function.lst"), "function a(x):=x+1\r\nfunction b(x):=x+2\r\nfunction c(x):=x+3\r\n");
}

TEST_F(GuiTest, BrokenOrMissingListFilesAreSkippedSilently)
{
    WriteFile("function.lst", "function :=\r\nfunction sq(x):=x^2\r\n");
    WriteFile("variable.lst", "set big:=1e400\r\nset n:=sq(3)\nrubbish(\r\n");
    TQuorbelWindows& windows = Start();
    windows.Form3->show();
    windows.Form4->show();
    EXPECT_EQ(Lines(windows.Form3->ListBox1), QStringList({"sq(x):=x^2"}));
    EXPECT_EQ(Lines(windows.Form4->ListBox1), QStringList({"n:=9"}));
    EXPECT_EQ(faults_, QStringList());

    Restart();
    QFile::remove("function.lst");
    QFile::remove("variable.lst");
    TQuorbelWindows& empty = Start();
    empty.Form3->show();
    empty.Form4->show();
    EXPECT_EQ(empty.Form3->ListBox1->count(), 0);
    EXPECT_EQ(empty.Form4->ListBox1->count(), 0);
    EXPECT_EQ(faults_, QStringList());
}

TEST_F(GuiTest, SaveThatCannotWriteLeavesTheFileAndSaysWhy)
{
    const auto reason = [](int error) { return QString::fromStdString(std::generic_category().message(error)); };
    TQuorbelWindows& windows = Start();
    windows.Form4->show();
    Calculate("set x:=1");
    Calculate("function f(x):=x");
    // A directory in the file's place cannot be replaced by a file; a file
    // made read-only is not replaced.
    ASSERT_TRUE(QDir().mkdir("variable.lst"));
    WriteFile("function.lst", "function old(x):=x\r\n");
    ASSERT_TRUE(QFile::setPermissions("function.lst", QFileDevice::ReadOwner));
    QTest::mouseClick(windows.Form4->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(windows.Form3->BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo("variable.lst").isDir());
    EXPECT_EQ(ReadFile("function.lst"), "function old(x):=x\r\n");
    EXPECT_EQ(faults_,
              QStringList({"Could not save variable.lst: " + reason(EISDIR),
                           "Could not save function.lst: " + reason(EACCES)}));
    EXPECT_EQ(Lines(windows.Form4->ListBox1), QStringList({"x:=1"}));
}

} // namespace quorbel
