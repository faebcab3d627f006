// Feeds arbitrary bytes as the two list files through the start-up loading,
// then checks that saving and loading again keeps exactly what was loaded.

#include "Evaluate.h"
#include "ListFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

void WriteFile(const char* name, const char* data, std::size_t size)
{
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

std::string ReadFile(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string SortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    std::sort(lines.begin(), lines.end());
    std::string joined;
    for (const auto& line : lines)
        joined += line + '\n';
    return joined;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char directory[] = "/tmp/quorbel-fuzz-lists-XXXXXX";
    if (::mkdtemp(directory) == nullptr || ::chdir(directory) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte splits the rest between the function and the variable file.
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::size_t split = size == 0 ? 0 : std::min<std::size_t>(size - 1, data[0] * (size - 1) / 255);
    WriteFile(quorbel::FunctionListFile, size == 0 ? bytes : bytes + 1, split);
    WriteFile(quorbel::VariableListFile, size == 0 ? bytes : bytes + 1 + split, size == 0 ? 0 : size - 1 - split);

    quorbel::InitEngine();
    quorbel::LoadListFiles();
    if (!quorbel::SaveFunctions() || !quorbel::SaveVariables())
        __builtin_trap();
    const std::string functions = ReadFile(quorbel::FunctionListFile);
    const std::string variables = ReadFile(quorbel::VariableListFile);

    quorbel::InitEngine();
    quorbel::LoadListFiles();
    if (!quorbel::SaveFunctions() || !quorbel::SaveVariables())
        __builtin_trap();
    // Functions come back in reverse order; variables in their own order.
    if (SortedLines(ReadFile(quorbel::FunctionListFile)) != SortedLines(functions))
        __builtin_trap();
    if (ReadFile(quorbel::VariableListFile) != variables)
        __builtin_trap();
    quorbel::DoneEngine();
    return 0;
}
