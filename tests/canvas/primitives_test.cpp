/*
 * Paints polygons, lines and clipped fills on a 16 x 12 off-screen canvas and then samples or
 * counts the resulting pixels. Snapshot copies the bitmap as it stands, so a test takes a new one
 * after further drawing. World coordinates run upward while picture rows run downward, and the
 * pixel functions take columns and rows directly. The last test leaves the canvas without a device
 * context and checks results and output arguments instead of pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

// A 16 x 12 picture, one pixel per world unit: world (x, y) is column x,
// row 12 - y.
struct Primitives : ::testing::Test {
    Primitives() { StartPicture(canvas, 16, 12); }
    GCanvas canvas;
};

TEST_F(Primitives, TriangleIsFilledAndOutlinedInTheFillColor) {
    canvas.SetLineColor(kBlue);
    canvas.SetFillColor(kRed);
    const double xs[] = {2, 12, 2};
    const double ys[] = {2, 2, 10};
    canvas.FillPolygon(3, xs, ys);
    const Picture p = Snapshot(canvas);
    // Row 8 is world y = 4, where the slanted edge lies at x = 12 - 10 * (4 - 2) / 8 = 9.5. Column
    // 4 is therefore inside and column 14 outside.
    EXPECT_EQ(p.At(4, 8), kRed);  // inside
    EXPECT_EQ(p.At(2, 5), kRed);  // on the left edge
    EXPECT_EQ(p.At(14, 8), kWhite);
    EXPECT_EQ(p.Count(kBlue), 0);  // no seam in another colour
    EXPECT_EQ(p.Count(kRed) + p.Count(kWhite), 16 * 12);
}

TEST_F(Primitives, PixelPolygonTakesAtMost100Points) {
    canvas.SetLineColor(kBlue);
    canvas.SetFillColor(kRed);
    std::vector<int> xs = {2, 12, 12, 2};
    std::vector<int> ys = {2, 2, 10, 10};
    // The 97 added points all equal (2, 10), so the shape stays the same rectangle and only the
    // point count differs between the two calls.
    xs.resize(101, 2);  // the closing corner repeated
    ys.resize(101, 10);
    canvas.FillPixelPolygon(xs.data(), ys.data(), 101);
    EXPECT_EQ(Snapshot(canvas).Count(kWhite), 16 * 12);

    canvas.FillPixelPolygon(xs.data(), ys.data(), 100);
    const Picture p = Snapshot(canvas);
    EXPECT_EQ(p.At(6, 6), kRed);
    EXPECT_EQ(p.At(2, 6), kBlue);  // outlined in the line colour
}

TEST_F(Primitives, LineWidthIsThePenWidth) {
    const struct {
        int lineWidth;
        int pixelsAcross;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        GCanvas fresh;
        StartPicture(fresh, 16, 12);
        fresh.SetLineWidth(c.lineWidth);
        fresh.SetLineColor(kRed);
        const double xs[] = {2, 8, 14};
        const double ys[] = {6, 6, 6};
        fresh.DrawPolyline(3, xs, ys);
        // The rectangle is column 8 alone over all 12 rows, so the count is the thickness of the
        // horizontal line. Width 0 still gives one pixel.
        EXPECT_EQ(Snapshot(fresh).CountIn(kRed, 8, 0, 9, 12), c.pixelsAcross) << "width " << c.lineWidth;
    }
}

TEST_F(Primitives, PixelLineUsesTheLineColor) {
    canvas.SetLineColor(kGreen);
    canvas.DrawPixelLine(1, 3, 15, 3);
    const Picture p = Snapshot(canvas);
    // Columns 1 to 14 are painted and column 15 is not, which makes 14 pixels.
    EXPECT_EQ(p.CountIn(kGreen, 0, 3, 16, 4), 14);  // the end point is left out
    EXPECT_EQ(p.Count(kGreen), 14);
}

TEST_F(Primitives, ClipToLimitsKeepsTheLastColumnAndRow) {
    canvas.SetLimits(2, 2, 10, 8);
    canvas.AddMargins(3, 2, 3, 2);  // columns 3 .. 13, rows 2 .. 9
    canvas.SetFillColor(kRed);
    canvas.ClipToLimits();
    const double xs[] = {-100, 100, 100, -100};
    const double ys[] = {-100, -100, 100, 100};
    canvas.FillPolygon(4, xs, ys);
    canvas.ClearClip();
    const PixelRect r = canvas.GetLimitsPixelRect();
    ASSERT_EQ(r.left, 3);
    ASSERT_EQ(r.right, 13);
    ASSERT_EQ(r.top, 2);
    ASSERT_EQ(r.bottom, 9);
    const Picture p = Snapshot(canvas);
    // Both far edges belong to the rectangle: 11 columns times 8 rows are 88 pixels. CountIn
    // leaves its far edges out, hence the + 1 below.
    const int inside = (r.right - r.left + 1) * (r.bottom - r.top + 1);
    EXPECT_EQ(p.CountIn(kRed, r.left, r.top, r.right + 1, r.bottom + 1), inside);
    // The same total over the whole picture shows that no red lies outside the clip.
    EXPECT_EQ(p.Count(kRed), inside);
    // Unclipped again: the whole picture can be painted.
    canvas.FillPolygon(4, xs, ys);
    EXPECT_EQ(Snapshot(canvas).Count(kRed), 16 * 12);
}

TEST_F(Primitives, WorldPointsMapOneByOne) {
    const double xs[] = {0.4, 3.5, 15.0};
    const double ys[] = {12.0, 6.5, 0.0};
    gdi::POINT out[3];
    canvas.ToPixelPoints(3, out, xs, ys);
    EXPECT_EQ(out[0].x, 0);
    EXPECT_EQ(out[0].y, 0);
    // The halves go up here: 3.5 becomes column 4, and 12 - 6.5 = 5.5 becomes row 6.
    EXPECT_EQ(out[1].x, 4);
    EXPECT_EQ(out[1].y, 6);
    EXPECT_EQ(out[2].x, 15);
    // World y = 0 maps to row 12, one past the last picture row, 11; points are not clamped to the
    // picture.
    EXPECT_EQ(out[2].y, 12);
}

TEST(PrimitivesWithoutContext, NothingIsDrawnAndNothingFails) {
    GCanvas canvas;
    canvas.SetSize(16, 12);
    canvas.SetLimits(0, 0, 16, 12);
    const double xs[] = {1, 2, 3};
    const double ys[] = {1, 2, 1};
    canvas.DrawPolyline(3, xs, ys);
    canvas.FillPolygon(3, xs, ys);
    canvas.ClipToLimits();
    // These start values must survive, because a failed measurement leaves its output arguments
    // alone.
    int width = 7, height = 9;
    EXPECT_EQ(canvas.MeasureText("abc", width, height), -1);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_EQ(canvas.SelectCanvasFont(), -1);
    EXPECT_EQ(canvas.ReleaseFont(), -1);
    EXPECT_EQ(canvas.RotateFont(900), -1);
    canvas.DrawContour(3, xs, ys);
    EXPECT_EQ(canvas.clipRegion, nullptr);
}

}  // namespace
}  // namespace isolith
