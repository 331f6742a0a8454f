#include "isolith/common/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace isolith {

Arena::~Arena() {
    while (blocks) {
        Block* next = blocks->next;
        std::free(blocks);
        blocks = next;
    }
}

void* Arena::Allocate(std::size_t bytes) noexcept {
    if (bytes > SIZE_MAX - kHeader - kAlignment) return nullptr;
    const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (static_cast<std::size_t>(end - cursor) < rounded || !cursor) {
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

}  // namespace isolith
