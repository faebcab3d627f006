#pragma once
// Tells a recursive routine when the calling thread's stack is close to its
// end, so that it can give up with an error instead of crashing. Sanitizer
// builds take several times the stack per call, and a worker thread may have
// far less stack than the main one.

#include <cstdint>

namespace quorbel {

class TStackGuard {
public:
    // Captures the current thread's stack bounds; the lowest usable address
    // keeps a margin for the calls a recursion level makes besides itself
    // (half the stack on a small one).
    TStackGuard();

    bool NearlyExhausted() const { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < limit_; }

private:
    std::uintptr_t limit_ = 0; // 0 when the bounds are unknown: never exhausted
};

} // namespace quorbel
