// The colour scale's exports: creation, results and refusals.
#include <gtest/gtest.h>

#include <string>

#include "isolith.h"

namespace {

// Creates the contour before each test and deletes it afterwards. The exports take no handle and
// work on shared state, so a contour or colour scale left over from one test would change the
// results of the next. If creation fails, the test body is not run.
class ColorScaleExports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ContourCreate(), 0); }
    void TearDown() override { ContourDelete(); }
};

// The contour exists and the arguments are ordinary ones, so each -1 is due to the colour scale
// that has not been created.
TEST_F(ColorScaleExports, EveryExportNeedsTheColorScale) {
    EXPECT_EQ(ContourColorScaleDraw(), -1);
    EXPECT_EQ(ContourColorScaleSetColor(0, 0), -1);
    EXPECT_EQ(ContourColorScaleSetColorCount(3), -1);
    EXPECT_EQ(ContourColorScaleSetColorValue(0, 1.0), -1);
    EXPECT_EQ(ContourColorScaleSetDecimalPlace(1), -1);
    EXPECT_EQ(ContourColorScaleSetFontFaceName("Arial"), -1);
    EXPECT_EQ(ContourColorScaleSetFontHeight(12), -1);
    EXPECT_EQ(ContourColorScaleSetLabelSuffix("m"), -1);
    EXPECT_EQ(ContourColorScaleSetLimits(0, 1), -1);
    EXPECT_EQ(ContourColorScaleSetMinMaxColors(0, 0), -1);
    EXPECT_EQ(ContourColorScaleSetShowItemBoundaries(1), -1);
    EXPECT_EQ(ContourColorScaleVisible(0), -1);
}

TEST_F(ColorScaleExports, SecondCreateIsRefusedAndKeepsTheFirst) {
    EXPECT_EQ(ContourColorScaleCreate(), 0);
    // The result is the previous count, 239 on a new scale.
    EXPECT_EQ(ContourColorScaleSetColorCount(12), 239);
    EXPECT_EQ(ContourColorScaleCreate(), -1);
    // The 12 shows that the first scale survived the refused creation; a new one would report 239
    // again.
    EXPECT_EQ(ContourColorScaleSetColorCount(12), 12);
}

TEST_F(ColorScaleExports, ResultsArePreviousValuesWhereStated) {
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    // 1257 is one more than the table holds and is not stored, yet the result is still the current
    // count. That is why the next call also returns 239. The negative count, in contrast, is
    // stored and comes back later.
    EXPECT_EQ(ContourColorScaleSetColorCount(1257), 239);
    EXPECT_EQ(ContourColorScaleSetColorCount(1256), 239);
    EXPECT_EQ(ContourColorScaleSetColorCount(-2), 1256);
    EXPECT_EQ(ContourColorScaleSetColorCount(5), -2);
    EXPECT_EQ(ContourColorScaleSetDecimalPlace(4), 2);
    EXPECT_EQ(ContourColorScaleSetDecimalPlace(-1), 4);
    EXPECT_EQ(ContourColorScaleVisible(0), 1);
    EXPECT_EQ(ContourColorScaleVisible(1), 0);
    EXPECT_EQ(ContourColorScaleSetShowItemBoundaries(1), 0);
    // The flag was 1 at this point, so this export returns 0 and not the previous value, unlike
    // ContourColorScaleVisible.
    EXPECT_EQ(ContourColorScaleSetShowItemBoundaries(0), 0);
    // An index outside 0 to 1255 also gives 0, so a caller cannot learn from the result whether
    // the entry was written.
    EXPECT_EQ(ContourColorScaleSetColor(1256, 0x00FFFFFF), 0);
    EXPECT_EQ(ContourColorScaleSetColor(-1, 0x00FFFFFF), 0);
    EXPECT_EQ(ContourColorScaleSetColorValue(1256, 1.0), 0);
    EXPECT_EQ(ContourColorScaleSetLimits(10, 0), 0);
    EXPECT_EQ(ContourColorScaleSetMinMaxColors(0, 0x00FFFFFF), 0);
    // A suffix of 32 characters, a null suffix, an overlong face name and a null face name give 0
    // as well; -1 is kept for a scale that does not exist.
    EXPECT_EQ(ContourColorScaleSetLabelSuffix(std::string(32, 'x').c_str()), 0);
    EXPECT_EQ(ContourColorScaleSetLabelSuffix(nullptr), 0);
    EXPECT_EQ(ContourColorScaleSetFontFaceName(std::string(80, 'F').c_str()), 0);
    EXPECT_EQ(ContourColorScaleSetFontFaceName(nullptr), 0);
    EXPECT_EQ(ContourColorScaleSetFontHeight(-30), 0);
}

TEST_F(ColorScaleExports, PolygonColorIndexNeedsOnlyTheCanvas) {
    EXPECT_EQ(ContourCanvasSetPolygonColorIndex(0), -1);
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourCanvasSetPolygonColorIndex(0), 0);  // no colour scale: no effect
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    EXPECT_EQ(ContourCanvasSetPolygonColorIndex(3), 0);
    // Neither 1256 nor -1 is a table index, and the result is 0 just as for the valid index 3.
    EXPECT_EQ(ContourCanvasSetPolygonColorIndex(1256), 0);
    EXPECT_EQ(ContourCanvasSetPolygonColorIndex(-1), 0);
}

TEST_F(ColorScaleExports, DrawNeedsTheCanvasAndSkipsWhenHidden) {
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    EXPECT_EQ(ContourColorScaleDraw(), -1);
    ASSERT_EQ(ContourCanvasCreate(), 0);
    // The canvas has no device context here, but its existence is enough for the result 0.
    EXPECT_EQ(ContourColorScaleDraw(), 0);
    ContourColorScaleVisible(2);
    EXPECT_EQ(ContourColorScaleDraw(), 0);
}

TEST_F(ColorScaleExports, EachDrawNarrowsThePlotArea) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(800, 600), 0);
    // MemoryDraw clears the margins, so it has to come before the draws whose reserved width is
    // measured.
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 4, 3), 0);
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    ASSERT_EQ(ContourColorScaleSetLimits(0, 100), 0);
    // Limits of 4 x 3 have the same proportions as 800 x 600, so a unit is 200 pixels and x = 4
    // falls on the right edge, 4 * 200 = 800.
    const int right0 = ContourCanvasPixelX(4);
    EXPECT_EQ(right0, 800);
    ASSERT_EQ(ContourColorScaleDraw(), 0);
    const int right1 = ContourCanvasPixelX(4);
    ASSERT_EQ(ContourColorScaleDraw(), 0);
    const int right2 = ContourCanvasPixelX(4);
    EXPECT_LT(right1, right0);
    // Reserved widths add up, so drawing the scale twice without resetting the margins shrinks the
    // plot twice.
    EXPECT_EQ(right2 - right1, right1 - right0);  // the same width reserved twice
    ContourColorScaleVisible(0);
    ASSERT_EQ(ContourColorScaleDraw(), 0);
    // A hidden scale reserves nothing, but it also does not give back what earlier draws took.
    EXPECT_EQ(ContourCanvasPixelX(4), right2);
}

}  // namespace
