#include "ScannerCheck.h"

#include "FloatingPointFault.h"
#include "lexical.h"

#include <algorithm>
#include <string>

namespace quorbel {

namespace {

struct Scanned {
    TToken token;
    bool faulted = false;
};

Scanned ScanWith(bool (*scan)(const char*, TToken&), const char* text)
{
    Scanned result;
    try {
        scan(text, result.token);
    } catch (const FloatingPointFault&) {
        result.faulted = true;
    }
    return result;
}

bool Same(const Scanned& a, const Scanned& b)
{
    if (a.faulted || b.faulted)
        return a.faulted == b.faulted;
    const TToken& x = a.token;
    const TToken& y = b.token;
    return x.found == y.found && x.kind == y.kind && x.length == y.length && x.tokenText == y.tokenText &&
        (x.kind != tkNumber || x.value == y.value);
}

// Both roads faulted on a number here: skip it whole, since rescanning it from
// each of its characters would make the walk quadratic in its length.
std::size_t PastFaultingNumber(const std::string& line, std::size_t position)
{
    const std::size_t end = line.find_first_not_of(" 0123456789.,e+-", position);
    return end == std::string::npos ? line.size() - position : std::max<std::size_t>(end - position, 1);
}

} // namespace

bool ScannersAgree(std::string_view text)
{
    const std::string line(text.substr(0, text.find('\0')));
    std::size_t position = 0;
    while (position < line.size()) {
        const Scanned fast = ScanWith(ScanToken, line.c_str() + position);
        const Scanned table = ScanWith(ScanTokenByTable, line.c_str() + position);
        if (!Same(fast, table))
            return false;
        position += fast.faulted ? PastFaultingNumber(line, position) : (fast.token.length > 0 ? fast.token.length : 1);
    }
    return true;
}

} // namespace quorbel
