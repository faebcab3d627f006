#include "NodeArena.h"

#include <algorithm>

namespace quorbel {

void* TNodeArena::Allocate(std::size_t size, std::size_t alignment)
{
    for (;;) {
        if (current_ < blocks_.size()) {
            const std::size_t start = (used_ + alignment - 1) / alignment * alignment;
            if (start + size <= sizes_[current_]) {
                used_ = start + size;
                return blocks_[current_].get() + start;
            }
            if (current_ + 1 < blocks_.size()) {
                ++current_;
                used_ = 0;
                continue;
            }
        }
        // Each new block doubles the last, so a huge tree takes few blocks.
        const std::size_t last = sizes_.empty() ? FirstBlockSize / 2 : sizes_.back();
        const std::size_t blockSize = std::max(last * 2, size + alignment);
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
        sizes_.push_back(blockSize);
        current_ = blocks_.size() - 1;
        used_ = 0;
    }
}

void TNodeArena::Release()
{
    // Keep the largest block only, since the next tree is likely as large as
    // this one; but give back the memory of an exceptionally large tree.
    constexpr std::size_t KeepAtMost = 1 << 20;
    if (!sizes_.empty() && sizes_.back() > KeepAtMost) {
        blocks_.clear();
        sizes_.clear();
    } else if (blocks_.size() > 1) {
        auto largest = std::move(blocks_.back());
        const std::size_t size = sizes_.back();
        blocks_.clear();
        sizes_.clear();
        blocks_.push_back(std::move(largest));
        sizes_.push_back(size);
    }
    current_ = 0;
    used_ = 0;
}

void TNodeArena::Free()
{
    blocks_.clear();
    sizes_.clear();
    current_ = 0;
    used_ = 0;
}

} // namespace quorbel
