// What the desktop program answers on the terminal before any window exists.

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbel {
namespace {

TEST(StartRequest, FirstHelpOrVersionDecidesAndEverythingElseIsIgnored)
{
    struct TCase {
        std::vector<std::string> args;
        TStartRequest request;
    };
    const TCase cases[] = {
        {{}, TStartRequest::RunCalculator},
        {{"--help"}, TStartRequest::ShowHelp},
        {{"--version"}, TStartRequest::ShowVersion},
        {{"-platform", "xcb", "--version"}, TStartRequest::ShowVersion},
        {{"--version", "--help"}, TStartRequest::ShowVersion},
        {{"--help", "--version"}, TStartRequest::ShowHelp},
        // Near misses and other options start the calculator, as any argument did.
        {{"-h"}, TStartRequest::RunCalculator},
        {{"-v"}, TStartRequest::RunCalculator},
        {{"--Version"}, TStartRequest::RunCalculator},
        {{"--help=all"}, TStartRequest::RunCalculator},
        {{"variable.lst"}, TStartRequest::RunCalculator},
        {{""}, TStartRequest::RunCalculator},
    };
    for (const TCase& c : cases) {
        std::string joined;
        for (const std::string& arg : c.args)
            joined += "[" + arg + "]";
        SCOPED_TRACE(joined);
        EXPECT_EQ(ReadStartRequest(c.args), c.request);
    }
}

} // namespace
} // namespace quorbel
