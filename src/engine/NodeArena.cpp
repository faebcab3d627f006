#include "NodeArena.h"

#include <algorithm>
#include <cstdlib>

namespace quorbel {

namespace {

// The header is padded so that the nodes after it start fully aligned.
constexpr std::size_t HeaderSize =
    (16 + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

} // namespace

void TNodeArena::Start(Block* block)
{
    head_ = block;
    cursor_ = reinterpret_cast<std::byte*>(block) + HeaderSize;
    limit_ = cursor_ + block->size;
}

void* TNodeArena::AllocateInNewBlock(std::size_t size, std::size_t alignment)
{
    const std::size_t last = head_ == nullptr ? firstBlockSize_ / 2 : head_->size;
    const std::size_t blockSize = std::max(last * 2, size + alignment);
    void* memory = std::malloc(HeaderSize + blockSize);
    if (memory == nullptr)
        throw std::bad_alloc();
    Start(new (memory) Block {head_, blockSize});
    return Allocate(size, alignment);
}

void TNodeArena::Release()
{
    if (head_ == nullptr)
        return;
    // Keep the last block only, the largest, since the next tree is likely as
    // large as this one; but give back the memory of an exceptionally large tree.
    constexpr std::size_t KeepAtMost = 1 << 20;
    Block* keep = head_;
    Block* older = keep->previous;
    keep->previous = nullptr;
    while (older != nullptr) {
        Block* previous = older->previous;
        std::free(older);
        older = previous;
    }
    if (keep->size > KeepAtMost) {
        std::free(keep);
        head_ = nullptr;
        cursor_ = limit_ = nullptr;
        return;
    }
    Start(keep);
}

void TNodeArena::Free()
{
    while (head_ != nullptr) {
        Block* previous = head_->previous;
        std::free(head_);
        head_ = previous;
    }
    cursor_ = limit_ = nullptr;
}

std::size_t TNodeArena::BytesReserved() const
{
    std::size_t total = 0;
    for (const Block* block = head_; block != nullptr; block = block->previous)
        total += HeaderSize + block->size;
    return total;
}

} // namespace quorbel
