#pragma once
// The window that lists one of the engine's stores: the variables window and
// the functions window are this window with their own texts and operations.

#include "CalculatorInput.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;
class QPushButton;

namespace quorbel {

struct TListKind {
    QString caption;                                 // window caption
    QString saveHint;                                // hint of "save"
    QString closeHint;                               // hint of "Ok"
    QString editPrefix;                              // put before a line when it goes back to the input line
    QChar nameEnd;                                   // the name of a list line is the text before this
    std::function<std::vector<std::string>()> lines; // the store's entries as list lines, in store order
    // The list line of the entry of that name, or none when there is no such entry.
    std::function<std::optional<std::string>(std::string_view name)> line;
    // The names changed since the last call; false when every entry may have.
    std::function<bool(std::vector<std::string>& names)> takeChanges;
    std::function<void(std::string_view name)> remove;
    std::function<bool()> save; // reports a failure itself
};

class TListWindow : public QWidget {
    Q_OBJECT

public:
    TListWindow(TListKind kind, TCalculatorInput& calculator, QWidget* parent = nullptr);

    // Brings the list up to date with the store, row by changed row, while
    // the window is visible; a hidden window catches up when it is shown.
    void RefreshList();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "delete"
    QPushButton* BitBtn3 = nullptr; // "save"
    QPushButton* BitBtn4 = nullptr; // "edit"
    QPushButton* BitBtn2 = nullptr; // "Ok"

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

    void UpdateList();
    void RebuildList();
    void UpdateEntry(const std::string& name);

    TListKind kind_;
    TCalculatorInput& calculator_;
    // The names of the listed entries in the list's order; empty until the
    // window is first shown.
    std::vector<std::string> names_;
    bool built_ = false;
};

} // namespace quorbel
