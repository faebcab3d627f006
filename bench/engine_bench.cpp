// Cost of one calculator line, fresh parse, tree and evaluation each time, side
// by side with muparser creating a parser, setting the same expression and
// evaluating it once.

#include "BenchCorpus.h"
#include "Evaluate.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

using quorbel::bench::CorpusLine;

// Keeps every run's time per iteration while the console shows them as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

std::string Name(const char* side, std::size_t index)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s/line%02zu", side, index + 1);
    return name;
}

void PrintSideBySide(const std::vector<CorpusLine>& corpus, const std::map<std::string, double>& ns)
{
    std::printf("\n%-6s %12s %12s %8s  %s\n", "line", "quorbel ns", "muparser ns", "ratio", "expression");
    double logOurs = 0, logTheirs = 0, logRatio = 0;
    int paired = 0;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const double ours = ns.at(Name("quorbel", i));
        const auto theirs = ns.find(Name("muparser", i));
        std::string text = corpus[i].ours.substr(0, 48);
        if (theirs == ns.end()) {
            std::printf("%-6zu %12.1f %12s %8s  %s\n", i + 1, ours, "-", "-", text.c_str());
            continue;
        }
        const double ratio = ours / theirs->second;
        std::printf("%-6zu %12.1f %12.1f %8.3f  %s\n", i + 1, ours, theirs->second, ratio, text.c_str());
        logOurs += std::log(ours);
        logTheirs += std::log(theirs->second);
        logRatio += std::log(ratio);
        ++paired;
    }
    if (paired > 0) {
        std::printf("%-6s %12.1f %12.1f %8.3f  (geometric mean over the %d lines both can read)\n", "mean",
                    std::exp(logOurs / paired), std::exp(logTheirs / paired), std::exp(logRatio / paired), paired);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::vector<CorpusLine> corpus = quorbel::bench::LoadCorpus(QUORBEL_BENCH_CORPUS);

    quorbel::InitEngine();
    quorbel::bench::DefineCorpusNames();

    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const std::string ours = corpus[i].ours;
        benchmark::RegisterBenchmark(Name("quorbel", i).c_str(), [ours](benchmark::State& state) {
            for (auto _ : state) {
                const quorbel::EvalResult r = quorbel::EvaluateExpression(ours);
                benchmark::DoNotOptimize(r);
            }
        });
        if (corpus[i].muparser.empty())
            continue;
        const std::string theirs = corpus[i].muparser;
        benchmark::RegisterBenchmark(Name("muparser", i).c_str(), [theirs](benchmark::State& state) {
            double x = quorbel::bench::CorpusX;
            double y = quorbel::bench::CorpusY;
            for (auto _ : state) {
                mu::Parser parser;
                parser.DefineVar("x", &x);
                parser.DefineVar("y", &y);
                parser.SetExpr(theirs);
                benchmark::DoNotOptimize(parser.Eval());
            }
        });
    }

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSideBySide(corpus, reporter.nanoseconds);
    benchmark::Shutdown();
    quorbel::DoneEngine();
    return 0;
}
