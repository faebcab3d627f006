#pragma once
// Matcher objects of the engine's own pattern notation. Every matcher is
// anchored at the start of a NUL-terminated text, greedy and never backtracks.

#include <cstddef>
#include <memory>
#include <string>

namespace quorbel {

class TMatcher {
public:
    virtual ~TMatcher() = default;
    // Releases what the matcher owns; the destructor does the same, so Done is
    // only needed where a tree is to be emptied before it goes away.
    virtual void Done() {}
    // On success returns true and the matched length (possibly 0); on failure
    // returns false with length 0.
    virtual bool Match(const char* text, std::size_t& length) const = 0;
    // True when the matcher can succeed with a match of at least one
    // character whose first byte is c. Used to skip hopeless patterns; it may
    // answer true too often, never too rarely.
    virtual bool CanStartWith(unsigned char c) const = 0;
    // True when the matcher can succeed without consuming anything.
    virtual bool CanMatchEmpty() const = 0;
};

using MatcherPtr = std::unique_ptr<TMatcher>;

class TCharMatcher final : public TMatcher {
public:
    explicit TCharMatcher(char c) : c_(c) {}
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0 && c == static_cast<unsigned char>(c_); }
    bool CanMatchEmpty() const override { return false; }

private:
    char c_;
};

class TRangeMatcher final : public TMatcher {
public:
    TRangeMatcher(char lo, char hi) : lo_(static_cast<unsigned char>(lo)), hi_(static_cast<unsigned char>(hi)) {}
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0 && lo_ <= c && c <= hi_; }
    bool CanMatchEmpty() const override { return false; }

private:
    unsigned char lo_, hi_;
};

class TAnyMatcher final : public TMatcher {
public:
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return c != 0; }
    bool CanMatchEmpty() const override { return false; }
};

class TStringMatcher final : public TMatcher {
public:
    explicit TStringMatcher(std::string s) : s_(std::move(s)) {}
    void Done() override { s_.clear(); }
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override
    {
        return !s_.empty() && c != 0 && c == static_cast<unsigned char>(s_[0]);
    }
    bool CanMatchEmpty() const override { return s_.empty(); }

private:
    std::string s_;
};

class TSequenceMatcher final : public TMatcher {
public:
    TSequenceMatcher(MatcherPtr first, MatcherPtr second) : first_(std::move(first)), second_(std::move(second)) {}
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override
    {
        return first_->CanStartWith(c) || (first_->CanMatchEmpty() && second_->CanStartWith(c));
    }
    bool CanMatchEmpty() const override { return first_->CanMatchEmpty() && second_->CanMatchEmpty(); }

private:
    MatcherPtr first_, second_;
};

class TAlternativeMatcher final : public TMatcher {
public:
    TAlternativeMatcher(MatcherPtr first, MatcherPtr second) : first_(std::move(first)), second_(std::move(second)) {}
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return first_->CanStartWith(c) || second_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return first_->CanMatchEmpty() || second_->CanMatchEmpty(); }

private:
    MatcherPtr first_, second_;
};

class TStarMatcher final : public TMatcher {
public:
    explicit TStarMatcher(MatcherPtr inner) : inner_(std::move(inner)) {}
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return true; }

private:
    MatcherPtr inner_;
};

class TPlusMatcher final : public TMatcher {
public:
    explicit TPlusMatcher(MatcherPtr inner) : inner_(std::move(inner)) {}
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return inner_->CanMatchEmpty(); }

private:
    MatcherPtr inner_;
};

class TOptionalMatcher final : public TMatcher {
public:
    explicit TOptionalMatcher(MatcherPtr inner) : inner_(std::move(inner)) {}
    void Done() override;
    bool Match(const char* text, std::size_t& length) const override;
    bool CanStartWith(unsigned char c) const override { return inner_->CanStartWith(c); }
    bool CanMatchEmpty() const override { return true; }

private:
    MatcherPtr inner_;
};

} // namespace quorbel
