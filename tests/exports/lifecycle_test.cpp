// The working object's life through the exported functions.
#include <gtest/gtest.h>

#include <vector>

#include "isolith.h"

namespace {

TEST(Lifecycle, DeleteWithoutObjectIsRefused) {
    // Holds only while no object is left in the process, so each test here that creates one also
    // deletes it.
    EXPECT_EQ(ContourDelete(), -1);
}

TEST(Lifecycle, SecondCreateIsRefusedAndKeepsTheFirst) {
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourCreate(), -1);
    // Success here shows that the refused create left the first object in place; the next delete
    // finds nothing, so there was only one.
    EXPECT_EQ(ContourDelete(), 0);
    EXPECT_EQ(ContourDelete(), -1);
}

TEST(Lifecycle, ObjectCanBeCreatedAgainAfterDelete) {
    // Several rounds, so that anything a delete leaves behind makes the next create fail.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourDelete(), 0);
    }
}

// Creates the working object for one test and deletes it afterwards.
class WithWorkingObject : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // object.
    void SetUp() override { ASSERT_EQ(ContourCreate(), 0); }
    void TearDown() override { EXPECT_EQ(ContourDelete(), 0); }
};

const double kX[] = {0, 1, 2};
const double kY[] = {0, 1, 2};
// Row by row, with the 2 at index 4, the node (1, 1).
const double kPeak[] = {0, 0, 0, 0, 2, 0, 0, 0, 0};

using GridExports = WithWorkingObject;

TEST_F(GridExports, MinMaxBeforeAnyGridIsZero) {
    // Both start at 5, so a zero afterwards must have been written by the call.
    double lo = 5, hi = 5;
    EXPECT_EQ(ContourGridGetMinMax(&lo, &hi), 0);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
}

TEST_F(GridExports, ExtendedFormBlanksFlaggedNodes) {
    // The zero flag falls on the peak at index 4, so the maximum drops from 2 to 0. The form
    // without flags then brings the same node back.
    const int valid[] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    ASSERT_EQ(ContourSetGridEx(3, 3, kX, kY, kPeak, valid), 0);
    double lo = 5, hi = 5;
    ASSERT_EQ(ContourGridGetMinMax(&lo, &hi), 0);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kPeak), 0);
    ASSERT_EQ(ContourGridGetMinMax(&lo, &hi), 0);
    EXPECT_EQ(hi, 2.0);
}

TEST_F(GridExports, BadSizesAreRefusedAndKeepTheGrid) {
    ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kPeak), 0);
    EXPECT_EQ(ContourSetGrid(0, 3, kX, kY, kPeak), -1);
    EXPECT_EQ(ContourSetGrid(3, -1, kX, kY, kPeak), -1);
    EXPECT_EQ(ContourSetGridEx(3, 3, kX, kY, kPeak, nullptr), -1);
    // The product is 2^32, which wraps to 0 in 32 bits. The refusal must also come before any node
    // is read, as the arrays hold only 3 and 9 values.
    EXPECT_EQ(ContourSetGrid(65536, 65536, kX, kY, kPeak), -1);
    double lo = 5, hi = 5;
    ContourGridGetMinMax(&lo, &hi);
    EXPECT_EQ(hi, 2.0);
}

using ContourExports = WithWorkingObject;

TEST_F(ContourExports, CountsAreRefusedBeforeTheFirstCalculation) {
    EXPECT_EQ(ContourPolygonsGetContoursCount(), -1);
    EXPECT_EQ(ContourPolygonsGetPolylinesCount(), -1);
    EXPECT_EQ(ContourPolygonsGetLineColorIndex(0), -1);
}

TEST_F(ContourExports, PeakGivesOnePolygonAndOneClosedPiece) {
    ASSERT_EQ(ContourSetGrid(3, 3, kX, kY, kPeak), 0);
    const double level = 1.0;
    ASSERT_EQ(ContourCalculateContours(1, &level), 1);
    EXPECT_EQ(ContourPolygonsGetContoursCount(), 1);
    EXPECT_EQ(ContourPolygonsGetPolylinesCount(), 1);
    EXPECT_EQ(ContourPolygonsGetLineColorIndex(0), 1);
    int count = 0;
    double reported = 0;
    // Level 1 lies halfway between 0 and 2, which gives four crossings round the peak, and the
    // first is repeated to close the ring: 5 points.
    ASSERT_EQ(ContourPolygonsGetPolylineParameter(0, &count, &reported), 5);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(reported, 1.0);
    std::vector<double> x(5), y(5);
    ASSERT_EQ(ContourPolygonsGetPolylineVertices(0, &count, x.data(), y.data()), 5);
    EXPECT_EQ(x[0], x[4]);
    EXPECT_EQ(y[0], y[4]);
    ASSERT_EQ(ContourPolygonsGetLineParameter(0, &count, &reported), 5);
    ASSERT_EQ(ContourPolygonsGetContourVertices(0, &count, x.data(), y.data()), 5);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_EQ(y[1], 0.5);
    // Bad indices write nothing.
    count = -7;
    EXPECT_EQ(ContourPolygonsGetLineParameter(1, &count, &reported), -1);
    EXPECT_EQ(ContourPolygonsGetPolylineVertices(-1, &count, x.data(), y.data()), -1);
    EXPECT_EQ(count, -7);
    // A count below 1 keeps the results; so does a new grid.
    EXPECT_EQ(ContourCalculateContours(0, &level), -1);
    // The first four values of kPeak are all 0, so level 1 would find no polygon on this grid. The
    // count of 1 can only come from the earlier calculation.
    ASSERT_EQ(ContourSetGrid(2, 2, kX, kY, kPeak), 0);
    EXPECT_EQ(ContourPolygonsGetContoursCount(), 1);
}

}  // namespace
