// Start-up reading of large lists: 100,000 stored functions (and, for
// comparison, 100,000 variables) read from their list files, with the CPU
// time and the heap they take, each beside its target.

#include "Evaluate.h"
#include "ListFiles.h"

#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

double CpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

double WallSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Measured {
    double cpuSeconds;
    double wallSeconds;
    std::size_t heapBytes;
    std::size_t stored;
};

// One reading of the file into an empty engine, as at start-up: the heap
// grows from the system then, so its first use is part of the cost.
Measured Load(const std::string& path, bool functions)
{
    quorbel::InitEngine();
    malloc_trim(0);
    const std::size_t heapBefore = HeapInUse();
    const double cpu = CpuSeconds();
    const double wall = WallSeconds();
    quorbel::LoadListFile(path);
    Measured m {CpuSeconds() - cpu, WallSeconds() - wall, HeapInUse() - heapBefore,
                functions ? quorbel::Functions.size() : quorbel::Variables.size()};
    quorbel::DoneEngine();
    malloc_trim(0);
    return m;
}

void Report(const char* what, const Measured& m, int count, const char* reference)
{
    std::printf("%-18s %6.3f s CPU %6.3f s wall %7.1f MB heap %5zu bytes each (%zu stored)  reference: %s\n", what,
                m.cpuSeconds, m.wallSeconds, static_cast<double>(m.heapBytes) / 1e6,
                m.heapBytes / static_cast<std::size_t>(count), m.stored, reference);
}

} // namespace

int main()
{
    constexpr int Count = 100000;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorbel-load-bench";
    std::filesystem::create_directories(folder);
    const std::string functions = (folder / "function.lst").string();
    const std::string variables = (folder / "variable.lst").string();
    {
        // A typical definition: two parameters and a body of about 20 characters.
        std::ofstream out(functions, std::ios::binary);
        for (int i = 0; i < Count; ++i)
            out << "function f" << i << "(x;y):=x*y+x/y-2.5*sin(x)\r\n";
        std::ofstream vars(variables, std::ios::binary);
        for (int i = 0; i < Count; ++i)
            vars << "set v" << i << ":=" << i << ".25\r\n";
    }
    Report("100,000 functions", Load(functions, true), Count, "under 0.5 s, well under 1,000 bytes each");
    Report("100,000 variables", Load(variables, false), Count, "as functions, for comparison");
    std::filesystem::remove_all(folder);
    return 0;
}
