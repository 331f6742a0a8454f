// The arena that a calculation's lines come from, and lines deleted one by
// one while their arena still holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "isolith/common/arena.h"
#include "isolith/engine/line.h"

namespace isolith {
namespace {

TEST(Arena, PiecesAreAlignedApartAndWritableAcrossBlocks) {
    Arena arena;
    // Sizes that straddle block ends, and one larger than the largest block.
    const std::vector<size_t> sizes = {1, 7, 8, 24, 4000, 100, 3 << 20, 5, 0, 65536};
    std::vector<std::pair<unsigned char*, size_t>> pieces;
    for (int round = 0; round < 10; ++round)
        for (const size_t size : sizes) {
            auto* p = static_cast<unsigned char*>(arena.Allocate(size));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % Arena::kAlignment, 0u);
            std::memset(p, static_cast<int>(pieces.size() & 0xff), size);
            pieces.push_back({p, size});
        }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t k = 0; k < pieces[i].second; k += 997)
            ASSERT_EQ(pieces[i].first[k], static_cast<unsigned char>(i & 0xff)) << "piece " << i << " overwritten";
}

TEST(Arena, SizeThatCannotBeHadGivesNull) {
    Arena arena;
    EXPECT_EQ(arena.Allocate(SIZE_MAX), nullptr);
    EXPECT_EQ(arena.Allocate(SIZE_MAX - 8), nullptr);
    EXPECT_NE(arena.Allocate(16), nullptr);
}

// Deleting a line from an arena destroys it and leaves its block to the
// arena; a line from the heap is freed (the address sanitizer run checks
// both).
TEST(Arena, LinesFromArenaAndHeapDeleteAlike) {
    const CrossingPoint points[] = {{0, 0, 1}, {2, 0, 1}, {2, 3, 1}, {0, 0, 1}};
    auto arena = std::make_unique<Arena>();
    for (Arena* from : {arena.get(), static_cast<Arena*>(nullptr)}) {
        std::unique_ptr<GLine> line = GLine::FromPath(4, points, from);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->vertexCount, 4);
        EXPECT_EQ(line->ys[2], 3.0);
        EXPECT_EQ(line->bounds.xMax, 2.0);
        // Growing moves the vertices to storage of the line's own.
        line->AppendVertex(5, 5);
        EXPECT_EQ(line->vertexCount, 5);
        EXPECT_EQ(line->xs[0], 0.0);
    }
    std::unique_ptr<GLine> plain = std::make_unique<GLine>();
    EXPECT_EQ(plain->vertexCount, 0);
}

}  // namespace
}  // namespace isolith
