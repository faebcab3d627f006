#pragma once
// The application object: numeric conventions, and the one place where a
// failure escaping an event handler is reported.

#include <QApplication>
#include <QString>

#include <functional>

namespace quorbel {

class TQuorbelApplication : public QApplication {
    Q_OBJECT

public:
    // Sets the point as decimal separator for every conversion, whatever the
    // user's locale, and the program's title.
    TQuorbelApplication(int& argc, char** argv);
    ~TQuorbelApplication() override;

    // Shows the text of a failure raised while handling an event (for example
    // "Floating point overflow"); the program then goes on. Installed as the
    // program's fault presenter; tests replace it so that no modal box waits
    // for a person.
    std::function<void(const QString& text)> FaultPresenter;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quorbel
