/*
 * Compiles pattern texts by recursive descent into matcher trees, and keeps each tree that
 * compiled without error in a global singly linked list under a handle taken from a global
 * counter. FindPattern and MatchPattern find a handle by walking that list. FreePatterns empties
 * the list and resets the counter, so handles are numbered from 1 again afterwards.
 */
#include "RegExp.h"

#include "RegObj.h"

#include <string>

namespace quorbel {

namespace {

// Literals longer than this are cut to it.
constexpr std::size_t MaxLiteralLength = 100;

// A list node; new entries go to the head, so a lookup meets the newest entry first.
struct TPatternEntry {
    std::uint16_t handle;
    MatcherPtr root;
    TPatternEntry* next;
};

TPatternEntry* Registry = nullptr;
// A 16-bit counter: after 65,535 calls, ++ wraps it to 0 and handles repeat.
std::uint16_t HandleCounter = 0;

// Recursive-descent compiler over one pattern text. Errors do not stop the
// compilation; the error word keeps the last one recorded.
class PatternCompiler {
public:
    // Cutting at the first NUL keeps an embedded NUL from being read as a pattern character.
    explicit PatternCompiler(std::string_view pattern) : text_(pattern)
    {
        // A pattern ends at its first NUL, as a C string would.
        if (auto nul = text_.find('\0'); nul != std::string::npos)
            text_.resize(nul);
    }

    MatcherPtr Compile() { return Sequence(); }
    std::uint32_t Error() const { return error_; }

private:
    // Gives '\0' past the end, which matches no operator case.
    char Lookahead() const { return cursor_ < text_.size() ? text_[cursor_] : '\0'; }
    bool AtEnd() const { return cursor_ >= text_.size(); }

    void Expect(char c)
    {
        if (!AtEnd() && Lookahead() == c) {
            ++cursor_;
            ++position_;
        } else {
            // For the pattern "(", Expect('(') moves position_ to 2. ReadAny then records
            // 2*256+255 at the end, and this line records 2*256+41 = 553, which is kept because it
            // is the last error.
            error_ = position_ * 256u + static_cast<unsigned char>(c);
        }
    }

    char ReadAny()
    {
        if (AtEnd()) {
            error_ = position_ * 256u + 255u;
            return '\0';
        }
        return text_[cursor_++];
    }

    // Right-recursive: "abc" becomes Sequence(a, Sequence(b, c)).
    MatcherPtr Sequence()
    {
        MatcherPtr first = Factor();
        if (Lookahead() == ')' || AtEnd())
            return first;
        MatcherPtr rest = Sequence();
        return std::make_unique<TSequenceMatcher>(std::move(first), std::move(rest));
    }

    MatcherPtr Factor()
    {
        MatcherPtr atom = Atom();
        // A factor takes at most one postfix.
        switch (Lookahead()) {
        case '*':
            Expect('*');
            return std::make_unique<TStarMatcher>(std::move(atom));
        case '+':
            Expect('+');
            return std::make_unique<TPlusMatcher>(std::move(atom));
        case '?':
            Expect('?');
            return std::make_unique<TOptionalMatcher>(std::move(atom));
        default:
            return atom;
        }
    }

    // Each factor inside brackets becomes one alternative, so "[ab]" is Alternative(a, b), tried
    // in that order.
    MatcherPtr Choice()
    {
        MatcherPtr first = Factor();
        if (Lookahead() == ']' || AtEnd())
            return first;
        MatcherPtr rest = Choice();
        return std::make_unique<TAlternativeMatcher>(std::move(first), std::move(rest));
    }

    MatcherPtr Atom()
    {
        switch (Lookahead()) {
        case '"':
            return Literal();
        case '(': {
            Expect('(');
            MatcherPtr inner = Sequence();
            Expect(')');
            return inner;
        }
        case '.':
            Expect('.');
            return std::make_unique<TAnyMatcher>();
        case '[': {
            Expect('[');
            MatcherPtr inner = Choice();
            Expect(']');
            return inner;
        }
        case '\\':
            Expect('\\');
            return std::make_unique<TCharMatcher>(ReadAny());
        default: {
            const char c = ReadAny();
            // A character followed by '-' is read as a range, as in "a-z".
            if (Lookahead() == '-') {
                Expect('-');
                const char d = ReadAny();
                return std::make_unique<TRangeMatcher>(c, d);
            }
            return std::make_unique<TCharMatcher>(c);
        }
        }
    }

    MatcherPtr Literal()
    {
        Expect('"');
        std::string literal;
        while (!AtEnd() && Lookahead() != '"') {
            // Characters past MaxLiteralLength are still consumed but dropped.
            if (literal.size() < MaxLiteralLength)
                literal.push_back(text_[cursor_]);
            ++cursor_;
            ++position_;
        }
        // An unterminated literal records an error and yields an empty literal.
        if (AtEnd()) {
            error_ = position_ * 256u + '"';
            Expect('"');
            return std::make_unique<TStringMatcher>(std::string());
        }
        Expect('"');
        return std::make_unique<TStringMatcher>(std::move(literal));
    }

    std::string text_;
    std::size_t cursor_ = 0;
    std::uint32_t position_ = 1;
    std::uint32_t error_ = 0;
};

} // namespace

TCompileResult CompilePattern(std::string_view pattern)
{
    PatternCompiler compiler(pattern);
    MatcherPtr root = compiler.Compile();
    TCompileResult result;
    result.error = compiler.Error();
    // The handle advances even when compilation fails; the failed tree is then discarded with
    // root.
    result.handle = ++HandleCounter;
    if (result.error == 0)
        Registry = new TPatternEntry {result.handle, std::move(root), Registry};
    return result;
}

const TMatcher* FindPattern(std::uint16_t handle)
{
    for (const TPatternEntry* entry = Registry; entry != nullptr; entry = entry->next) {
        if (entry->handle == handle)
            return entry->root.get();
    }
    return nullptr;
}

int MatchPattern(std::uint16_t handle, const char* text, TMatchResult& result)
{
    result = TMatchResult {};
    const TMatcher* root = FindPattern(handle);
    // An empty text is refused even for a pattern that could match nothing.
    if (root == nullptr || text == nullptr || text[0] == '\0')
        return -1;
    std::size_t length = 0;
    if (!root->Match(text, length))
        return -1;
    result.length = length;
    return 0;
}

void FreePatterns()
{
    while (Registry != nullptr) {
        TPatternEntry* entry = Registry;
        Registry = entry->next;
        // Done is called on the root before the entry is deleted.
        entry->root->Done();
        delete entry;
    }
    HandleCounter = 0;
}

} // namespace quorbel
