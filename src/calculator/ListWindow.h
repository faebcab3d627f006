#pragma once
// The window that lists one of the engine's stores: the variables window and
// the functions window are this window with their own texts and operations.

#include "CalculatorInput.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;
class QPushButton;

namespace quorbel {

struct TListKind {
    QString caption;     // window caption
    QString saveHint;    // hint of "save"
    QString closeHint;   // hint of "Ok"
    QString editPrefix;  // put before a line when it goes back to the input line
    QChar nameEnd;       // the name of a list line is the text before this
    std::function<std::vector<std::string>()> lines; // the store's entries as list lines, in store order
    std::function<void(std::string_view name)> remove;
    std::function<bool()> save; // reports a failure itself
};

class TListWindow : public QWidget {
    Q_OBJECT

public:
    TListWindow(TListKind kind, TCalculatorInput& calculator, QWidget* parent = nullptr);

    // Rebuilds the list from the store.
    void RefreshList();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "delete"
    QPushButton* BitBtn3 = nullptr; // "save"
    QPushButton* BitBtn4 = nullptr; // "edit"
    QPushButton* BitBtn2 = nullptr; // "Ok"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

    TListKind kind_;
    TCalculatorInput& calculator_;
};

} // namespace quorbel
