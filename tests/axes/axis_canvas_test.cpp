/*
 * Draws single texts and whole axes on off-screen canvases and judges them by the pixels that
 * differ from white. The fixture prepares the canvas, FindPainted reduces a region to the box of
 * its painted pixels, and the tests compare that box with the anchor or with extents measured in
 * the same font. Positions get a tolerance of 3 pixels, because glyphs do not fill their measured
 * cell evenly.
 */
#include <gtest/gtest.h>

#include "axes/axis_canvas_fixture.h"
#include "isolith/axes/axis.h"
#include "isolith/axes/axis_set.h"
#include "isolith/axes/text_item.h"
#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith {
namespace {

constexpr gdi::COLORREF kRed = 0x0000FF;
constexpr gdi::COLORREF kGreen = 0x00FF00;

// Every painted pixel in the box is red over white, also where the edges of
// the glyphs are blended.
void ExpectPaintedRed(const GCanvas& canvas, const PaintedBox& box) {
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const gdi::COLORREF c = gdi::GetPixel(canvas.GetDC(), x, y);
            if (c == 0xFFFFFF) continue;
            // A COLORREF keeps red in its low byte: 0x0000FF gives r = 255, g = 0, b = 0. A
            // half-blended edge such as 0x8080FF gives 255, 128, 128 and still passes, while a
            // grey or green pixel fails.
            const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            EXPECT_TRUE(r > g && r > b) << x << "," << y;
        }
    }
}

TEST(GTextOnCanvas, DrawsInItsColorAndRestoresTheCanvasColor) {
    GCanvas canvas;
    PrepareCanvas(canvas, 120, 60, 1, 1);
    const gdi::LOGFONTA font = DefaultLabelFont();
    canvas.SelectFont(&font);
    canvas.SetTextColor(kGreen);
    GText text;
    text.SetText("42");
    text.SetColor(kRed);
    text.Draw(canvas, TextPlacement::kCenteredBelow, 60, 10);
    // The text was drawn in its own red, so the green selected before must be back afterwards.
    EXPECT_EQ(canvas.textColor, kGreen);
    const PaintedBox box = FindPainted(canvas, 0, 0, 119, 59);
    ASSERT_FALSE(box.Empty());
    EXPECT_GE(box.top, 10);
    EXPECT_NEAR((box.left + box.right) / 2.0, 60.0, 3.0);
    ExpectPaintedRed(canvas, box);
}

TEST(GTextOnCanvas, UpwardTextStandsInTheColumnLeftOfTheAnchor) {
    GCanvas canvas;
    PrepareCanvas(canvas, 120, 160, 1, 1);
    const gdi::LOGFONTA font = DefaultLabelFont();
    // MeasureLargest selects the font and releases it again, so the font has to be selected anew
    // before the draw.
    const MeasuredExtent extent = MeasureLargest(canvas, font, {"Northing"});
    canvas.SelectFont(&font);
    GText text;
    text.SetText("Northing");
    text.Draw(canvas, TextPlacement::kUpwardLeftOf, 100, 80);
    canvas.ReleaseFont();
    const PaintedBox box = FindPainted(canvas, 0, 0, 119, 159);
    // Stops here on an empty box, whose Width and Height would overflow an int.
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.Height(), 2 * box.Width());  // reads upward
    EXPECT_LE(box.right, 100);
    // Turned upward, the text takes up its measured height across the columns, so it may reach
    // that far left of the anchor.
    EXPECT_GE(box.left, 100 - extent.height);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 80.0, 3.0);
}

TEST(GTextOnCanvas, WithoutACanvasFontUpwardTextStaysLevel) {
    GCanvas canvas;
    PrepareCanvas(canvas, 160, 200, 1, 1);
    // No font is selected on this canvas, which is the case under test.
    GText text;
    text.SetText("Northing");
    text.Draw(canvas, TextPlacement::kUpwardRightOf, 20, 40);
    const PaintedBox box = FindPainted(canvas, 0, 0, 159, 199);
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(box.Width(), box.Height());
}

// 0 to 10 along 600 pixels: step 1 from 0.5, and numbers that say so.
TEST(GAxeOnCanvas, AutomaticNumbersStateTheirTicks) {
    GCanvas canvas;
    PrepareCanvas(canvas, 600, 500, 10, 1);
    GAxe axis(kSideBottom);
    PlaceAxis(axis, canvas, 10, 1);
    const TickPlan plan = axis.ComputeTicks(canvas);
    EXPECT_DOUBLE_EQ(plan.first, 0.5);
    EXPECT_DOUBLE_EQ(plan.step, 1.0);
    EXPECT_EQ(axis.FormatLabel(plan.first), "0.5");
    EXPECT_EQ(axis.FormatLabel(plan.first + plan.step), "1.5");
}

TEST(GAxeOnCanvas, NumbersAreDrawnInTheTitleColor) {
    const OneAxisPicture picture("bottom", [](GAxe& bottom) {
        bottom.longTicks = 0;
        bottom.titleColor = kRed;
    });
    const GCanvas& canvas = picture.canvas;
    // Below the tick marks only the numbers are painted.
    const int belowMarks = canvas.PixelY(0.0) + picture.axis->tickLength + 1;
    const PaintedBox numbers = FindPainted(canvas, 0, belowMarks, 399, 299);
    // Without this check an empty box would let ExpectPaintedRed pass without looking at a single
    // pixel.
    ASSERT_FALSE(numbers.Empty());
    ExpectPaintedRed(canvas, numbers);
}

// The title of a left axis reads upward left of the numbers: its right edge
// is label depth + 4 pixels left of the axis line.
TEST(GAxeOnCanvas, LeftTitleStandsLeftOfTheNumbers) {
    // Not const, unlike the picture above: MeasureLargest selects a font on its canvas.
    OneAxisPicture picture("left", [](GAxe& left) {
        left.longTicks = 0;
        left.SetTitle("Northing");
    });
    GCanvas& canvas = picture.canvas;
    const GAxe& left = *picture.axis;
    const int line = canvas.PixelX(0.0);
    const int titleEdge = line - left.labelDepth - left.tickLength - 1;
    // The search ends one column short of the title's edge, which keeps the numbers and the axis
    // line out of the box.
    const PaintedBox title = FindPainted(canvas, 0, 0, titleEdge - 1, 299);
    ASSERT_FALSE(title.Empty());
    EXPECT_GT(title.Height(), 2 * title.Width());
    const int titleHeight = MeasureLargest(canvas, left.titleFont, {"Northing"}).height;
    EXPECT_GE(title.left, titleEdge - titleHeight);
    EXPECT_NEAR((title.top + title.bottom) / 2.0, canvas.PixelY(50.0), 3.0);
}

}  // namespace
}  // namespace isolith
