#pragma once

#include <cstddef>

namespace isolith {

// Storage handed out in pieces from large blocks and given back all at once
// when the arena goes: for the many small objects of one calculation, whose
// release one by one would cost more than making them. Objects placed in an
// arena must be destroyed (or need no destruction) before it goes. One thread
// at a time; an arena may move to another thread between uses.
class Arena {
public:
    // Every piece is aligned to this, enough for doubles and pointers, and
    // no more than malloc guarantees on every target (8 on 32-bit Windows).
    static constexpr std::size_t kAlignment = 8;

    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // bytes of storage, or null when they cannot be had.
    void* Allocate(std::size_t bytes) noexcept;

private:
    struct Block {
        Block* next;
    };
    // The block header rounded up to the alignment.
    static constexpr std::size_t kHeader = (sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment;
    // Blocks grow from the first size to the largest, so that an arena of a
    // level with little in it stays small.
    static constexpr std::size_t kFirstBlock = 4096;
    static constexpr std::size_t kLargestBlock = 1 << 20;

    Block* blocks = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
    std::size_t nextBlock = kFirstBlock;
};

// A base for classes whose objects live in an arena or on the heap and are
// deleted alike: each block starts with a word saying where it came from, and
// deleting an object of an arena only destroys it, leaving the storage to the
// arena. It adds no field to the class.
struct ArenaOrHeap {
    // From the heap; std::bad_alloc when the storage cannot be had.
    static void* operator new(std::size_t bytes);
    // From the arena, or the heap when it is null; std::bad_alloc likewise.
    static void* operator new(std::size_t bytes, Arena* arena);
    static void operator delete(void* p) noexcept;
    // Used only when a constructor throws after new(bytes, arena).
    static void operator delete(void* p, Arena* arena) noexcept;
    // A tagged block for an object with storage behind it, made with a
    // placement new; null when it cannot be had.
    static void* Block(std::size_t bytes, Arena* arena) noexcept;
};

}  // namespace isolith
