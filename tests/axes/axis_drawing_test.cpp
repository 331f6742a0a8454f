#include "isolith/axes/axis_set.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "axes/axis_canvas_fixture.h"
#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith {
namespace {

// A bottom axis under a plot of 0 to 100, with or without long ticks.
struct BottomAxisPicture : OneAxisPicture {
    explicit BottomAxisPicture(int longTicks)
        : OneAxisPicture("bottom", [&](GAxe& bottom) { bottom.longTicks = longTicks; }),
          axisRow(canvas.PixelY(0.0)),
          topRow(canvas.PixelY(100.0)),
          middleRow(canvas.PixelY(50.0)) {}

    // Columns of the plot painted in its middle row.
    std::vector<int> MiddleRowColumns() const {
        std::vector<int> columns;
        for (int x = canvas.PixelX(0.0); x <= canvas.PixelX(100.0); ++x) {
            if (Painted(canvas, x, middleRow)) columns.push_back(x);
        }
        return columns;
    }

    int axisRow = 0;
    int topRow = 0;
    int middleRow = 0;
};

TEST(BottomAxisDrawing, LongTicksCrossThePlotAtEveryTick) {
    const BottomAxisPicture picture(1);
    const std::vector<int> columns = picture.MiddleRowColumns();
    ASSERT_GE(columns.size(), 2u);
    for (int x : columns) {
        for (int y = picture.topRow + 1; y < picture.axisRow; ++y)
            EXPECT_TRUE(Painted(picture.canvas, x, y)) << x << "," << y;
    }
}

TEST(BottomAxisDrawing, WithoutLongTicksOnlyThreePixelMarksStandAboveTheLine) {
    const std::vector<int> tickColumns = BottomAxisPicture(1).MiddleRowColumns();
    ASSERT_GE(tickColumns.size(), 2u);
    const BottomAxisPicture picture(0);
    EXPECT_TRUE(picture.MiddleRowColumns().empty());
    for (int x : tickColumns) {
        for (int y = picture.axisRow - 3; y < picture.axisRow; ++y)
            EXPECT_TRUE(Painted(picture.canvas, x, y)) << x << "," << y;
        EXPECT_FALSE(Painted(picture.canvas, x, picture.axisRow - 4)) << x;
    }
}

TEST(AxisDrawing, ADrawAlwaysEndsWhateverTheSteps) {
    struct StepCase {
        double start, step;
    };
    const StepCase cases[] = {{0, 0}, {0, -1}, {0, 1e-9}, {-1e12, 1e-3}, {1e300, 1e300}};
    for (const StepCase& c : cases) {
        GCanvas canvas;
        PrepareCanvas(canvas, 200, 150, 100, 100);
        GAxis set;
        set.AddAxis("left");
        set.FindAxis(kSideLeft)->SetTicks(c.start, c.step, 10);
        set.Calculate(canvas);
        set.DrawAxes(canvas);
    }
}

// Runs under the undefined-behaviour sanitizer in the sanitizer build: far
// limits put the axes at pixels near the ends of the int range.
TEST(AxisDrawing, FarAndInfiniteLimitsDrawWithoutOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    struct LimitsCase {
        double xMin, yMin, xMax, yMax;
    };
    const LimitsCase cases[] = {
        {1e12, 0, 1e12 + 5e11, 1},      {0, 0, 1e12, 1e-12}, {-inf, 0, inf, 1}, {0, -inf, 1, inf},
        {1e300, -1e300, -1e300, 1e300},
    };
    for (const LimitsCase& c : cases) {
        GCanvas canvas;
        canvas.SetSize(200, 150);
        canvas.MemoryDraw();
        canvas.SetLimits(c.xMin, c.yMin, c.xMax, c.yMax);
        GAxis set;
        for (const char* side : {"left", "right", "top", "bottom"}) {
            set.AddAxis(side);
            set.FindAxis(ParseSide(side))->SetTitle("Title");
        }
        set.Calculate(canvas);
        set.DrawAxes(canvas);
    }
}

// An axis that misses the surface has an inverted visible segment, which once
// counted its whole span in pixels: a tick a pixel over millions of pixels,
// each formatted and measured, made a single draw run for minutes.
TEST(AxisDrawing, AxisOffTheSurfaceSpansNoMorePixelsThanTheSurface) {
    GCanvas canvas;
    canvas.SetSize(200, 150);
    canvas.MemoryDraw();
    canvas.SetLimits(0, 0, 1, 1);
    for (int side : {kSideBottom, kSideLeft}) {
        GAxe axis(side);
        WorldRect plot;
        plot.Set(1e6, 1e6, 2e6, 2e6);  // far above and right of the surface
        axis.SetGeometry(plot);
        axis.ClipToSurface(canvas);
        EXPECT_LE(axis.PixelLength(canvas), 200) << side;
        axis.Draw(canvas);
    }
}

}  // namespace
}  // namespace isolith
