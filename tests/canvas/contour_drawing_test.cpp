#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

// A 200 x 100 picture at one pixel per unit; the line y = 50 (row 50) runs
// through x = 0, 1, ... 200.
struct ContourDrawing : ::testing::Test {
    ContourDrawing() {
        StartPicture(canvas, 200, 100);
        canvas.SetLabelDistances(20, 80);
        canvas.SetLineColor(kRed);
        canvas.SetTextColor(kBlue);
        for (int i = 0; i <= 200; ++i) {
            xs.push_back(i);
            ys.push_back(50);
        }
        canvas.MeasureTextWithFont(canvas.FormatLabel().c_str(), labelWidth, labelHeight);
    }
    void Draw() { canvas.DrawContour(static_cast<int>(xs.size()), xs.data(), ys.data()); }
    std::vector<GCanvas::LabelSpot> Spots() const {
        return canvas.FindLabelSpots(static_cast<int>(xs.size()), xs.data(), ys.data(), labelWidth, labelHeight);
    }
    void PaintBackground(gdi::COLORREF color) {
        canvas.SetFillColor(color);
        const double bx[] = {-1, 201, 201, -1};
        const double by[] = {-1, -1, 101, 101};
        canvas.FillPolygon(4, bx, by);
    }

    GCanvas canvas;
    std::vector<double> xs, ys;
    int labelWidth = 0;
    int labelHeight = 0;
};

TEST_F(ContourDrawing, LineIsInterruptedWhereLabelsSit) {
    ASSERT_GT(labelWidth, 10);
    const auto spots = Spots();
    ASSERT_EQ(spots.size(), 2u);
    Draw();
    const Picture p = Snapshot(canvas);
    int column = 0;
    for (const auto& spot : spots) {
        // Centred on the line: the box spans the line's row.
        EXPECT_LT(spot.y0, 50);
        EXPECT_GT(spot.y0 + labelHeight - 1, 50);
        for (; column < spot.x0; ++column) EXPECT_EQ(p.At(column, 50), kRed) << column;
        for (column = spot.x0 + 1; column < spot.x0 + labelWidth; ++column) EXPECT_NE(p.At(column, 50), kRed) << column;
        EXPECT_GT(p.CountIn(kBlue, spot.x0, spot.y0, spot.x0 + labelWidth, spot.y0 + labelHeight), 5);
    }
    // The angle and background mode are put back.
    EXPECT_EQ(canvas.fontDescription.lfEscapement, 0);
    EXPECT_EQ(gdi::GetBkMode(canvas.GetDC()), gdi::TRANSPARENT);
    EXPECT_EQ(canvas.clipRegion, nullptr);
}

TEST_F(ContourDrawing, BoxedLabelsSitOnWhiteTransparentOnesDoNot) {
    const auto spots = Spots();
    ASSERT_FALSE(spots.empty());
    const auto& s = spots[0];
    const int area = labelWidth * (labelHeight - 1);

    PaintBackground(kGrey);
    Draw();  // transparent by default
    EXPECT_EQ(Snapshot(canvas).Count(kWhite), 0);

    PaintBackground(kGrey);
    canvas.SetLabelTransparent(0);
    Draw();
    const Picture p = Snapshot(canvas);
    EXPECT_GT(p.CountIn(kWhite, s.x0, s.y0, s.x0 + labelWidth, s.y0 + labelHeight - 1), area / 3);
    EXPECT_EQ(p.CountIn(kGrey, s.x0 + 1, s.y0 + 1, s.x0 + labelWidth - 1, s.y0 + labelHeight - 2), 0);
}

TEST(VerticalContour, LabelsAreTurnedToReadUpward) {
    GCanvas canvas;
    StartPicture(canvas, 100, 200);
    canvas.SetLabelDistances(20, 80);
    canvas.SetTextColor(kBlue);
    std::vector<double> xs, ys;
    for (int i = 0; i <= 200; ++i) {
        xs.push_back(50);
        ys.push_back(i);
    }
    int w = 0, h = 0;
    canvas.MeasureTextWithFont(canvas.FormatLabel().c_str(), w, h);
    const auto spots = canvas.FindLabelSpots(201, xs.data(), ys.data(), w, h);
    ASSERT_FALSE(spots.empty());
    canvas.DrawContour(201, xs.data(), ys.data());
    const Picture p = Snapshot(canvas);
    // Turned a quarter counter-clockwise about its top-left corner, the
    // label covers h columns right of x0 and w rows above y0.
    const auto& s = spots[0];
    int left = 100, right = -1, top = 200, bottom = -1;
    for (int y = std::max(0, s.y0 - w - 2); y <= std::min(199, s.y0 + 2); ++y)
        for (int x = std::max(0, s.x0 - 2); x <= std::min(99, s.x0 + h + 2); ++x)
            if (p.At(x, y) == kBlue) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_GT(bottom - top, 2 * (right - left));
}

// World limits (0, 0, 30, 20) in a 40 x 30 picture with 5-pixel margins:
// columns 5 .. 35 and rows 5 .. 25 at one pixel per unit. The line y = 10
// runs from x = -5 to 35, beyond the limits on both sides.
TEST(ShortLines, SixVerticesAreNotClippedSevenAre) {
    const struct {
        int n;
        bool clipped;
    } cases[] = {{6, false}, {7, true}};
    for (const auto& c : cases) {
        GCanvas fresh;
        StartPicture(fresh, 40, 30);
        fresh.SetLimits(0, 0, 30, 20);
        fresh.AddMargins(5, 5, 5, 5);
        fresh.SetLineColor(kRed);
        fresh.SetLabelDistances(1000, 1000);
        std::vector<double> xs, ys;
        for (int i = 0; i < c.n; ++i) {
            xs.push_back(-5 + 40.0 * i / (c.n - 1));
            ys.push_back(10);
        }
        fresh.DrawContour(c.n, xs.data(), ys.data());
        const Picture p = Snapshot(fresh);
        const int row = fresh.PixelY(10);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(p.At(35, row), kRed);  // the last column of the limits
        EXPECT_EQ(p.At(5, row), kRed);
        EXPECT_EQ(p.At(4, row) == kRed, !c.clipped);
        EXPECT_EQ(p.At(36, row) == kRed, !c.clipped);
    }
}

}  // namespace
}  // namespace isolith
