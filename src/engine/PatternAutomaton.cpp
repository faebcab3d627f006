/*
 * Turns a list of matcher trees into a byte-indexed deterministic table in four stages. NfaBuilder
 * walks each tree as a visitor and rebuilds it as a piece of a nondeterministic automaton, and
 * every piece hangs off one shared start state by an empty move. The bytes are then grouped into
 * classes that every move treats alike. Subset construction makes one table state per reachable
 * set of NFA states, taking one step per class rather than per byte. Only next_ and accepts_
 * outlive Build; the NFA, closures and classes are local to it.
 */
#include "PatternAutomaton.h"

#include "RegObj.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace quorbel {

namespace {

// A nondeterministic automaton with empty moves, built from the matcher trees
// in the textbook way: every matcher becomes a piece with one entry and one exit.
struct NfaState {
    std::vector<int> empty; // states reached without reading
    std::bitset<256> bytes; // bytes that lead to target
    // -1 when the state has no byte move; bytes is then ignored by ByteClasses and Build.
    int target = -1;
    // Set by Build only on a pattern's exit, holding that pattern's row.
    int accepts = -1; // the pattern whose piece ends here
};

// Passing through the fragment leads from entry to exit; for star, entry and exit are the same
// state.
struct Piece {
    int entry;
    int exit;
};

// Each Visit call leaves its fragment in piece_ and Build returns it, so nested matchers are built
// bottom-up through the recursion.
class NfaBuilder final : public TMatcherVisitor {
public:
    std::vector<NfaState> states;

    // Callers keep indices, not references, because emplace_back may move every state already
    // stored.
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
        // Byte 0 is left out, so a NUL character gives an empty set and a piece that can never be
        // passed, just as TCharMatcher never matches the text's end.
        if (c != 0)
            set.set(c);
        piece_ = Step(set);
    }
    void VisitRange(unsigned char lo, unsigned char hi) override
    {
        std::bitset<256> set;
        // Starting at 1 keeps the end byte out; when lo is above hi the set stays empty and the
        // piece never matches.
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
        // One state per character plus the entry: "ab" gives three states. An empty literal leaves
        // entry equal to exit.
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
        // The branches become a plain union, so the automaton takes whichever branch matches
        // longer, not the first that matches.
        piece_ = Join({a, b});
    }
    void VisitStar(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        const int entry = NewState();
        states[entry].empty.push_back(a.entry);
        states[a.exit].empty.push_back(entry);
        // Entry doubles as exit so that zero passes are accepted; the move back from the inner
        // exit allows any number more.
        piece_ = {entry, entry};
    }
    void VisitPlus(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        // The new exit is reached only after one pass; its move back to the inner entry allows
        // further passes.
        const int exit = NewState();
        states[a.exit].empty.push_back(exit);
        states[exit].empty.push_back(a.entry);
        piece_ = {a.entry, exit};
    }
    void VisitOptional(const TMatcher& inner) override
    {
        const Piece a = Build(inner);
        // An empty move across the inner piece makes it skippable without a new state.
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

    Piece piece_ {0, 0};
};

// A set of NFA states as a bit row.
using StateSet = std::vector<std::uint64_t>;

// State 70, for example, sets bit 6 of word 1.
void Insert(StateSet& set, std::size_t state)
{
    set[state / 64] |= std::uint64_t {1} << (state % 64);
}

void Unite(StateSet& set, const StateSet& other)
{
    for (std::size_t w = 0; w < set.size(); ++w)
        set[w] |= other[w];
}

// Every state's closure under empty moves, itself included.
std::vector<StateSet> Closures(const std::vector<NfaState>& nfa, std::size_t words)
{
    std::vector<StateSet> closures(nfa.size(), StateSet(words, 0));
    std::vector<std::size_t> work;
    for (std::size_t s = 0; s < nfa.size(); ++s) {
        // Each state's closure is found by its own depth-first walk. A state is pushed only when
        // first added, so the cycles made by star and plus end.
        StateSet& closure = closures[s];
        Insert(closure, s);
        work.assign(1, s);
        while (!work.empty()) {
            const std::size_t t = work.back();
            work.pop_back();
            for (int u : nfa[t].empty) {
                const auto next = static_cast<std::size_t>(u);
                if ((closure[next / 64] >> (next % 64) & 1) == 0) {
                    Insert(closure, next);
                    work.push_back(next);
                }
            }
        }
    }
    return closures;
}

// Splits the bytes 1 to 255 into classes that every move treats alike; byte
// 0, the text's end, is class 0 alone. Returns the class of every byte.
std::vector<std::size_t> ByteClasses(const std::vector<NfaState>& nfa, std::size_t& classCount)
{
    // Only distinct byte sets of states that actually move can split a class; a repeated set would
    // split nothing.
    std::vector<std::bitset<256>> distinct;
    for (const NfaState& state : nfa)
        if (state.target >= 0 && std::find(distinct.begin(), distinct.end(), state.bytes) == distinct.end())
            distinct.push_back(state.bytes);

    std::vector<std::size_t> byteClass(256, 1);
    byteClass[0] = 0;
    classCount = 2;
    constexpr std::size_t Unnumbered = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> renumber;
    for (const std::bitset<256>& bytes : distinct) {
        // Each class splits into the bytes inside the move and those outside.
        renumber.assign(classCount * 2, Unnumbered);
        // Numbering restarts at 1 on every pass, keeping 0 for the end byte alone.
        std::size_t count = 1;
        for (std::size_t b = 1; b < 256; ++b) {
            // Moves {a-z} then {a}: the first pass numbers byte 1 (outside) 1 and 'a' (inside) 2,
            // giving 3 classes. The second pass keeps 'a' at 2 and moves 'b' to 'z' to 3, giving 4
            // classes.
            std::size_t& number = renumber[byteClass[b] * 2 + (bytes[b] ? 1 : 0)];
            if (number == Unnumbered)
                number = count++;
            byteClass[b] = number;
        }
        classCount = count;
    }
    return byteClass;
}

struct StateSetHash {
    // Folds every word into the hash, so equal sets always hash alike.
    std::size_t operator()(const StateSet& set) const
    {
        std::uint64_t hash = 0;
        for (const std::uint64_t word : set)
            hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

} // namespace

// Empty tables make Match return 0 with row -1.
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
        // A null pattern adds no piece, but later patterns still keep their own row numbers.
        if (patterns[row] == nullptr)
            continue;
        const Piece piece = builder.Build(*patterns[row]);
        builder.states[static_cast<std::size_t>(start)].empty.push_back(piece.entry);
        builder.states[static_cast<std::size_t>(piece.exit)].accepts = static_cast<int>(row);
    }
    const std::vector<NfaState>& nfa = builder.states;
    const std::size_t words = (nfa.size() + 63) / 64;
    const std::vector<StateSet> closures = Closures(nfa, words);

