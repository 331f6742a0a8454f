// The canvas families through the exported functions.
#include <gtest/gtest.h>

#include "isolith.h"
#include "isolith_ext.h"

namespace {

// Each test starts with a fresh working object and no canvas, so a test that needs one creates it
// first. The destructor deletes the object even when an ASSERT ends the test early, which keeps
// state from reaching the next test.
struct WithWorkingObject : ::testing::Test {
    WithWorkingObject() { EXPECT_EQ(ContourCreate(), 0); }
    ~WithWorkingObject() override { ContourDelete(); }
};

TEST_F(WithWorkingObject, WithoutCanvasEveryCanvasExportRefuses) {
    // Three well-formed points, so a refused drawing call below can't be put down to its input.
    const double xs[] = {0, 1, 2};
    const double ys[] = {0, 1, 0};
    EXPECT_EQ(ContourCanvasSetSize(10, 10), -1);
    EXPECT_EQ(ContourCanvasSetLimits(0, 0, 1, 1), -1);
    EXPECT_EQ(ContourCanvasMemoryDraw(), -1);
    EXPECT_EQ(ContourCanvasSetLineColor(0xFF), -1);
    EXPECT_EQ(ContourCanvasDrawContour(3, xs, ys), -1);
    EXPECT_EQ(ContourLabelSetTransparent(0), -1);
    EXPECT_EQ(IsolithLabelSetDecimals(3), -1);
    EXPECT_EQ(IsolithLabelResetDecimals(), -1);
    EXPECT_EQ(ContourCanvasDrawPolygonContour(3, xs, ys), -1);
    EXPECT_EQ(ContourFillContoursDraw(), -1);
    // The mapping answers 0 without a canvas, not the failure value.
    EXPECT_EQ(ContourCanvasPixelX(5), 0);
    EXPECT_EQ(ContourCanvasPixelY(5), 0);
    EXPECT_EQ(ContourCanvasCoordinateX(5), 0.0);
    EXPECT_EQ(ContourCanvasCoordinateY(5), 0.0);
}

TEST_F(WithWorkingObject, MappingThroughTheExports) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourCanvasSetSize(800, 600), 0);
    EXPECT_EQ(ContourCanvasSetLimits(0, 0, 10, 5), 0);
    EXPECT_EQ(ContourCanvasPixelX(10), 800);
    // Both axes share the scale 800 / 10 = 80 pixels per unit. Five units take 400 of the 600
    // rows, and half of the 200 left over lies above them, hence row 100.
    EXPECT_EQ(ContourCanvasPixelY(5), 100);
    EXPECT_EQ(ContourCanvasSetXYRate(0), 0);
    // With the rate at 0, y gets its own scale of 600 / 5 = 120 pixels per unit, so the top limit
    // lands on row 0.
    EXPECT_EQ(ContourCanvasPixelY(5), 0);
    EXPECT_EQ(ContourCanvasAddMargins(10, 0, 0, 0), 0);
    // The first margin is the left one: world x = 0 moves from column 0 to 10.
    EXPECT_EQ(ContourCanvasPixelX(0), 10);
    EXPECT_DOUBLE_EQ(ContourCanvasCoordinateX(10), 0.0);
    // Rows count downward while world y grows upward, so the bottom row, 600, maps to y = 0.
    EXPECT_DOUBLE_EQ(ContourCanvasCoordinateY(600), 0.0);
    // A new canvas replaces the old one with the initial values.
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourCanvasPixelX(10), 0);
}

TEST_F(WithWorkingObject, SetHdcCreatesTheCanvas) {
    EXPECT_EQ(ContourCanvasSetHDC(nullptr), 0);
    // Succeeds only with a canvas, though ContourCanvasCreate was not called; the null handle
    // above was enough.
    EXPECT_EQ(ContourCanvasSetSize(16, 12), 0);
}

TEST_F(WithWorkingObject, LabelSettersAndTransparency) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourCanvasSetLabelDistances(10, 100), 0);
    EXPECT_EQ(ContourCanvasSetLabelValue(7.5), 0);
    EXPECT_EQ(ContourCanvasSetLabelSuffix(" m"), 0);
    // Also answers 0, so the result does not tell a caller whether the suffix was taken.
    EXPECT_EQ(ContourCanvasSetLabelSuffix("this suffix is far too long to be accepted"), 0);
    // Returns the previous setting, not a status: 1 is the initial state, and the next call gets
    // back the 0 set here.
    EXPECT_EQ(ContourLabelSetTransparent(0), 1);
    EXPECT_EQ(ContourLabelSetTransparent(1), 0);
    EXPECT_EQ(IsolithLabelSetDecimals(0), 0);
    EXPECT_EQ(IsolithLabelSetDecimals(15), 0);
    // 0 to 15 decimals are accepted, both ends included.
    EXPECT_EQ(IsolithLabelSetDecimals(16), -1);
    EXPECT_EQ(IsolithLabelResetDecimals(), 0);
}

TEST_F(WithWorkingObject, DrawingExportsSucceedOffScreen) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(16, 12), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    // Limits equal to the size give one pixel per unit, so all the points below lie inside the
    // picture.
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 16, 12), 0);
    // A closed ring: the seventh point repeats the first.
    const double xs[] = {1, 8, 15, 15, 8, 1, 1};
    const double ys[] = {1, 2, 1, 11, 10, 11, 1};
    EXPECT_EQ(ContourCanvasSetLineColor(0xFF), 0);
    EXPECT_EQ(ContourCanvasSetLineWidth(2), 0);
    EXPECT_EQ(ContourCanvasSetTextColor(0xFF0000), 0);
    EXPECT_EQ(ContourCanvasSetFontFaceName("Arial"), 0);
    EXPECT_EQ(ContourCanvasSetFontHeight(-10), 0);
    EXPECT_EQ(ContourCanvasDrawPolygonContour(7, xs, ys), 0);
    EXPECT_EQ(ContourCanvasDrawContour(7, xs, ys), 0);
    // Null arrays are fine when the count is 0; with points to read, either one being null is
    // refused.
    EXPECT_EQ(ContourCanvasDrawContour(0, nullptr, nullptr), 0);
    EXPECT_EQ(ContourCanvasDrawContour(7, nullptr, ys), -1);
    EXPECT_EQ(ContourCanvasDrawPolygonContour(7, xs, nullptr), -1);
    // Always -1, with or without a calculation.
    EXPECT_EQ(ContourFillContoursDraw(), -1);
}

}  // namespace
