#pragma once
// Matcher objects of the engine's own pattern notation. Every matcher is
// anchored at the start of a NUL-terminated text, greedy and never backtracks.

#include <cstddef>
#include <memory>
#include <string>

namespace quorbel {

class TMatcher;

// Walks a matcher tree by its parts, for code that derives something else
// from a compiled pattern (the scanner's automaton).
class TMatcherVisitor {
public:
    virtual ~TMatcherVisitor() = default;
    virtual void VisitChar(unsigned char c) = 0;
    virtual void VisitRange(unsigned char lo, unsigned char hi) = 0;
    virtual void VisitAny() = 0;
    virtual void VisitString(const std::string& s) = 0;
    virtual void VisitSequence(const TMatcher& first, const TMatcher& second) = 0;
    virtual void VisitAlternative(const TMatcher& first, const TMatcher& second) = 0;
    virtual void VisitStar(const TMatcher& inner) = 0;
    virtual void VisitPlus(const TMatcher& inner) = 0;
    virtual void VisitOptional(const TMatcher& inner) = 0;
};

class TMatcher {
public:
    virtual ~TMatcher() = default;
    // Releases what the matcher owns; the destructor does the same, so Done is
    // only needed where a tree is to be emptied before it goes away.
    virtual void Done() { }
    // On success returns true and the matched length (possibly 0); on failure
    // returns false with length 0.
    virtual bool Match(const char* text, std::size_t& length) const = 0;
    // True when the matcher can succeed with a match of at least one
    // character whose first byte is c. Used to skip hopeless patterns; it may
    // answer true too often, never too rarely.
    virtual bool CanStartWith(unsigned char c) const = 0;
    // True when the matcher can succeed without consuming anything.
    virtual bool CanMatchEmpty() const = 0;
    // Hands the matcher's parts to the visitor; not after Done.
    virtual void Accept(TMatcherVisitor& visitor) const = 0;
};

using MatcherPtr = std::unique_ptr<TMatcher>;

class TCharMatcher final : public TMatcher {
public:
    explicit TCharMatcher(char c) : c_(c) { }
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0 && c == static_cast<unsigned char>(c_); }
    bool CanMatchEmpty() const override { return false; }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitChar(static_cast<unsigned char>(c_)); }

private:
    char c_;
};

class TRangeMatcher final : public TMatcher {
public:
    TRangeMatcher(char lo, char hi) : lo_(static_cast<unsigned char>(lo)), hi_(static_cast<unsigned char>(hi)) { }
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0 && lo_ <= c && c <= hi_; }
    bool CanMatchEmpty() const override { return false; }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitRange(lo_, hi_); }

private:
    unsigned char lo_, hi_;
};

class TAnyMatcher final : public TMatcher {
public:
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0; }
    bool CanMatchEmpty() const override { return false; }
    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitAny(); }
};

class TStringMatcher final : public TMatcher {
public:
    explicit TStringMatcher(std::string s) : s_(std::move(s)) { }
    void Done() override { s_.clear(); }
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override
    {
        return !s_.empty() && c != 0 && c == static_cast<unsigned char>(s_[0]);
    }
    bool CanMatchEmpty() const override { return s_.empty(); }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitString(s_); }

private:
    std::string s_;
};

class TSequenceMatcher final : public TMatcher {
public:
    TSequenceMatcher(MatcherPtr first, MatcherPtr second) : first_(std::move(first)), second_(std::move(second)) { }
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override
    {
        return first_->CanStartWith(c) || (first_->CanMatchEmpty() && second_->CanStartWith(c));
    }
    bool CanMatchEmpty() const override { return first_->CanMatchEmpty() && second_->CanMatchEmpty(); }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitSequence(*first_, *second_); }

private:
    MatcherPtr first_, second_;
};

class TAlternativeMatcher final : public TMatcher {
public:
    TAlternativeMatcher(MatcherPtr first, MatcherPtr second) : first_(std::move(first)), second_(std::move(second)) { }
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return first_->CanStartWith(c) || second_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return first_->CanMatchEmpty() || second_->CanMatchEmpty(); }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitAlternative(*first_, *second_); }

private:
    MatcherPtr first_, second_;
};

class TStarMatcher final : public TMatcher {
public:
    explicit TStarMatcher(MatcherPtr inner) : inner_(std::move(inner)) { }
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return true; }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitStar(*inner_); }

private:
    MatcherPtr inner_;
};

class TPlusMatcher final : public TMatcher {
public:
    explicit TPlusMatcher(MatcherPtr inner) : inner_(std::move(inner)) { }
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return inner_->CanMatchEmpty(); }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitPlus(*inner_); }

private:
    MatcherPtr inner_;
};

class TOptionalMatcher final : public TMatcher {
public:
    explicit TOptionalMatcher(MatcherPtr inner) : inner_(std::move(inner)) { }
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return true; }

    void Accept(TMatcherVisitor& visitor) const override { visitor.VisitOptional(*inner_); }

private:
    MatcherPtr inner_;
};

} // namespace quorbel
