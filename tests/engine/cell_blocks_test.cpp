// The value ranges by which a level skips blocks of cells: a block may be
// skipped only where no edge of its nodes can cross the level.
#include <gtest/gtest.h>

#include <vector>

#include "isolith/engine/grid.h"

namespace isolith {
namespace {

// 20 x 3 host nodes whose value is their column, 0 to 19. Bordered, the
// grid has 22 columns: block 0 spans node columns 0-8, block 1 columns 8-16
// (host columns 7-15, all with data in cell row 1), block 2 columns 16-21
// (the last a ghost column without data).
GridModel ColumnRamp(bool withHole) {
    std::vector<double> x, y{0, 1, 2}, z;
    std::vector<std::int32_t> valid;
    for (int i = 0; i < 20; ++i) x.push_back(i);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 20; ++i) {
            z.push_back(i);
            valid.push_back(withHole && i == 10 && j == 0 ? 0 : 1);
        }
    GridModel grid;
    EXPECT_EQ(grid.Set(20, 3, x.data(), y.data(), z.data(), valid.data()), 0);
    return grid;
}

TEST(CellBlocks, BlockIsSkippedOnlyWhenAllItsNodesLieOnOneSide) {
    struct Case {
        bool withHole;
        int block;
        double z;
        bool mayCross;
    } const cases[] = {
        {false, 1, 6.99, false},                            // below every node of the block
        {false, 1, 7.0, true},                              // a node equal to the level is not above it
        {false, 1, 14.99, true},  {false, 1, 15.0, false},  // no node above
        {false, 2, 15.0, true},                             // shares host column 15 with block 1, reaches 19
        {false, 2, -1e300, true},                           // the ghost column lies above nothing
        {true, 1, 6.99, true},                              // a node without data is never above
        {true, 1, 15.0, false},
    };
    const GridModel plain = ColumnRamp(false), holed = ColumnRamp(true);
    for (const Case& c : cases) {
        const GridModel& grid = c.withHole ? holed : plain;
        EXPECT_EQ(grid.blocks.BlockMayCross(1, c.block, c.z), c.mayCross)
            << "block " << c.block << " at " << c.z << (c.withHole ? " with the hole" : "");
    }
}

TEST(CellBlocks, TileCoversItsRowsAndGridRangeSkipsNodesWithoutData) {
    const GridModel grid = ColumnRamp(true);
    EXPECT_EQ(grid.blocks.BlocksPerRow(), 3);
    // Tile 0 holds cell rows 0 to 3, the ghost rows among them.
    EXPECT_TRUE(grid.blocks.TileMayCross(0, 1, -1e300));
    EXPECT_TRUE(grid.blocks.TileMayCross(0, 1, 14.99));
    EXPECT_FALSE(grid.blocks.TileMayCross(0, 1, 15.0));
    EXPECT_EQ(grid.minimum, 0.0);
    EXPECT_EQ(grid.maximum, 19.0);
}

}  // namespace
}  // namespace isolith
