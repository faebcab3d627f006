// Quorbel: start-up, event loop, shut-down.

#include "Evaluate.h"
#include "QuorbelApplication.h"
#include "QuorbelWindows.h"

int main(int argc, char** argv)
{
    quorbel::TQuorbelApplication app(argc, argv);
    quorbel::InitEngine();

    int exitCode = 0;
    {
        quorbel::TQuorbelWindows windows;
        QObject::connect(windows.Rechner.get(), &quorbel::TRechner::Closed, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        windows.Rechner->show();
        // Its first activation opens the about window after a first start, so
        // the main window asks for the focus rather than wait for a window
        // manager to give it.
        windows.Rechner->activateWindow();
        exitCode = app.exec();
    }
    quorbel::DoneEngine();
    return exitCode;
}
