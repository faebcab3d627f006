#pragma once
// The mini calculator: the input line alone, always on top, standing in for
// the main window, which is hidden meanwhile and still does all the work.

#include "InputLine.h"

#include <QWidget>

class QPushButton;

namespace quorbel {

class TRechner;

class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(TRechner& rechner, QWidget* parent = nullptr);

    // "mini": the main window hides and this window takes its input line.
    void EnterMiniMode();

    QPushButton* BitBtn1 = nullptr; // return to the main window
    QPushButton* BitBtn4 = nullptr; // "C"
    TInputLine* Edit1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Edit1Enter();
    void BitBtn4Click();
    void ReturnFromMinimised();

    TRechner& rechner_;
};

} // namespace quorbel
