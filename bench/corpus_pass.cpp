// One pass over the corpus, counted by callgrind between the two markers:
// instructions per line are stable where wall-clock times are not.

#include "BenchCorpus.h"
#include "Evaluate.h"

#include <valgrind/callgrind.h>

#include <cstdio>

int main()
{
    const auto corpus = quorbel::bench::LoadCorpus(QUORBEL_BENCH_CORPUS);
    quorbel::InitEngine();
    quorbel::bench::DefineCorpusNames();

    // A first pass grows the working buffers, as the calculator's first lines do.
    for (const auto& line : corpus)
        quorbel::EvaluateExpression(line.ours);

    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    for (const auto& line : corpus)
        quorbel::EvaluateExpression(line.ours);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;

    std::printf("%zu\n", corpus.size());
    quorbel::DoneEngine();
    return 0;
}
