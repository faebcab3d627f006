#include "RegObj.h"

namespace quorbel {

namespace {

// One pass of a repetition: the inner matcher applied as often as it matches.
// A pass that consumes nothing ends the repetition, so a pattern such as
// ("")* cannot loop forever.
std::size_t Repeat(const TMatcher& inner, const char* text)
{
    std::size_t total = 0;
    std::size_t step = 0;
    while (text[total] != '\0' && inner.Match(text + total, step) && step > 0)
        total += step;
    return total;
}

} // namespace

bool TCharMatcher::Match(const char* text, std::size_t& length) const
{
    if (text[0] != '\0' && text[0] == c_) {
        length = 1;
        return true;
    }
    length = 0;
    return false;
}

bool TRangeMatcher::Match(const char* text, std::size_t& length) const
{
    const auto c = static_cast<unsigned char>(text[0]);
    if (c != 0 && lo_ <= c && c <= hi_) {
        length = 1;
        return true;
    }
    length = 0;
    return false;
}

bool TAnyMatcher::Match(const char* text, std::size_t& length) const
{
    length = text[0] != '\0' ? 1 : 0;
    return length == 1;
}

bool TStringMatcher::Match(const char* text, std::size_t& length) const
{
    // Comparing byte by byte stops at the text's terminator, which no
    // literal contains, so a short text never reads past its end.
    for (std::size_t i = 0; i < s_.size(); ++i) {
        if (text[i] != s_[i]) {
            length = 0;
            return false;
        }
    }
    length = s_.size();
    return true;
}

void TSequenceMatcher::Done()
{
    first_.reset();
    second_.reset();
}

bool TSequenceMatcher::Match(const char* text, std::size_t& length) const
{
    std::size_t a = 0;
    std::size_t b = 0;
    if (first_->Match(text, a) && second_->Match(text + a, b)) {
        length = a + b;
        return true;
    }
    length = 0;
    return false;
}

void TAlternativeMatcher::Done()
{
    first_.reset();
    second_.reset();
}

bool TAlternativeMatcher::Match(const char* text, std::size_t& length) const
{
    if (first_->Match(text, length))
        return true;
    return second_->Match(text, length);
}

void TStarMatcher::Done()
{
    inner_.reset();
}

bool TStarMatcher::Match(const char* text, std::size_t& length) const
{
    length = Repeat(*inner_, text);
    return true;
}

void TPlusMatcher::Done()
{
    inner_.reset();
}

bool TPlusMatcher::Match(const char* text, std::size_t& length) const
{
    std::size_t first = 0;
    if (!inner_->Match(text, first)) {
        length = 0;
        return false;
    }
    length = first + (first > 0 ? Repeat(*inner_, text + first) : 0);
    return true;
}

void TOptionalMatcher::Done()
{
    inner_.reset();
}

bool TOptionalMatcher::Match(const char* text, std::size_t& length) const
{
    if (!inner_->Match(text, length))
        length = 0;
    return true;
}

} // namespace quorbel
