#include "StackGuard.h"

#include <pthread.h>

namespace quorbel {

namespace {

constexpr std::uintptr_t Margin = 128 * 1024;

std::uintptr_t ComputeLimit()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0 && size > Margin + 16 * 1024;
    pthread_attr_destroy(&attributes);
    return known ? reinterpret_cast<std::uintptr_t>(lowest) + Margin : 0;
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
