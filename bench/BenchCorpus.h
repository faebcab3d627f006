#pragma once
// The benchmark corpus: typical calculator lines, each with the same
// calculation in muparser's syntax where muparser has one.

#include <string>
#include <vector>

namespace quorbel::bench {

struct CorpusLine {
    std::string ours;
    std::string muparser; // empty where muparser has no equivalent
};

// Reads the tab-separated corpus; lines starting with '#' are comments.
std::vector<CorpusLine> LoadCorpus(const std::string& path);

// The definitions every corpus line may use: x, y and g(a;b).
void DefineCorpusNames();

constexpr double CorpusX = 2.5;
constexpr double CorpusY = -1.25;

} // namespace quorbel::bench
