// Quorbel: start-up, event loop, shut-down.

#include "AppIdentity.h"
#include "CommandLine.h"
#include "Evaluate.h"
#include "QuorbelApplication.h"
#include "QuorbelWindows.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Answered before the application object exists, so that they need no
    // display.
    const quorbel::TStartRequest request = quorbel::ReadStartRequest(std::vector<std::string>(argv + 1, argv + argc));
    if (request != quorbel::TStartRequest::RunCalculator) {
        quorbel::AnswerStartRequest(request, std::cout);
        return 0;
    }

    quorbel::TQuorbelApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quorbel::DesktopFileName));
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
