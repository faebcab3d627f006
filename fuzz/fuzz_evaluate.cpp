// Feeds each line of the input to EvaluateExpression, so that definitions carry
// over to later lines, and checks that every stored function prints as a
// definition that reads back to the same text, and that the scanner's
// automaton cuts every line into the same tokens as the token table.

#include "Evaluate.h"
#include "ListFiles.h"
#include "ScannerCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void EvaluateGuarded(std::string_view line)
{
    try {
        quorbel::EvaluateExpression(line);
    } catch (const quorbel::FloatingPointFault&) {
    }
}

// What the functions window saves must define the same function again.
void CheckPrintedFunctionsReadBack()
{
    std::vector<std::string> printed;
    for (const quorbel::TFunctionDef& function : quorbel::Functions)
        printed.push_back(quorbel::FunctionListLine(function));
    for (const std::string& text : printed) {
        const quorbel::EvalResult r = quorbel::EvaluateExpression("function " + text);
        if (r.code != 108)
            __builtin_trap();
        const std::string name = text.substr(0, text.find('('));
        if (quorbel::FunctionListLine(*quorbel::Functions.FindFunction(name)) != text)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quorbel::InitEngine();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(start, end - start);
        if (!quorbel::ScannersAgree(line))
            __builtin_trap();
        // A line starting with a NUL switches the angle mode, to reach both.
        if (!line.empty() && line[0] == '\0')
            quorbel::Degrees = !quorbel::Degrees;
        else
            EvaluateGuarded(line);
        start = end + 1;
    }
    CheckPrintedFunctionsReadBack();
    quorbel::DoneEngine();
    return 0;
}
