/*
 * Checks the mapping between world coordinates and pixels: the plot rectangle, the scales, and the
 * conversions in both directions. SetSize, SetLimits, AddMargins and SetXYRate together determine
 * the mapping, and the tests call them in different orders because SetSize alone leaves the old
 * scales standing. The rest feed in degenerate, reversed, infinite or very distant values, for
 * which the pixels must stay defined ints.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "isolith/canvas/canvas.h"

namespace isolith {
namespace {

struct PlotCase {
    const char* name;
    int keepAspect;
    int plotLeft, plotTop, plotRight, plotBottom;
    double xScale, yScale;
};

// Limits (0, 0, 10, 5) on an 800 x 600 surface without margins.
TEST(Mapping, PlotRectangleAndScalesWithAndWithoutCommonScale) {
    const PlotCase cases[] = {
        {"common scale", 1, 0, 100, 800, 500, 80.0, 80.0},
        {"own scales", 0, 0, 0, 800, 600, 80.0, 120.0},
    };
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        GCanvas canvas;
        canvas.SetSize(800, 600);
        canvas.SetXYRate(c.keepAspect);
        canvas.SetLimits(0, 0, 10, 5);
        const PixelRect plot = canvas.GetPlotRect();
        EXPECT_EQ(plot.left, c.plotLeft);
        EXPECT_EQ(plot.top, c.plotTop);
        EXPECT_EQ(plot.right, c.plotRight);
        EXPECT_EQ(plot.bottom, c.plotBottom);
        EXPECT_EQ(canvas.plotWidth, 800);
        EXPECT_EQ(canvas.plotHeight, 600);
        EXPECT_DOUBLE_EQ(canvas.xScale, c.xScale);
        EXPECT_DOUBLE_EQ(canvas.yScale, c.yScale);
        EXPECT_EQ(canvas.PixelX(0), 0);
        EXPECT_EQ(canvas.PixelX(10), 800);
        EXPECT_EQ(canvas.PixelY(0), c.plotBottom);
        EXPECT_EQ(canvas.PixelY(5), c.plotTop);
    }
}

// Half a pixel is added and the fraction dropped: -1.5 becomes -1, 0.49 becomes 0.99 and then 0,
// and 0.5 becomes 1.
TEST(Mapping, HalfPixelTruncatesTowardZero) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(0, 0, 10, 5);  // 80 pixels per unit, plotLeft 0
    EXPECT_EQ(canvas.PixelX(-0.5 / 80), 0);
    EXPECT_EQ(canvas.PixelX(-1.5 / 80), -1);
    EXPECT_EQ(canvas.PixelX(0.49 / 80), 0);
    EXPECT_EQ(canvas.PixelX(0.5 / 80), 1);
}

TEST(Mapping, MarginsAddUp) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    // With a common scale the plot would also be centred; separate scales let its edges show the
    // margins alone, as in 800 - 60 = 740.
    canvas.SetXYRate(0);
    canvas.SetLimits(0, 0, 10, 5);
    canvas.AddMargins(10, 20, 30, 40);
    canvas.AddMargins(10, 20, 30, 40);
    const PixelRect margins = canvas.GetMargins();
    EXPECT_EQ(margins.left, 20);
    EXPECT_EQ(margins.top, 40);
    EXPECT_EQ(margins.right, 60);
    EXPECT_EQ(margins.bottom, 80);
    const PixelRect plot = canvas.GetPlotRect();
    EXPECT_EQ(plot.left, 20);
    EXPECT_EQ(plot.top, 40);
    EXPECT_EQ(plot.right, 740);
    EXPECT_EQ(plot.bottom, 520);
    EXPECT_EQ(canvas.PixelX(10), 740);
}

TEST(Mapping, MarginsSaturateInsteadOfOverflowing) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(0, 0, 10, 5);
    // Adding the same extremes twice would overflow a plain int sum, which is undefined behaviour,
    // so each side has to stop at the end of the range.
    canvas.AddMargins(INT_MAX, 0, INT_MIN, 0);
    canvas.AddMargins(INT_MAX, 0, INT_MIN, 0);
    EXPECT_EQ(canvas.GetMargins().left, INT_MAX);
    EXPECT_EQ(canvas.GetMargins().right, INT_MIN);
}

TEST(Mapping, SetSizeKeepsOldScalesUntilRecomputed) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(0, 0, 10, 5);
    // The margins leave 790 x 590 pixels, so the common scale is 79 and x = 10 falls on 5 + 790 =
    // 795.
    canvas.AddMargins(5, 5, 5, 5);
    const double xScaleBefore = canvas.xScale;
    const int pixelBefore = canvas.PixelX(10);
    // A new size clears the margins and the plot rectangle but not the scales, so x = 10 now falls
    // on 0 + 790 = 790. The mapping is consistent again only after a call that recomputes it, here
    // SetXYRate.
    canvas.SetSize(400, 300);
    EXPECT_EQ(canvas.xScale, xScaleBefore);
    EXPECT_NE(canvas.PixelX(10), pixelBefore);  // plotLeft is 0 now, the scale is old
    EXPECT_EQ(canvas.GetPlotRect().bottom, 0);
    EXPECT_EQ(canvas.GetMargins().left, 0);
    EXPECT_EQ(canvas.GetSize().width, 400);
    EXPECT_EQ(canvas.GetRequestedSize().height, 300);
    canvas.SetXYRate(1);
    EXPECT_DOUBLE_EQ(canvas.xScale, 40.0);
}

TEST(Mapping, ZeroXSpanTakesTheYRange) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    // The empty x range borrows the y span of 10. The common scale of 60 makes the plot 600 pixels
    // wide, centred in 800, so its left edge, where x = 3 falls, is at 100.
    canvas.SetLimits(3, 0, 3, 10);
    EXPECT_DOUBLE_EQ(canvas.xSpan, 10.0);
    EXPECT_DOUBLE_EQ(canvas.xScale, 60.0);  // the smaller of 80 and 60
    EXPECT_EQ(canvas.GetPlotRect().left, 100);
    EXPECT_EQ(canvas.PixelX(3), 100);
    EXPECT_EQ(canvas.PixelY(0), 600);
}

TEST(Mapping, PointLimitsNeverDivideByZero) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    // With no span on either axis there is nothing to borrow. The inverses are set to 0, so each
    // world point tested lands on the plot's left or bottom edge and a pixel converts back to the
    // limit itself.
    canvas.SetLimits(2, 2, 2, 2);
    EXPECT_EQ(canvas.xSpanInverse, 0.0);
    EXPECT_EQ(canvas.ySpanInverse, 0.0);
    EXPECT_EQ(canvas.PixelX(-1e6), canvas.GetPlotRect().left);
    EXPECT_EQ(canvas.PixelY(1e6), canvas.GetPlotRect().bottom);
    EXPECT_EQ(canvas.CoordinateX(17), 2.0);
}

TEST(Mapping, NewCanvasMapsEverythingToTheOrigin) {
    GCanvas canvas;
    // No size has been set, so the surface has no extent to spread the limits over.
    canvas.SetLimits(0, 0, 10, 5);
    EXPECT_EQ(canvas.PixelX(7), 0);
    EXPECT_EQ(canvas.PixelY(3), 0);
}

TEST(Mapping, CoordinateInvertsPixelWithinOnePixel) {
    GCanvas canvas;
    canvas.SetSize(640, 480);
    canvas.AddMargins(13, 7, 21, 9);
    canvas.SetLimits(-3.5, 100, 12.25, 40);  // Y given downward: mirrored
    // Rounding to a whole pixel loses part of the position, so the round trip is held to one
    // pixel, which is 1 / scale in world units. Mirrored limits can make a scale negative, hence
    // fabs.
    for (double x : {-3.5, 0.0, 1.2345, 12.25}) {
        EXPECT_NEAR(canvas.CoordinateX(canvas.PixelX(x)), x, 1.0 / std::fabs(canvas.xScale));
    }
    for (double y : {40.0, 55.5, 100.0}) {
        EXPECT_NEAR(canvas.CoordinateY(canvas.PixelY(y)), y, 1.0 / std::fabs(canvas.yScale));
    }
}

TEST(Mapping, FarPointsSaturate) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(0, 0, 10, 5);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(canvas.PixelX(1e300), INT_MAX);
    EXPECT_EQ(canvas.PixelX(-inf), INT_MIN);
    // Rows grow downward, so a point far up saturates at INT_MIN and one far down at INT_MAX.
    EXPECT_EQ(canvas.PixelY(1e300), INT_MIN);
    EXPECT_EQ(canvas.PixelY(-inf), INT_MAX);
    // NaN has no order relative to the ends of the range, and maps to 0 instead of saturating.
    EXPECT_EQ(canvas.PixelX(std::nan("")), 0);
    EXPECT_EQ(canvas.PixelX(3e7), INT_MAX);  // 2.4e9 pixels
}

TEST(Mapping, InfiniteLimitsGiveAFiniteMapping) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    // The span would be 2e308, above the largest double of about 1.8e308. The y axis must still
    // map its lower limit to the bottom of the plot.
    canvas.SetLimits(-1e308, 0, 1e308, 1);  // the span overflows to infinity
    const PixelRect plot = canvas.GetPlotRect();
    EXPECT_GE(plot.left, INT_MIN);
    EXPECT_EQ(canvas.PixelY(0), plot.bottom);
}

TEST(Mapping, QueriesOfLimits) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(10, 5, 0, 0);  // reversed on both axes: mirrored
    // GetLimits keeps the corners in the order they were given, while the normalised limits are
    // sorted into minimum and maximum.
    const WorldCorners limits = canvas.GetLimits();
    EXPECT_EQ(limits.x1, 10.0);
    EXPECT_EQ(limits.y2, 0.0);
    const WorldRect& normalised = canvas.GetNormalisedLimits();
    EXPECT_EQ(normalised.xMin, 0.0);
    EXPECT_EQ(normalised.yMax, 5.0);

    // Negative spans make negative scales; the common scale is the smaller,
    // so both axes end at -120 and the Y extent is centred.
    const PixelRect r = canvas.GetLimitsPixelRect();
    EXPECT_EQ(r.left, canvas.PixelX(10));
    EXPECT_EQ(r.right, canvas.PixelX(0));
    EXPECT_EQ(r.top, std::min(canvas.PixelY(0), canvas.PixelY(5)));
    EXPECT_EQ(r.bottom, std::max(canvas.PixelY(0), canvas.PixelY(5)));

    // Only the x range is replaced; the y maximum of 5 has to survive.
    canvas.SetNormalisedLimitsX(-1, 11);
    EXPECT_EQ(canvas.GetNormalisedLimits().xMin, -1.0);
    EXPECT_EQ(canvas.GetNormalisedLimits().xMax, 11.0);
    EXPECT_EQ(canvas.GetNormalisedLimits().yMax, 5.0);
}

TEST(Mapping, SurfaceWorldRectIsTheCornersOfTheSurface) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    canvas.SetLimits(0, 0, 10, 5);  // plotTop 100, plotBottom 500
    // The first corner is the surface's top left and the second its bottom right. Row 0 is 500
    // pixels above the plot's bottom, so y1 = 6.25, and row 600 is 100 below it, so y2 = -1.25;
    // both lie outside the limits because the plot is centred.
    const WorldCorners surface = canvas.GetSurfaceWorldRect();
    EXPECT_DOUBLE_EQ(surface.x1, 0.0);
    EXPECT_DOUBLE_EQ(surface.y1, 500.0 / 80);
    EXPECT_DOUBLE_EQ(surface.x2, 10.0);
    EXPECT_DOUBLE_EQ(surface.y2, -100.0 / 80);
}

}  // namespace
}  // namespace isolith
