// Geometry of the legend column, its boxes and its even steps.
#include <gtest/gtest.h>

#include <climits>

#include "isolith/colorscale/legend_layout.h"

namespace isolith {
namespace {

TEST(LegendLayout, WorkedGeometryOfAnEightHundredBySixHundredCanvas) {
    const LegendColumn column = ColumnGeometry(600, 0, 0, 0.15, 0.15);
    EXPECT_EQ(column.top, 90.0);
    EXPECT_EQ(column.height, 420.0);
}

TEST(LegendLayout, BoxesFollowTheWidthAndTheLeftEdge) {
    struct Case {
        int width, left;
        LegendBoxes expected;
    } const cases[] = {
        {800, 0, {2, 25, 31}},  // the worked example: boxes 23 pixels wide
        {800, 700, {702, 725, 731}},
        {320, 10, {11, 20, 22}},
        {800, INT_MAX, {INT_MAX, INT_MAX, INT_MAX}},  // saturates, never wraps
    };
    for (const Case& c : cases) {
        const LegendBoxes boxes = BoxGeometry(c.width, c.left);
        EXPECT_EQ(boxes.x0, c.expected.x0) << c.width << " " << c.left;
        EXPECT_EQ(boxes.x1, c.expected.x1) << c.width << " " << c.left;
        EXPECT_EQ(boxes.xLabel, c.expected.xLabel) << c.width << " " << c.left;
    }
}

TEST(LegendLayout, ColumnLiesBetweenTheMarginsAndTheInsetsAreClamped) {
    struct Case {
        int height, top, bottom;
        double topInset, bottomInset;
        double expectedTop, expectedHeight;
    } const cases[] = {
        {600, 50, 50, 0.15, 0.15, 125.0, 350.0},  // 500 between the margins
        {600, 0, 0, -1.0, 0.0, 0.0, 600.0},       // top inset below 0 counts as 0
        {600, 0, 0, 2.0, 0.0, 600.0, 0.0},        // above 1 counts as 1
        {600, 0, 0, 0.5, 0.9, 300.0, 0.0},        // the insets overlap: no column
        {600, 0, 0, 0.25, -1.0, 150.0, 450.0},    // the column never passes the bottom margin
    };
    for (const Case& c : cases) {
        const LegendColumn column = ColumnGeometry(c.height, c.top, c.bottom, c.topInset, c.bottomInset);
        EXPECT_DOUBLE_EQ(column.top, c.expectedTop) << c.topInset << " " << c.bottomInset;
        EXPECT_DOUBLE_EQ(column.height, c.expectedHeight) << c.topInset << " " << c.bottomInset;
    }
}

TEST(LegendLayout, MarginsAtTheIntRangeDoNotOverflow) {
    const LegendColumn column = ColumnGeometry(600, INT_MAX, INT_MAX, 0.15, 0.15);
    EXPECT_DOUBLE_EQ(column.top, (600.0 - 2.0 * INT_MAX) * 0.15 + INT_MAX);
    EXPECT_LT(column.height, 0.0);
}

TEST(LegendLayout, EvenStepsAreTenFiveOrTwo) {
    struct Case {
        int textHeight;
        double columnHeight;
        int expected;
    } const cases[] = {
        {21, 420.0, 10},                                   // 42 fits into a tenth of 420
        {22, 420.0, 5},                                    // 44 does not, but fits into a fifth
        {42, 420.0, 5},  {43, 420.0, 2}, {500, 420.0, 2},  // never below 2
        {0, 0.0, 10},    {1, 0.0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvenStepCount(c.textHeight, c.columnHeight), c.expected) << c.textHeight << " " << c.columnHeight;
}

}  // namespace
}  // namespace isolith
