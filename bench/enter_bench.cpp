// The cost of one Enter in the main window, offscreen, with 0, 10,000 and
// 100,000 stored variables: the variables window hidden (as it usually is)
// and shown; and with a long history. The line goes through the input line's
// own key handling.

#include "Evaluate.h"
#include "PrivateSession.h"
#include "QuorbelApplication.h"
#include "QuorbelWindows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

double CpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Milliseconds of CPU per Enter, over enough presses to be steady.
double PerEnter(QLineEdit* edit, const QString& line, int presses)
{
    const double start = CpuSeconds();
    for (int i = 0; i < presses; ++i) {
        edit->setText(line);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    return (CpuSeconds() - start) * 1e3 / presses;
}

void AddVariables(std::size_t upTo)
{
    for (std::size_t i = quorbel::Variables.size(); i < upTo; ++i) {
        std::string name = "v";
        name += std::to_string(i);
        quorbel::Variables.AddVariable(name).value = static_cast<double>(i);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quorbel::TQuorbelApplication app(argc, argv);
    const TPrivateSession session;

    std::printf("%-12s %16s %16s %22s  %s\n", "variables", "hidden ms/Enter", "shown ms/Enter", "shown, set ms/Enter",
                "reference (before, hidden)");
    const char* references[] = {"5.6", "20", "178"};
    int row = 0;
    for (std::size_t count : {std::size_t {0}, std::size_t {10000}, std::size_t {100000}}) {
        AddVariables(count);
        // Fresh windows for every row, as at a start with that many variables.
        auto windows = std::make_unique<quorbel::TQuorbelWindows>();
        windows->Rechner->show();
        QLineEdit* edit = windows->Rechner->Edit1;
        const double hidden = PerEnter(edit, QStringLiteral("1+2"), 200);
        windows->Form4->show();
        const double shown = PerEnter(edit, QStringLiteral("1+2"), 200);
        const double set = PerEnter(edit, QStringLiteral("set v0:=v0+1"), 200);
        std::printf("%-12zu %16.3f %16.3f %22.3f  %s ms\n", count, hidden, shown, set, references[row++]);
    }

    // A long day: the history's length must not weigh on Enter either.
    auto windows = std::make_unique<quorbel::TQuorbelWindows>();
    windows->Rechner->show();
    QLineEdit* edit = windows->Rechner->Edit1;
    const double fresh = PerEnter(edit, QStringLiteral("1+2"), 200);
    PerEnter(edit, QStringLiteral("1+2"), 10000); // two history lines each
    const double day = PerEnter(edit, QStringLiteral("1+2"), 200);
    std::printf("history of %d lines: %.3f ms/Enter (reference: %.3f ms with a short history)\n",
                windows->Rechner->ListBox1->count(), day, fresh);
    return 0;
}
