#pragma once
// The dialog in which the user types a refractive index. One dialog serves
// every window with a medium; its text stays between uses.

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace quorbel {

class TIndexForm : public QDialog {
    Q_OBJECT

public:
    explicit TIndexForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The index the dialog starts from; an empty box is filled with it.
    void TellIndex(double index);
    double GetIndex() const { return index_; }

    // Shows the dialog modally and returns its result (Accepted or Rejected).
    int ShowModal();
    // Replaces the modal loop, so that tests answer the dialog themselves: it
    // gets the dialog, acts on it and returns the result.
    std::function<int(TIndexForm&)> Answer;

    void Edit1Change();
    void OKButtonClick();
    void CancelButtonClick();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStoredIndex();

    double index_ = 1;
};

} // namespace quorbel
