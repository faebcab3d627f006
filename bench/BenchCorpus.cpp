#include "BenchCorpus.h"

#include "Evaluate.h"

#include <fstream>
#include <stdexcept>

namespace quorbel::bench {

std::vector<CorpusLine> LoadCorpus(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the corpus " + path);
    std::vector<CorpusLine> lines;
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#')
            continue;
        const auto tab = text.find('\t');
        lines.push_back({text.substr(0, tab), tab == std::string::npos ? std::string() : text.substr(tab + 1)});
    }
    return lines;
}

void DefineCorpusNames()
{
    EvaluateExpression("set x:=2.5");
    EvaluateExpression("set y:=-1.25");
    EvaluateExpression("function g(a;b):=a*b+a/b");
}

} // namespace quorbel::bench
