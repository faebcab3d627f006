#pragma once
// The main window's history: one line per entered expression and per result,
// scrolling sideways for lines wider than the window. Every line has the
// height of one and the width of the widest, measured once when it arrives,
// so that adding a line does not measure all those before it again (a list
// of lines of their own sizes lays out every line's text on each addition,
// which made Enter slower with every line of the day).

#include <QListWidget>
#include <QSize>

namespace quorbel {

class TWidestLineDelegate;

class THistoryList : public QListWidget {
public:
    explicit THistoryList(QWidget* parent = nullptr);
    ~THistoryList() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Measure(int first, int last);
    void MeasureAll();

    TWidestLineDelegate* lines_;
};

} // namespace quorbel
