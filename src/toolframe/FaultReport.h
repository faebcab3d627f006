#pragma once
// Where a failure raised while handling an event is shown: a floating-point
// fault of the engine ("Floating point overflow"), or anything else. Handlers
// that call into the engine run their work through ReportFaults, so that no
// exception unwinds through Qt's event delivery, which is not built to carry
// one. The application installs the presenter (a message box); until then a
// fault is written to the log.

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace quorbel {

using TFaultPresenter = std::function<void(const QString& text)>;

void SetFaultPresenter(TFaultPresenter presenter);
void PresentFault(const QString& text);

template <class Work> void ReportFaults(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& failure) {
        PresentFault(QString::fromLocal8Bit(failure.what()));
    }
}

} // namespace quorbel
