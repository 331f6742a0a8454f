/*
 * Hands out memory by moving a cursor through malloc'd blocks, which are chained and freed
 * together when the arena is destroyed. ArenaOrHeap puts a tag in front of each object, recording
 * whether it came from an arena or the heap, so that one delete serves both. Deleting reads that
 * tag, so an arena must outlive the deletion of its objects.
 */
#include "isolith/common/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace isolith {

Arena::~Arena() {
    while (blocks) {
        Block* next = blocks->next;
        std::free(blocks);
        blocks = next;
    }
}

void* Arena::Allocate(std::size_t bytes) noexcept {
    // Keeps the rounding and the added header below from wrapping around to a small size.
    if (bytes > SIZE_MAX - kHeader - kAlignment) return nullptr;
    const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    // A request for 0 bytes rounds to 0 and fits anywhere; the null test still gets an arena
    // without a block its first one.
    if (static_cast<std::size_t>(end - cursor) < rounded || !cursor) {
        // A request larger than the next planned block gets a block of its own size; whatever was
        // left in the previous block stays unused.
        const std::size_t size = std::max(nextBlock, kHeader + rounded);
        auto* block = static_cast<Block*>(std::malloc(size));
        if (!block) return nullptr;
        block->next = blocks;
        blocks = block;
        cursor = reinterpret_cast<char*>(block) + kHeader;
        end = reinterpret_cast<char*>(block) + size;
        nextBlock = std::min(2 * nextBlock, kLargestBlock);
    }
    void* piece = cursor;
    cursor += rounded;
    return piece;
}

namespace {

// The word in front of every tagged block, a multiple of the alignment.
constexpr std::size_t kTag = (sizeof(std::uint64_t) + Arena::kAlignment - 1) / Arena::kAlignment * Arena::kAlignment;
constexpr std::uint64_t kHeapBlock = 0x6865617062;   // "heapb"
constexpr std::uint64_t kArenaBlock = 0x6172656e61;  // "arena"

}  // namespace

void* ArenaOrHeap::Block(std::size_t bytes, Arena* arena) noexcept {
    if (bytes > SIZE_MAX - kTag) return nullptr;
    void* raw = arena ? arena->Allocate(kTag + bytes) : ::operator new(kTag + bytes, std::nothrow);
    if (!raw) return nullptr;
    *static_cast<std::uint64_t*>(raw) = arena ? kArenaBlock : kHeapBlock;
    // The tag's size is a multiple of the alignment, so the object is aligned as the raw block
    // was.
    return static_cast<char*>(raw) + kTag;
}

void* ArenaOrHeap::operator new(std::size_t bytes) {
    return operator new(bytes, nullptr);
}

void* ArenaOrHeap::operator new(std::size_t bytes, Arena* arena) {
    void* block = Block(bytes, arena);
    if (!block) throw std::bad_alloc();
    return block;
}

void ArenaOrHeap::operator delete(void* p) noexcept {
    if (!p) return;
    void* raw = static_cast<char*>(p) - kTag;
    if (*static_cast<const std::uint64_t*>(raw) == kHeapBlock) ::operator delete(raw);
}

// The language calls this form when a constructor throws after the matching new.
void ArenaOrHeap::operator delete(void* p, Arena*) noexcept {
    operator delete(p);
}

}  // namespace isolith