    std::size_t classCount = 0;
    const std::vector<std::size_t> byteClass = ByteClasses(nfa, classCount);
    std::vector<std::size_t> representative(classCount, 0);
    // Counting down leaves each class with its smallest byte. Any member would do, since all of
    // them are treated alike.
    for (std::size_t b = 255; b >= 1; --b)
        representative[byteClass[b]] = b;

    // For every class, the states with a move on it; and the final states.
    std::vector<StateSet> movers(classCount, StateSet(words, 0));
    StateSet accepting(words, 0);
    // Class 0 is skipped, so no state ever moves on the end byte.
    for (std::size_t s = 0; s < nfa.size(); ++s) {
        if (nfa[s].accepts >= 0)
            Insert(accepting, s);
        if (nfa[s].target >= 0)
            for (std::size_t k = 1; k < classCount; ++k)
                if (nfa[s].bytes[representative[k]])
                    Insert(movers[k], s);
    }

    std::unordered_map<StateSet, std::size_t, StateSetHash> numbers;
    std::vector<StateSet> sets;
    // Interns a set of NFA states. A set seen before gets its old number; a new set is appended
    // and numbered by its position in sets.
    auto number = [&](const StateSet& set) {
        if (const auto found = numbers.find(set); found != numbers.end())
            return found->second;
        numbers.emplace(set, sets.size());
        sets.push_back(set);
        return sets.size() - 1;
    };
    // The empty set must be numbered first and the start closure second, so that they become
    // DeadState 0 and StartState 1 as Match expects. The start closure is never empty, because it
    // contains the start state itself.
    number(StateSet(words, 0));
    number(closures[static_cast<std::size_t>(start)]);

    std::vector<std::size_t> moves;
    StateSet next(words);
    // sets grows while this loop runs, so every newly found set is processed in turn. The loop
    // ends when no step finds a new set.
    for (std::size_t d = 0; d < sets.size(); ++d) {
        // Column 0 and every class with no move stay at DeadState.
        moves.resize((d + 1) * classCount, DeadState);
        for (std::size_t k = 1; k < classCount; ++k) {
            std::fill(next.begin(), next.end(), 0);
            bool any = false;
            for (std::size_t w = 0; w < words; ++w) {
                // bits &= bits - 1 clears the lowest set bit, and __builtin_ctzll gives that bit's
                // index.
                for (std::uint64_t bits = sets[d][w] & movers[k][w]; bits != 0; bits &= bits - 1) {
                    const NfaState& state = nfa[w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))];
                    Unite(next, closures[static_cast<std::size_t>(state.target)]);
                    any = true;
                }
            }
            // When no state moves on this class, the step stays dead rather than interning the
            // empty set.
            if (any)
                moves[d * classCount + k] = number(next);
        }
    }
    // Table entries are 16-bit. Throwing here leaves next_ empty after Clear, so Match then
    // reports no match.
    if (sets.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("pattern automaton too large");

    next_.assign(sets.size() * 256, DeadState);
    accepts_.assign(sets.size(), -1);
    for (std::size_t d = 0; d < sets.size(); ++d) {
        // Expands the class columns back to one column per byte; byte 0 stays at DeadState.
        for (std::size_t b = 1; b < 256; ++b)
            next_[d * 256 + b] = static_cast<std::uint16_t>(moves[d * classCount + byteClass[b]]);
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t bits = sets[d][w] & accepting[w]; bits != 0; bits &= bits - 1) {
                const int row = nfa[w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))].accepts;
                // The lowest row among the accepting states wins, which gives ties to the earlier
                // pattern.
                if (accepts_[d] < 0 || row < accepts_[d])
                    accepts_[d] = row;
            }
        }
    }
}

} // namespace quorbel
