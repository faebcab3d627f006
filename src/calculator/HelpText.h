#pragma once
// The help text of the about window, in the info-text markup: one paragraph
// per line. Its sections begin with the topics the program opens it at.

#include <string>

namespace quorbel {

std::string HelpText();

} // namespace quorbel
