#pragma once
// A bump allocator for expression-tree nodes. A tree lives exactly as long as
// its arena's current contents, so releasing it is one reset, whatever its
// depth, and building one costs no heap allocation once the arena is warm.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace quorbel {

class TNodeArena {
public:
    // The first block holds this many bytes of nodes; each further block
    // doubles the last, so a tree of any size takes few blocks and at most
    // about twice its own size.
    explicit TNodeArena(std::size_t firstBlockSize = 4096) : firstBlockSize_(firstBlockSize) { }
    TNodeArena(const TNodeArena&) = delete;
    TNodeArena& operator=(const TNodeArena&) = delete;
    ~TNodeArena() { Free(); }

    template <class T, class... Args> T* Make(Args&&... args)
    {
        static_assert(std::is_trivially_destructible_v<T>, "arena nodes are never destroyed one by one");
        static_assert(alignof(T) <= alignof(std::max_align_t));
        void* place = Allocate(sizeof(T), alignof(T));
        return new (place) T(std::forward<Args>(args)...);
    }

    // Forgets every node; a block is kept for the next tree.
    void Release();
    // Forgets every node and gives all memory back.
    void Free();

    // Bytes taken from the heap for blocks, their headers included.
    std::size_t BytesReserved() const;

private:
    struct Block {
        Block* previous;
        std::size_t size; // bytes of nodes after the header
    };

    void* Allocate(std::size_t size, std::size_t alignment)
    {
        const auto cursor = reinterpret_cast<std::uintptr_t>(cursor_);
        const std::uintptr_t start = (cursor + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
        if (cursor_ != nullptr && start + size <= reinterpret_cast<std::uintptr_t>(limit_)) {
            cursor_ = reinterpret_cast<std::byte*>(start + size);
            return reinterpret_cast<std::byte*>(start);
        }
        return AllocateInNewBlock(size, alignment);
    }
    void* AllocateInNewBlock(std::size_t size, std::size_t alignment);
    void Start(Block* block);

    std::size_t firstBlockSize_;
    Block* head_ = nullptr;       // the block being filled; earlier ones behind it
    std::byte* cursor_ = nullptr; // next free byte in it
    std::byte* limit_ = nullptr;  // its end
};

} // namespace quorbel
