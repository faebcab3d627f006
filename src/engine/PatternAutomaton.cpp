#include "PatternAutomaton.h"

#include "RegObj.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <map>
#include <stdexcept>

namespace quorbel {

namespace {

// A nondeterministic automaton with empty moves, built from the matcher trees
// in the textbook way: every matcher becomes a piece with one entry and one exit.
struct NfaState {
    std::vector<int> empty;  // states reached without reading
    std::bitset<256> bytes;  // bytes that lead to target
    int target = -1;
    int accepts = -1; // the pattern whose piece ends here
};

struct Piece {
    int entry;
    int exit;
};

class NfaBuilder final : public TMatcherVisitor {
public:
    std::vector<NfaState> states;

    int NewState()
    {
        states.emplace_back();
        return static_cast<int>(states.size()) - 1;
    }

    Piece Build(const TMatcher& matcher)
    {
        matcher.Accept(*this);
        return piece_;
    }

    void VisitChar(unsigned char c) override
    {
        std::bitset<256> set;
        if (c != 0)
            set.set(c);
        piece_ = Step(set);
    }
    void VisitRange(unsigned char lo, unsigned char hi) override
    {
        std::bitset<256> set;
        for (unsigned c = std::max(lo, static_cast<unsigned char>(1)); c <= hi; ++c)
            set.set(c);
        piece_ = Step(set);
    }
    void VisitAny() override
    {
        std::bitset<256> set;
        set.set();
        set.reset(0);
        piece_ = Step(set);
    }
    void VisitString(const std::string& s) override
    {
        const int entry = NewState();
        int exit = entry;
        for (const char c : s) {
            const int next = NewState();
            states[exit].bytes.set(static_cast<unsigned char>(c));
            states[exit].target = next;
            exit = next;
        }
        piece_ = {entry, exit};
    }
    void VisitSequence(const TMatcher& first, const TMatcher& second) override
    {
        const Piece a = Build(first);
        const Piece b = Build(second);
        states[a.exit].empty.push_back(b.entry);
        piece_ = {a.entry, b.exit};
    }
    void VisitAlternative(const TMatcher& first, const TMatcher& second) override
    {
        const Piece a = Build(first);
        const Piece b = Build(second);
        piece_ = Join({a, b});
    }
    void VisitStar(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        const int entry = NewState();
        states[entry].empty.push_back(a.entry);
        states[a.exit].empty.push_back(entry);
        piece_ = {entry, entry};
    }
    void VisitPlus(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        const int exit = NewState();
        states[a.exit].empty.push_back(exit);
        states[exit].empty.push_back(a.entry);
        piece_ = {a.entry, exit};
    }
    void VisitOptional(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        states[a.entry].empty.push_back(a.exit);
        piece_ = a;
    }

private:
    Piece Step(const std::bitset<256>& set)
    {
        const int entry = NewState();
        const int exit = NewState();
        states[entry].bytes = set;
        states[entry].target = exit;
        return {entry, exit};
    }

    Piece Join(std::initializer_list<Piece> pieces)
    {
        const int entry = NewState();
        const int exit = NewState();
        for (const Piece& p : pieces) {
            states[entry].empty.push_back(p.entry);
            states[p.exit].empty.push_back(exit);
        }
        return {entry, exit};
    }

    Piece piece_{0, 0};
};

using StateSet = std::vector<int>; // sorted NFA state numbers

void Close(const std::vector<NfaState>& nfa, StateSet& set)
{
    std::vector<char> seen(nfa.size(), 0);
    std::vector<int> work(set.begin(), set.end());
    for (int s : set)
        seen[static_cast<std::size_t>(s)] = 1;
    while (!work.empty()) {
        const int s = work.back();
        work.pop_back();
        for (int t : nfa[static_cast<std::size_t>(s)].empty) {
            if (!seen[static_cast<std::size_t>(t)]) {
                seen[static_cast<std::size_t>(t)] = 1;
                set.push_back(t);
                work.push_back(t);
            }
        }
    }
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
}

} // namespace

void TPatternAutomaton::Clear()
{
    next_.clear();
    accepts_.clear();
}

void TPatternAutomaton::Build(const std::vector<const TMatcher*>& patterns)
{
    Clear();
    NfaBuilder builder;
    const int start = builder.NewState();
    for (std::size_t row = 0; row < patterns.size(); ++row) {
        if (patterns[row] == nullptr)
            continue;
        const Piece piece = builder.Build(*patterns[row]);
        builder.states[static_cast<std::size_t>(start)].empty.push_back(piece.entry);
        builder.states[static_cast<std::size_t>(piece.exit)].accepts = static_cast<int>(row);
    }
    const std::vector<NfaState>& nfa = builder.states;

    // Bytes that every move treats alike share one column while building.
    std::vector<int> byteClass(256, 0);
    std::vector<int> representative{0};
    {
        std::map<std::vector<bool>, int> classes;
        for (int b = 1; b < 256; ++b) {
            std::vector<bool> signature;
            for (const NfaState& s : nfa)
                if (s.target >= 0)
                    signature.push_back(s.bytes.test(static_cast<std::size_t>(b)));
            auto [it, added] = classes.emplace(signature, static_cast<int>(representative.size()));
            if (added)
                representative.push_back(b);
            byteClass[static_cast<std::size_t>(b)] = it->second;
        }
    }

    std::map<StateSet, std::size_t> numbers;
    std::vector<StateSet> sets;
    auto number = [&](StateSet set) {
        auto [it, added] = numbers.emplace(set, sets.size());
        if (added)
            sets.push_back(std::move(set));
        return it->second;
    };
    number(StateSet{});
    StateSet first{start};
    Close(nfa, first);
    number(first);

    std::vector<std::vector<std::size_t>> moves;
    for (std::size_t d = 0; d < sets.size(); ++d) {
        std::vector<std::size_t> row(representative.size(), DeadState);
        for (std::size_t k = 1; k < representative.size(); ++k) {
            const auto byte = static_cast<std::size_t>(representative[k]);
            StateSet next;
            for (int s : sets[d]) {
                const NfaState& state = nfa[static_cast<std::size_t>(s)];
                if (state.target >= 0 && state.bytes.test(byte))
                    next.push_back(state.target);
            }
            if (next.empty())
                continue;
            Close(nfa, next);
            row[k] = number(std::move(next));
        }
        moves.push_back(std::move(row));
    }
    if (sets.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("pattern automaton too large");

    next_.assign(sets.size() * 256, DeadState);
    accepts_.assign(sets.size(), -1);
    for (std::size_t d = 0; d < sets.size(); ++d) {
        for (std::size_t b = 1; b < 256; ++b)
            next_[d * 256 + b] = static_cast<std::uint16_t>(moves[d][static_cast<std::size_t>(byteClass[b])]);
        for (int s : sets[d]) {
            const int row = nfa[static_cast<std::size_t>(s)].accepts;
            if (row >= 0 && (accepts_[d] < 0 || row < accepts_[d]))
                accepts_[d] = row;
        }
    }
}

} // namespace quorbel
