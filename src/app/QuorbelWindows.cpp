#include "QuorbelWindows.h"

namespace quorbel {

TQuorbelWindows::TQuorbelWindows()
{
    Rechner = std::make_unique<TRechner>();
    Form3 = std::make_unique<TForm3>(*Rechner);
    Form4 = std::make_unique<TForm4>(*Rechner);
    Form5 = std::make_unique<TForm5>(*Rechner);

    Rechner->Toggles().AttachWindow(QStringLiteral("Funktionen1"), Form3.get());
    Rechner->Toggles().AttachWindow(QStringLiteral("Variablen1"), Form4.get());
    Rechner->AddQuitWatchedWindow(Form5.get());

    QObject::connect(Rechner.get(), &TRechner::FunctionsChanged, Form3.get(), &TForm3::RefreshList);
    QObject::connect(Rechner.get(), &TRechner::VariablesChanged, Form4.get(), &TForm4::RefreshList);
    QObject::connect(Rechner.get(), &TRechner::MiniRequested, Form5.get(), &TForm5::EnterMiniMode);
}

TQuorbelWindows::~TQuorbelWindows() = default;

} // namespace quorbel
