// Samples, grid and parameters of the gridder, and how the setters overwrite each other.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run_wait.h"

namespace sparsegrid {
namespace {

TEST(GridderSettings, FreshObjectHasTheInitialValues) {
    GInvDst g;
    EXPECT_EQ(g.GetSettings().nearestPoints, 10);
    EXPECT_EQ(g.GetSettings().power, 2.0);
    EXPECT_EQ(g.GetSettings().searchRadius, 1.0);
    EXPECT_EQ(g.GetSettings().tolerance, 0.0);
    // Each setter returns the value it replaces, so these two calls read the initial plateau and
    // missing value.
    EXPECT_EQ(g.SetPlateau(5.0), 0.0);
    EXPECT_EQ(g.SetMissingValue(5.0), -1.0);
    EXPECT_EQ(g.Finished(), 0);
    EXPECT_EQ(g.Progress(), 0);
}

TEST(GridderSettings, DataSetsNearestPointsAndRadiusFromTheSamples) {
    GInvDst g;
    const double x[] = {1, 4, 2, 3, 1}, y[] = {2, 6, 3, 3, 5}, z[] = {0, 0, 0, 0, 0};
    // Set first to show that SetData overwrites it with the number of samples, 5.
    ASSERT_EQ(g.SetNearestPoints(3), 10);
    EXPECT_EQ(g.SetData(5, x, y, z), 5);
    EXPECT_EQ(g.GetSettings().nearestPoints, 5);
    // The radius is the diagonal of the samples' bounding box: X runs from 1 to 4 and Y from 2 to
    // 6, so it is the root of 9 + 16.
    EXPECT_DOUBLE_EQ(g.GetSettings().searchRadius, 5.0);  // 3 by 4
}

TEST(GridderSettings, SingleOrCoincidentSamplesGiveRadiusZero) {
    GInvDst g;
    const double x[] = {7, 7, 7}, y[] = {-2, -2, -2}, z[] = {1, 2, 3};
    EXPECT_EQ(g.SetData(1, x, y, z), 1);
    EXPECT_EQ(g.GetSettings().searchRadius, 0.0);
    EXPECT_EQ(g.SetData(3, x, y, z), 3);
    EXPECT_EQ(g.GetSettings().searchRadius, 0.0);
}

TEST(GridderSettings, RefusedDataLeavesEverythingAsItWas) {
    GInvDst g;
    const double x[] = {0, 3}, y[] = {0, 4}, z[] = {1, 2}, w[] = {5, 6};
    ASSERT_EQ(g.SetData(2, x, y, z), 2);
    EXPECT_EQ(g.SetData(0, x, y, z), -1);
    EXPECT_EQ(g.SetDataWithWeights(0, x, y, z, w), -1);
    EXPECT_EQ(g.SetDataWithWeights(2, x, y, z, nullptr), -1);
    EXPECT_EQ(g.SetData(2, nullptr, y, z), -1);
    // Both values still come from the accepted call: two samples, 3 and 4 apart along the axes, so
    // a diagonal of 5.
    EXPECT_EQ(g.GetSettings().nearestPoints, 2);
    EXPECT_EQ(g.GetSettings().searchRadius, 5.0);
}

TEST(GridderSettings, GridSetsToleranceFromTheSmallestSpacing) {
    // The tolerance is a tenth of the smallest distance found on either axis, taken between
    // neighbours in the given order and between first and last. In the first case that is 1,
    // giving 0.1; an axis with a single coordinate gives 0.
    struct Case {
        std::vector<double> xs, ys;
        double tolerance;
    };
    const Case cases[] = {
        {{0, 1, 2, 4}, {10, 13}, 0.1},
        {{5}, {0, 1, 2}, 0.0},      // one column: its first-to-last distance is 0
        {{0, 2}, {3}, 0.0},         // one row
        {{4, 0, 3}, {0, 10}, 0.1},  // unsorted: |0 - 4| = 4, |3 - 0| = 3, first-to-last 1
    };
    for (const Case& c : cases) {
        GInvDst g;
        int nx = static_cast<int>(c.xs.size()), ny = static_cast<int>(c.ys.size());
        EXPECT_EQ(g.SetGrid(nx, c.xs.data(), ny, c.ys.data()), nx * ny);
        EXPECT_DOUBLE_EQ(g.GetSettings().tolerance, c.tolerance);
    }
}

TEST(GridderSettings, RefusedGridChangesNothing) {
    GInvDst g;
    const double xs[] = {0, 1}, ys[] = {0, 1};
    ASSERT_EQ(g.SetGrid(2, xs, 2, ys), 4);
    // Differs from the 0.1 the accepted grid had set, so a refused call that recomputed the
    // tolerance would be noticed.
    g.SetTolerance(0.7);
    EXPECT_EQ(g.SetGrid(0, xs, 2, ys), -1);
    EXPECT_EQ(g.SetGrid(2, xs, 0, ys), -1);
    EXPECT_EQ(g.SetGridEx(2, xs, -1, ys, nullptr), -1);
    EXPECT_EQ(g.SetGrid(2, nullptr, 2, ys), -1);
    // nx * ny must fit the int result; the arrays are not even looked at.
    EXPECT_EQ(g.SetGrid(INT_MAX, xs, 2, ys), -1);
    EXPECT_EQ(g.GetSettings().tolerance, 0.7);
}

TEST(GridderSettings, SettersReturnThePreviousValue) {
    GInvDst g;
    EXPECT_EQ(g.SetPower(0.0), 2.0);  // ignored
    EXPECT_EQ(g.SetPower(1e-31), 2.0);
    // NaN compares false with every number, so a plain "too small" test would let it through; it
    // has to be ignored like 0.0 and 1e-31.
    EXPECT_EQ(g.SetPower(std::nan("")), 2.0);
    EXPECT_EQ(g.GetSettings().power, 2.0);
    EXPECT_EQ(g.SetPower(1.5), 2.0);
    EXPECT_EQ(g.GetSettings().power, 1.5);
    EXPECT_EQ(g.SetSearchRadius(3.0), 1.0);
    EXPECT_EQ(g.SetSearchRadius(4.0), 3.0);
    EXPECT_EQ(g.SetNearestPoints(0), 10);  // stored as given; a run takes it as 1
    EXPECT_EQ(g.SetNearestPoints(4), 0);
    EXPECT_EQ(g.SetPlateau(2.0), 0.0);
    EXPECT_EQ(g.SetPlateau(3.0), 2.0);
    EXPECT_EQ(g.SetMissingValue(-9.0), -1.0);
    EXPECT_EQ(g.SetMissingValue(-8.0), -9.0);
}

TEST(GridderSettings, ToleranceTakesEffectAfterTheGridSetter) {
    GInvDst g;
    const double xs[] = {0, 1, 2}, ys[] = {0, 1};
    ASSERT_EQ(g.SetGrid(3, xs, 2, ys), 6);
    EXPECT_DOUBLE_EQ(g.SetTolerance(0.5), 0.1);
    EXPECT_EQ(g.GetSettings().tolerance, 0.5);
    // Setting even the same grid again replaces the 0.5, so a tolerance of one's own has to follow
    // each SetGrid.
    ASSERT_EQ(g.SetGrid(3, xs, 2, ys), 6);
    EXPECT_DOUBLE_EQ(g.GetSettings().tolerance, 0.1);
}

// SetData rewrites the nearest points and the radius, and SetGrid the tolerance. These three
// settings belong to neither, so they may be set in any order with them.
TEST(GridderSettings, PowerPlateauAndMissingValueSurviveTheDataAndGridSetters) {
    GInvDst g;
    g.SetPower(3.0);
    g.SetPlateau(0.5);
    g.SetMissingValue(-7.0);
    const double v[] = {0, 1};
    g.SetData(2, v, v, v);
    g.SetGrid(2, v, 2, v);
    EXPECT_EQ(g.GetSettings().power, 3.0);
    EXPECT_EQ(g.GetSettings().plateau, 0.5);
    EXPECT_EQ(g.GetSettings().missingValue, -7.0);
}

TEST(GridderSettings, ResultsAreThereOnlyAfterARunAndUntilTheNextGrid) {
    GInvDst g;
    double out[4] = {42, 42, 42, 42};
    int counts[4] = {42, 42, 42, 42};
    EXPECT_EQ(g.GetValues(out), -1);
    EXPECT_EQ(g.GetNumbers(counts), -1);
    const double v[] = {0, 1};
    g.SetData(2, v, v, v);
    g.SetGrid(2, v, 2, v);
    ASSERT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    EXPECT_EQ(g.GetValues(out), 4);
    EXPECT_EQ(g.GetNumbers(counts), 4);
    // Nodes 0 and 3 are (0, 0) and (1, 1), exactly where the samples with values 0 and 1 lie.
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[3], 1.0);
    // With nodes present a null buffer is refused.
    EXPECT_EQ(g.GetValues(nullptr), -1);
    // An identical grid still discards the results. The sentinels are put back first so that a
    // write by a refused read would show.
    g.SetGrid(2, v, 2, v);
    out[0] = 42;
    counts[0] = 42;
    EXPECT_EQ(g.GetValues(out), -1);
    EXPECT_EQ(g.GetNumbers(counts), -1);
    EXPECT_EQ(out[0], 42);
    EXPECT_EQ(counts[0], 42);
}

TEST(GridderSettings, WeightsGoWithTheirSamples) {
    GInvDst g;
    // Two samples on the node with values 1 and 4, weights 1 and 3.
    const double x[] = {0, 0}, y[] = {0, 0}, z[] = {1, 4}, w[] = {1, 3}, node[] = {0};
    ASSERT_EQ(g.SetDataWithWeights(2, x, y, z, w), 2);
    const double otherWeights[] = {7, 7};
    EXPECT_EQ(g.SetDataWithWeights(0, x, y, z, otherWeights), -1);  // changes no weight
    g.SetGrid(1, node, 1, node);
    // A single node leaves the tolerance at 0, so it is set by hand, and after SetGrid, which
    // would overwrite it. Both samples are at distance 0 and so within it.
    g.SetTolerance(0.1);
    ASSERT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    double value = 0;
    int count = 0;
    g.GetValues(&value);
    g.GetNumbers(&count);
    // The weighted mean of the samples on the node: (1 * 1 + 3 * 4) / (1 + 3) = 13 / 4.
    EXPECT_EQ(value, 3.25);
    EXPECT_EQ(count, 2);
}

TEST(GridderSettings, ValidityIsCopiedOrDropped) {
    GInvDst g;
    const double xs[] = {0, 1}, ys[] = {0}, z[] = {5};
    // Any value other than zero marks a valid node, so the 3 counts like a 1.
    const int validity[] = {0, 3};
    g.SetData(1, xs, ys, z);
    // One sample gives a radius of 0, which would not reach the node at distance 1. It has to be
    // widened after SetData, which sets it.
    g.SetSearchRadius(10.0);
    ASSERT_EQ(g.SetGridEx(2, xs, 1, ys, validity), 2);
    ASSERT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    double out[2];
    g.GetValues(out);
    // The sample lies right on this node, yet the zero flag wins and the missing value is stored.
    EXPECT_EQ(out[0], -1.0);
    EXPECT_EQ(out[1], 5.0);
    // Null drops the earlier flags instead of keeping them, so node 0 is computed in the next run
    // and takes the sample's 5.
    ASSERT_EQ(g.SetGridEx(2, xs, 1, ys, nullptr), 2);
    ASSERT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    g.GetValues(out);
    EXPECT_EQ(out[0], 5.0);
}

}  // namespace
}  // namespace sparsegrid
