/*
 * Lays out grids from small sample sets and checks node counts and positions against values worked
 * out by hand. Corners supplies samples whose bounding box is known, GridOptions selects one way
 * of sizing the grid, and LayoutGrid turns both into node positions. The later tests push the same
 * call to its limits, where it must either return finite positions or throw InputError.
 */
#include "tools/contourmap/grid_layout.h"

#include <gtest/gtest.h>

#include "tools/contourmap/input_error.h"

namespace contourmap {
namespace {

// Only the box of these samples matters here: no test looks at the values 1 to 4. x and y pair up
// by index, so the third sample is (0, height).
Samples Corners(double width, double height) {
    Samples s;
    s.x = {0, width, 0, width};
    s.y = {0, 0, height, height};
    s.value = {1, 2, 3, 4};
    return s;
}

TEST(GridLayout, DefaultKeepsCellsSquareOnTheLongerSide) {
    Grid g = LayoutGrid(Corners(12, 9), GridOptions{});
    EXPECT_EQ(g.nx, 100);
    // The longer side gets 100 nodes, so a step is 12/99. The other side holds 9 / (12/99) = 74.25
    // steps, rounded to 74, hence 75 nodes.
    EXPECT_EQ(g.ny, 75);
    EXPECT_EQ(g.x.front(), 0);
    EXPECT_EQ(g.x.back(), 12);
    EXPECT_EQ(g.y.back(), 9);
    Grid tall = LayoutGrid(Corners(1, 4), GridOptions{});
    // Here 24.75 steps round up to 25, hence 26 nodes; with the case above this pins rounding to
    // nearest, not down or up.
    EXPECT_EQ(tall.nx, 26);
    EXPECT_EQ(tall.ny, 100);
}

TEST(GridLayout, ExactCountsAndCellSize) {
    GridOptions counts;
    counts.columns = 3;
    counts.rows = 2;
    Grid g = LayoutGrid(Corners(10, 4), counts);
    EXPECT_EQ(g.x, (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(g.y, (std::vector<double>{0, 4}));
    GridOptions cell;
    cell.cell = 4;
    Grid c = LayoutGrid(Corners(10, 4), cell);
    // A fixed cell is never shrunk to fit: 10 / 4 needs three steps, so the last node lies at 12,
    // past the samples. The height of 4 is exactly one step and gets no extra one.
    EXPECT_EQ(c.x, (std::vector<double>{0, 4, 8, 12}));
    EXPECT_EQ(c.y, (std::vector<double>{0, 4}));
}

TEST(GridLayout, ExtentReplacesTheSamplesBox) {
    GridOptions options;
    // The order is xmin, ymin, xmax, ymax. Eleven nodes over the width of 10 give a step of 1, so
    // the height of 5 gets six nodes.
    options.extent = std::array<double, 4>{-2, -1, 8, 4};
    options.longSide = 11;
    Grid g = LayoutGrid(Corners(1, 1), options);
    EXPECT_EQ(g.x, (std::vector<double>{-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(g.y, (std::vector<double>{-1, 0, 1, 2, 3, 4}));
}

TEST(GridLayout, FlatOrSinglePointExtentStillGetsAnArea) {
    Samples one;
    one.x = {5};
    one.y = {7};
    one.value = {1};
    Grid g = LayoutGrid(one, GridOptions{});
    // A side without length is widened by 0.5 each way, which avoids a step of zero.
    EXPECT_EQ(g.x.front(), 4.5);
    EXPECT_EQ(g.x.back(), 5.5);
    EXPECT_EQ(g.y.front(), 6.5);
    EXPECT_EQ(g.nx, 100);
    EXPECT_EQ(g.ny, 100);
}

TEST(GridLayout, RefusesTooManyNodes) {
    GridOptions cell;
    cell.cell = 1e-6;
    EXPECT_THROW(LayoutGrid(Corners(10, 10), cell), InputError);
    // Counts beyond a long long are printed, not converted.
    cell.cell = 1e-300;
    EXPECT_THROW(LayoutGrid(Corners(10, 10), cell), InputError);
}

TEST(GridLayout, ASpanNearTheLargestNumberStillGetsFinitePositions) {
    GridOptions counts;
    counts.columns = 3;
    counts.rows = 2;
    Grid g = LayoutGrid(Corners(1e308, 1), counts);
    // Multiplying the span by node index 2 before dividing would reach 2e308 and overflow, as a
    // double ends near 1.8e308.
    EXPECT_EQ(g.x, (std::vector<double>{0, 5e307, 1e308}));
}

// Positions whose span or area is no finite number would put infinities
// into the frame and the vector layers.
TEST(GridLayout, RefusesExtentsBeyondTheLargestNumber) {
    struct Case {
        const char* what;
        Samples samples;
        GridOptions options;
    };
    Samples wide = Corners(1, 1);
    wide.x = {-1e308, 1e308, 0, 1};
    GridOptions hugeCell;
    hugeCell.cell = 1e308;
    GridOptions hugeExtent;
    hugeExtent.extent = std::array<double, 4>{0, 0, 1e200, 1e200};
    const Case cases[] = {
        {"samples spanning more than the largest double", wide, GridOptions{}},
        {"a cell of 1e308", Corners(10, 10), hugeCell},
        {"an extent whose area overflows", Corners(1, 1), hugeExtent},
    };
    for (const Case& c : cases) {
        // InputError also reports too many nodes, so the text is checked as well as the type.
        try {
            LayoutGrid(c.samples, c.options);
            ADD_FAILURE() << c.what << " was laid out";
        } catch (const InputError& error) {
            EXPECT_NE(std::string(error.what()).find("too far for coordinates"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
}  // namespace contourmap
