#include "FaultReport.h"

#include <QtGlobal>

namespace quorbel {

namespace {

TFaultPresenter& Presenter()
{
    static TFaultPresenter presenter;
    return presenter;
}

} // namespace

void SetFaultPresenter(TFaultPresenter presenter)
{
    Presenter() = std::move(presenter);
}

void PresentFault(const QString& text)
{
    if (Presenter())
        Presenter()(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

} // namespace quorbel
