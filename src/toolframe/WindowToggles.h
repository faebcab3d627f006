#pragma once
// Opening and closing the secondary windows from the main window. Each toggle
// is a checkable menu item, optionally a toolbar button, and the window they
// stand for. The menu item's check mark decides; the button follows it, and a
// window that is hidden or closed by any means clears the mark and raises the
// button. A toggle whose window has not been attached stays disabled.

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace quorbel {

class TWindowToggles : public QObject {
    Q_OBJECT

public:
    explicit TWindowToggles(QObject* parent = nullptr);

    // Declares a toggle. The item is made checkable; item and button are
    // disabled until a window is attached.
    void AddToggle(QAction* item, QAbstractButton* button = nullptr);

    // Attaches a window to the toggle whose menu item has the given
    // objectName, enabling its item and button. Returns false when there is no
    // such toggle or it already has a window.
    bool AttachWindow(const QString& itemName, QWidget* window);

    // What choosing the menu item or clicking the button does.
    void Toggle(QAction* item);

    QWidget* Window(const QString& itemName) const;
    // Every attached window, in the order of the toggles.
    std::vector<QWidget*> Windows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TToggle {
        QPointer<QAction> item;
        QPointer<QAbstractButton> button;
        QPointer<QWidget> window;
    };

    TToggle* FindByItem(const QAction* item);
    TToggle* FindByWindow(const QObject* window);
    const TToggle* FindByName(const QString& itemName) const;
    static void SetMark(TToggle& toggle, bool checked);

    std::vector<TToggle> toggles_;
};

} // namespace quorbel
