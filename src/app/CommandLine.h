#pragma once
// The two questions the desktop program answers on the terminal, before any
// window exists. Every other argument is ignored: the program takes none.

#include <ostream>
#include <string>
#include <vector>

namespace quorbel {

enum class TStartRequest { RunCalculator, ShowHelp, ShowVersion };

// The first "--help" or "--version" among the arguments (the program name
// excluded) decides; without either the calculator runs.
TStartRequest ReadStartRequest(const std::vector<std::string>& args);

// Writes the help or the version text for a request that asks for one.
void AnswerStartRequest(TStartRequest request, std::ostream& out);

} // namespace quorbel
