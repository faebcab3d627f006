#pragma once
// A bump allocator for expression-tree nodes. A tree lives exactly as long as
// its arena's current contents, so releasing it is one reset, whatever its
// depth, and building one costs no heap allocation once the arena is warm.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorbel {

class TNodeArena {
public:
    TNodeArena() = default;
    TNodeArena(const TNodeArena&) = delete;
    TNodeArena& operator=(const TNodeArena&) = delete;

    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        static_assert(std::is_trivially_destructible_v<T>, "arena nodes are never destroyed one by one");
        void* place = Allocate(sizeof(T), alignof(T));
        return new (place) T(std::forward<Args>(args)...);
    }

    // Forgets every node; a block is kept for the next tree.
    void Release();
    // Forgets every node and gives all memory back.
    void Free();

private:
    void* Allocate(std::size_t size, std::size_t alignment);

    static constexpr std::size_t FirstBlockSize = 4096;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<std::size_t> sizes_;
    std::size_t current_ = 0; // index of the block being filled
    std::size_t used_ = 0;    // bytes used in it
};

} // namespace quorbel
