#include "isolith/axes/axis_set.h"

#include <gtest/gtest.h>

#include "axes/axis_canvas_fixture.h"
#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_pass.h"

namespace isolith {
namespace {

TEST(GAxis, OneAxisPerSideInTheOrderAdded) {
    GAxis set;
    EXPECT_EQ(set.AddAxis("left"), kSideLeft);
    EXPECT_EQ(set.AddAxis("Bottom"), kSideBottom);
    EXPECT_EQ(set.AddAxis("middle"), -1);
    ASSERT_EQ(set.Count(), 2);
    const GAxe* left = set.AxisAt(0);
    const GAxe* bottom = set.AxisAt(1);
    ASSERT_TRUE(left && bottom);
    EXPECT_EQ(left->orientation, kVertical);
    EXPECT_EQ(bottom->orientation, kHorizontal);
    EXPECT_EQ(set.FindAxis(kSideLeft), left);
    EXPECT_EQ(set.FindAxis(kSideRight), nullptr);
}

TEST(GAxis, AddingASideAgainStartsItAfresh) {
    GAxis set;
    set.AddAxis("bottom");
    set.AddAxis("left");
    set.FindAxis(kSideBottom)->SetDecimalPlaces(4);
    set.FindAxis(kSideBottom)->SetTitle("Easting");
    EXPECT_EQ(set.AddAxis("BOTTOM"), kSideBottom);
    ASSERT_EQ(set.Count(), 2);
    const GAxe* bottom = set.FindAxis(kSideBottom);
    EXPECT_EQ(set.AxisAt(1), bottom);  // appended after the left axis
    EXPECT_EQ(bottom->autoDecimals, 1);
    EXPECT_EQ(bottom->decimalPlaces, 2);
    EXPECT_FALSE(bottom->title);
}

// A left and a bottom axis on 800 x 600 without margins, limits 0 to 100:
// the end numbers are "0" and "100". The left axis needs 1 + 3 + width + 2
// pixels, the bottom axis 1 + 3 + height + 2 (48 and 27 for numbers at most
// 42 wide and 21 high), as the real font measures them.
class AxisMargins : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareCanvas(canvas, 800, 600, 100, 100);
        set.AddAxis("left");
        set.AddAxis("bottom");
        const MeasuredExtent numbers = MeasureLargest(canvas, DefaultLabelFont(), {"0", "100"});
        leftNeed = 1 + 3 + numbers.width + 2;
        bottomNeed = 1 + 3 + numbers.height + 2;
        ASSERT_GT(numbers.width, 0);
        ASSERT_GT(numbers.height, 0);
    }

    GCanvas canvas;
    GAxis set;
    int leftNeed = 0;
    int bottomNeed = 0;
};

TEST_F(AxisMargins, CalculateAddsEachSidesNeed) {
    set.Calculate(canvas);
    const PixelRect margins = canvas.GetMargins();
    EXPECT_EQ(margins.left, leftNeed);
    EXPECT_EQ(margins.bottom, bottomNeed);
    EXPECT_EQ(margins.top, 0);
    EXPECT_EQ(margins.right, 0);
    EXPECT_EQ(set.FindAxis(kSideLeft)->labelDepth, leftNeed - 6);
}

TEST_F(AxisMargins, EveryCalculationAddsTheNeedsAgain) {
    set.Calculate(canvas);
    set.Calculate(canvas);
    EXPECT_EQ(canvas.GetMargins().left, 2 * leftNeed);
    EXPECT_EQ(canvas.GetMargins().bottom, 2 * bottomNeed);
}

TEST_F(AxisMargins, ATitleAddsItsHeightUntilAnEmptyTextRemovesIt) {
    GAxe& left = *set.FindAxis(kSideLeft);
    left.SetTitle("Northing");
    const int titleHeight = MeasureLargest(canvas, left.titleFont, {"Northing"}).height;
    set.Calculate(canvas);
    EXPECT_EQ(canvas.GetMargins().left, leftNeed + titleHeight);
    left.SetTitle("");
    set.Calculate(canvas);
    EXPECT_EQ(canvas.GetMargins().left, 2 * leftNeed + titleHeight);
}

TEST_F(AxisMargins, HiddenAxisNeedsNoMarginAndIsNotDrawn) {
    set.FindAxis(kSideLeft)->visible = 0;
    set.Calculate(canvas);
    EXPECT_EQ(canvas.GetMargins().left, 0);
    EXPECT_EQ(set.FindAxis(kSideLeft)->Draw(canvas), -1);
}

TEST_F(AxisMargins, NormalisedLimitsReachTheOuterEdgesOfTheSideAreas) {
    set.AddAxis("right");
    set.Calculate(canvas);
    const PixelRect margins = canvas.GetMargins();
    const WorldRect& limits = canvas.GetNormalisedLimits();
    EXPECT_NEAR(canvas.PixelX(limits.xMin), canvas.PixelX(0.0) - margins.left, 1);
    EXPECT_NEAR(canvas.PixelX(limits.xMax), canvas.PixelX(100.0) + margins.right, 1);
}

// The legend stands 2 pixels right of the right axis's area, not next to
// the plot: the axis set widened the normalised limits to that area's edge.
TEST(AxisSetAndLegend, LegendAfterARightAxisStandsRightOfItsArea) {
    GCanvas canvas;
    PrepareCanvas(canvas, 800, 600, 100, 100);
    GAxis set;
    set.AddAxis("right");
    set.Calculate(canvas);
    const int rightNeed = canvas.GetMargins().right;
    ASSERT_GT(rightNeed, 6);

    GColorScale scale;
    DrawLegend(scale, canvas);
    // One scale for both axes, set by the height: the legend's margin moves
    // the plot but keeps the scale, so the area keeps its width in pixels.
    EXPECT_NEAR(scale.legendLeft, canvas.PixelX(100.0) + rightNeed + 2, 1);
}

TEST(AxisDecimals, ManualPlacesStayAndAutomaticOnesFollowTheTicks) {
    GCanvas canvas;
    PrepareCanvas(canvas, 800, 600, 100, 100);
    GAxe axis(kSideBottom);
    PlaceAxis(axis, canvas, 100, 100);
    axis.SetDecimalPlaces(3);
    axis.ComputeTicks(canvas);
    EXPECT_EQ(axis.autoDecimals, 0);
    EXPECT_EQ(axis.FormatLabel(25), "25.000");
    axis.autoDecimals = 1;
    axis.ComputeTicks(canvas);
    EXPECT_EQ(axis.FormatLabel(25), "25");
}

}  // namespace
}  // namespace isolith
