/*
 * Paints a small tree of filled polygons and one polyline with FillContoursDraw, then reads the
 * surface back and counts or samples its colours. A fixture builds the canvas and the tree afresh
 * for each test. The checks cover painting order, clipping to the world limits, and the colours
 * the canvas is left with, which a later FillPolygon then uses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "isolith/engine/bush.h"
#include "isolith/engine/line.h"
#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

constexpr gdi::COLORREF kYellow = 0x00FFFF;

// The arrays are allocated from the length of xs alone, so ys must have the same length.
// UpdateBounds comes after the coordinates are in, and the item then takes over the line.
std::unique_ptr<GBushItem> Item(std::initializer_list<double> xs, std::initializer_list<double> ys, int polygon,
                                int fill, int outline) {
    auto line = std::make_unique<GLine>();
    line->Allocate(static_cast<int>(xs.size()));
    int i = 0;
    for (double x : xs) line->xs[i++] = x;
    i = 0;
    for (double y : ys) line->ys[i++] = y;
    line->polygon = polygon;
    line->fillColor = fill;
    line->lineColor = outline;
    line->UpdateBounds();
    return GBushItem::MakeLineItem(std::move(line));
}

std::unique_ptr<GBushItem> Square(double x0, double y0, double x1, double y1, int fill) {
    return Item({x0, x1, x1, x0}, {y0, y0, y1, y1}, 1, fill, 0);
}

// A 16 x 12 picture whose world limits (0, 0, 12, 8) cover columns 2 .. 14
// and rows 2 .. 10, last ones included, at one pixel per unit.
struct FilledContours : ::testing::Test {
    FilledContours() {
        StartPicture(canvas, 16, 12);
        canvas.SetLimits(0, 0, 12, 8);
        canvas.AddMargins(2, 2, 2, 2);

        // Fills 0, -1 and -2 come out as entries 0, 1 and 2 of this table. The children set no
        // table of their own, yet their squares are painted in the root's colours.
        root.colors = std::make_unique<int[]>(3);
        root.colors[0] = static_cast<int>(kRed);
        root.colors[1] = static_cast<int>(kGreen);
        root.colors[2] = static_cast<int>(kBlue);
        root.colorCount = 3;
        root.AddItem(Square(-10, -10, 50, 50, 0));  // band 0: red, beyond the limits
        auto first = std::make_unique<GBush>();
        first->AddItem(Square(4, 4, 8, 8, -1));  // band 1: green
        auto second = std::make_unique<GBush>();
        second->AddItem(Square(6, 6, 10, 10, -2));                                // band 2: blue, over the green
        second->AddItem(Item({0, 12}, {1, 1}, 0, 0, static_cast<int>(kYellow)));  // a polyline
        root.AddChild(std::move(first));
        root.AddChild(std::move(second));
    }
    GCanvas canvas;
    GBush root;
};

TEST_F(FilledContours, TreeIsPaintedInOrderAndClippedToTheLimits) {
    ASSERT_EQ(canvas.PixelX(0), 2);
    ASSERT_EQ(canvas.PixelY(8), 2);
    canvas.FillContoursDraw(root);
    const Picture p = Snapshot(canvas);
    // Nothing outside columns 2 .. 14 and rows 2 .. 10.
    EXPECT_EQ(p.Count(kWhite), 16 * 12 - 13 * 9);
    EXPECT_EQ(p.At(14, 10), kRed);
    EXPECT_EQ(p.At(15, 10), kWhite);
    EXPECT_EQ(p.At(2, 2), kRed);
    EXPECT_EQ(p.At(1, 2), kWhite);
    EXPECT_EQ(p.At(2, 1), kWhite);
    // World (5, 5) lies in the green square alone, (7, 7) in both squares and (11, 7) in neither,
    // so the three samples tell the layers apart.
    EXPECT_EQ(p.At(canvas.PixelX(5), canvas.PixelY(5)), kGreen);
    EXPECT_EQ(p.At(canvas.PixelX(7), canvas.PixelY(7)), kBlue);  // the later polygon covers
    EXPECT_EQ(p.At(canvas.PixelX(11), canvas.PixelY(7)), kRed);
    EXPECT_EQ(p.At(canvas.PixelX(3), canvas.PixelY(1)), kYellow);
    // The defaults come back afterwards.
    EXPECT_EQ(canvas.GetFillColor(), kWhite);
    EXPECT_EQ(canvas.GetLineColor(), kBlack);
}

TEST_F(FilledContours, PolygonContourIsNotClippedAndPaintsWhiteAfterTheTree) {
    canvas.FillContoursDraw(root);
    const double xs[] = {-10, 50, 50, -10};
    const double ys[] = {-10, -10, 50, 50};
    // The corners map to columns -8 and 52 and rows 20 and -40, so the polygon covers the whole
    // surface and its edges fall outside it.
    canvas.FillPolygon(4, xs, ys);
    EXPECT_EQ(Snapshot(canvas).Count(kWhite), 16 * 12);

    canvas.SetFillColor(kGreen);
    canvas.FillPolygon(4, xs, ys);
    EXPECT_EQ(Snapshot(canvas).Count(kGreen), 16 * 12);
    canvas.FillPolygon(0, xs, ys);  // no vertices: nothing
    EXPECT_EQ(Snapshot(canvas).Count(kGreen), 16 * 12);
}

TEST_F(FilledContours, WithoutColorTablesEveryPolygonIsBlack) {
    GBush plain;
    // The square matches the limits exactly; with both end pixels included that is 13 columns by 9
    // rows.
    plain.AddItem(Square(0, 0, 12, 8, -1));
    canvas.FillContoursDraw(plain);
    EXPECT_EQ(Snapshot(canvas).Count(kBlack), 13 * 9);
}

}  // namespace
}  // namespace isolith
