// The bordered grid: ghost positions, flags, blank value, minimum and maximum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "isolith/engine/grid.h"

namespace isolith {
namespace {

// The copy lets EXPECT_EQ compare a whole coordinate array at once. The raw array carries no
// length, so n must not exceed its size: callers pass the column count for xs and the row count
// for ys.
std::vector<double> Column(const std::unique_ptr<double[]>& a, int n) {
    return std::vector<double>(a.get(), a.get() + n);
}

TEST(Grid, SingleNodeSitsInTheMiddleOfThreeByThree) {
    GridModel g;
    const double x = 2.5, y = -1.0, z = 7.0;
    ASSERT_EQ(g.Set(1, 1, &x, &y, &z, nullptr), 0);
    EXPECT_EQ(g.columns, 3);
    EXPECT_EQ(g.rows, 3);
    EXPECT_EQ(g.nodeCount, 9);
    // With one node on an axis there is no spacing to carry on, so both ghosts repeat its
    // position.
    EXPECT_EQ(Column(g.xs, 3), (std::vector<double>{2.5, 2.5, 2.5}));
    EXPECT_EQ(Column(g.ys, 3), (std::vector<double>{-1.0, -1.0, -1.0}));
    // Index 4 is row 1, column 1 of the three-wide grid (1 * 3 + 1); the eight nodes round it are
    // ghosts.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(g.flags[k], k == 4 ? 1 : 0);
        EXPECT_EQ(g.values[k], k == 4 ? 7.0 : GridModel::kBlank);
    }
    EXPECT_EQ(g.minimum, 7.0);
    EXPECT_EQ(g.maximum, 7.0);
}

TEST(Grid, GhostPositionsUseTheFirstAndLastSpacing) {
    GridModel g;
    const double x[] = {0, 1, 3};
    const double y[] = {10, 8};
    const double z[] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(g.Set(3, 2, x, y, z, nullptr), 0);
    // The first step, 1 - 0 = 1, puts the left ghost at 0 - 1 = -1; the last, 3 - 1 = 2, puts the
    // right one at 3 + 2 = 5.
    EXPECT_EQ(Column(g.xs, 5), (std::vector<double>{-1, 0, 1, 3, 5}));
    // A descending axis keeps its direction: the step is 8 - 10 = -2, so the ghosts lie at 12 and
    // 6.
    EXPECT_EQ(Column(g.ys, 4), (std::vector<double>{12, 10, 8, 6}));
    // Host node (i, j) at bordered (i + 1, j + 1).
    EXPECT_EQ(g.values[2 * 5 + 3], 6.0);
    EXPECT_EQ(g.values[1 * 5 + 1], 1.0);
}

TEST(Grid, FlagsDecideWhichValuesCount) {
    GridModel g;
    const double x[] = {0, 1, 2};
    const double y[] = {0};
    const double z[] = {-50.0, 3.0, std::numeric_limits<double>::quiet_NaN()};
    const std::int32_t valid[] = {0, 1, -1};
    // The three host nodes fill the middle of bordered row 1, five columns wide, so they sit at 6,
    // 7 and 8.
    ASSERT_EQ(g.Set(3, 1, x, y, z, valid), 0);
    EXPECT_EQ(g.values[6], GridModel::kBlank);  // flag 0: blank whatever z holds
    EXPECT_EQ(g.values[8], GridModel::kBlank);  // negative flag: no data either
    EXPECT_EQ(g.flags[8], -1);                  // the flag itself is kept as given
    // If values without a positive flag counted, -50 would be the minimum here.
    EXPECT_EQ(g.minimum, 3.0);
    EXPECT_EQ(g.maximum, 3.0);
}

TEST(Grid, NonFiniteValuesHoldNoData) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double z;
        std::int32_t flagIn;  // 1 also stands for the simple form (no flags)
        std::int32_t flagStored;
    } cases[] = {
        {nan, 1, 0},    {inf, 1, 0}, {-inf, 1, 0},
        {nan, 7, 0},    {nan, 0, 0}, {inf, -1, -1},  // no data already: the flag is kept as given
        {-1e300, 1, 1},                              // huge but finite: data
    };
    const double x[] = {0, 1};
    const double y[] = {0};
    for (const Case& c : cases)
        for (const bool simple : {false, true}) {
            // Passing no flags means the same as flagging both nodes 1, so only cases with that
            // flag can be run in the simple form.
            if (simple && c.flagIn != 1) continue;
            GridModel g;
            // The second node holds valid data in each case, so the minimum and maximum do not
            // fall back to the zero of a grid without data.
            const double z[] = {c.z, 2.0};
            const std::int32_t valid[] = {c.flagIn, 1};
            ASSERT_EQ(g.Set(2, 1, x, y, z, simple ? nullptr : valid), 0);
            EXPECT_EQ(g.flags[5], c.flagStored) << c.z << " " << c.flagIn;
            EXPECT_EQ(g.values[5], c.flagStored > 0 ? c.z : GridModel::kBlank) << c.z;
            // Of the cases only -1e300 is stored as data and lowers the minimum; a counted
            // infinity would show up here or in the maximum.
            EXPECT_EQ(g.minimum, std::min(2.0, c.flagStored > 0 ? c.z : 2.0));
            EXPECT_EQ(g.maximum, 2.0);
        }
}

TEST(Grid, NoValidNodeOrOnlyNaNGivesZeroMinimumAndMaximum) {
    GridModel g;
    const double x[] = {0, 1};
    const double y[] = {0};
    const double z[] = {5, std::numeric_limits<double>::quiet_NaN()};
    const std::int32_t none[] = {0, 0};
    ASSERT_EQ(g.Set(2, 1, x, y, z, none), 0);
    EXPECT_EQ(g.minimum, 0.0);
    EXPECT_EQ(g.maximum, 0.0);
    const std::int32_t second[] = {0, 1};
    // The positive flag cannot make the NaN count, and the 5 is flagged out, so again no node has
    // data; the call still succeeds.
    ASSERT_EQ(g.Set(2, 1, x, y, z, second), 0);
    EXPECT_EQ(g.minimum, 0.0);
    EXPECT_EQ(g.maximum, 0.0);
}

TEST(Grid, RefusedRequestsKeepThePreviousGrid) {
    GridModel g;
    const double x[] = {0, 1};
    const double y[] = {0, 1};
    const double z[] = {1, 2, 3, 4};
    ASSERT_EQ(g.Set(2, 2, x, y, z, nullptr), 0);
    struct Case {
        int nx, ny;
        const double *x, *y, *z;
    } cases[] = {
        {0, 2, x, y, z},
        {2, 0, x, y, z},
        {-3, 2, x, y, z},
        {2, 2, nullptr, y, z},
        {2, 2, x, nullptr, z},
        {2, 2, x, y, nullptr},
        {50000, 50000, x, y, z},  // (nx + 2)(ny + 2) would overflow
                                  // the index: refused before any read
        {2147483647, 1, x, y, z},
    };
    // The cases run on one grid, so a change left behind by a refused call would fail the checks
    // after it. The 2 x 2 host grid has 4 x 4 = 16 bordered nodes.
    for (const Case& c : cases) {
        EXPECT_EQ(g.Set(c.nx, c.ny, c.x, c.y, c.z, nullptr), -1) << c.nx << " " << c.ny;
        EXPECT_EQ(g.columns, 4);
        EXPECT_EQ(g.nodeCount, 16);
        EXPECT_EQ(g.minimum, 1.0);
        EXPECT_EQ(g.maximum, 4.0);
    }
}

}  // namespace
}  // namespace isolith
