#include "StackGuard.h"

#include <algorithm>
#include <pthread.h>

namespace quorbel {

namespace {

// The margin kept below the last checked frame for the calls a recursion
// level makes besides itself. A stack too small for the whole margin keeps
// half of itself instead, so that the guard works on every stack.
constexpr std::uintptr_t Margin = 128 * 1024;

std::uintptr_t ComputeLimit()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0 && size > 0;
    pthread_attr_destroy(&attributes);
    if (!known)
        return 0;
    return reinterpret_cast<std::uintptr_t>(lowest) + std::min<std::uintptr_t>(Margin, size / 2);
}

} // namespace

TStackGuard::TStackGuard()
{
    // Asking for the bounds reads the process's memory map on the main
    // thread, so each thread does it once.
    thread_local const std::uintptr_t limit = ComputeLimit();
    limit_ = limit;
}

} // namespace quorbel
