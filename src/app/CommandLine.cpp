#include "CommandLine.h"

#include "AppIdentity.h"

namespace quorbel {

namespace {

constexpr const char* Usage = "Usage: quorbel [--help | --version]\n"
                              "Starts Quorbel, the scientific calculator for laser and optics laboratories.\n"
                              "Any other argument is ignored.\n"
                              "\n"
                              "  --help       show this help and exit\n"
                              "  --version    show the version and exit\n";

} // namespace

TStartRequest ReadStartRequest(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--help")
            return TStartRequest::ShowHelp;
        if (arg == "--version")
            return TStartRequest::ShowVersion;
    }
    return TStartRequest::RunCalculator;
}

void AnswerStartRequest(TStartRequest request, std::ostream& out)
{
    if (request == TStartRequest::ShowHelp)
        out << Usage;
    else if (request == TStartRequest::ShowVersion)
        out << "quorbel, Quorbel " << ProjectVersion << '\n';
}

} // namespace quorbel
