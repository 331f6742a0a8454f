/*
 * Checks a single axis without any canvas: the values it starts with, and how its setters act on
 * ticks, decimals, title, geometry and font names. The axis tests call setters on a fresh GAxe and
 * then read its public fields or the text from FormatLabel. Steps inside a test build on one
 * another, so their order counts.
 */
#include "isolith/axes/axis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace isolith {
namespace {

TEST(GAxe, InitialValues) {
    const GAxe axis;
    EXPECT_EQ(axis.x0, 0.0);
    EXPECT_EQ(axis.x1, 1.0);
    EXPECT_EQ(axis.y0, 0.0);
    EXPECT_EQ(axis.y1, 1.0);
    EXPECT_EQ(axis.labelFont.lfHeight, 18);
    EXPECT_EQ(axis.labelFont.lfWeight, 700);
    EXPECT_EQ(axis.labelFont.lfCharSet, 1);
    EXPECT_STREQ(axis.labelFont.lfFaceName, "Arial");
    // The comparison covers the whole structure, including the bytes after the face name's
    // terminator, so both fonts must be filled alike.
    EXPECT_EQ(std::memcmp(&axis.labelFont, &axis.titleFont, sizeof axis.labelFont), 0);
    EXPECT_EQ(axis.labelGap, 15);
    EXPECT_EQ(axis.autoDecimals, 1);
    EXPECT_EQ(axis.decimalPlaces, 2);
    EXPECT_EQ(axis.tickLength, 3);
    EXPECT_EQ(axis.labelDepth, 0);
    EXPECT_FALSE(axis.title);
    EXPECT_EQ(axis.orientation, kHorizontal);
    EXPECT_EQ(axis.side, kSideBottom);
    EXPECT_EQ(axis.tickStep, 1.0);
    EXPECT_EQ(axis.tickCount, 1);
    EXPECT_EQ(axis.autoTicks, 1);
    EXPECT_EQ(axis.longTicks, 1);
    // No ticks have been computed yet, so the initial two places apply.
    EXPECT_EQ(axis.FormatLabel(3.14159), "3.14");
}

struct GeometryCase {
    int side;
    double x0, y0, x1, y1;
};

TEST(GAxe, SetGeometryPutsTheLineOnItsSideOfThePlot) {
    WorldRect plot;
    plot.SetFromCorners(10, 20, 30, 50);
    const GeometryCase cases[] = {
        {kSideLeft, 10, 20, 10, 50},
        {kSideRight, 30, 20, 30, 50},
        {kSideTop, 10, 50, 30, 50},
        {kSideBottom, 10, 20, 30, 20},
    };
    for (const GeometryCase& c : cases) {
        GAxe axis(c.side);
        axis.SetGeometry(plot);
        EXPECT_EQ(axis.x0, c.x0) << c.side;
        EXPECT_EQ(axis.y0, c.y0) << c.side;
        EXPECT_EQ(axis.x1, c.x1) << c.side;
        EXPECT_EQ(axis.y1, c.y1) << c.side;
        EXPECT_EQ(axis.bounds.xMin, c.x0) << c.side;
        EXPECT_EQ(axis.bounds.yMax, c.y1) << c.side;
    }
}

TEST(GAxe, SettersSwitchTheAutomaticFlagsOff) {
    GAxe axis;
    axis.SetDecimalPlaces(3);
    EXPECT_EQ(axis.autoDecimals, 0);
    EXPECT_EQ(axis.FormatLabel(2.5), "2.500");
    axis.SetTicks(-2, 0.5, 10);
    EXPECT_EQ(axis.autoTicks, 0);
    // The end is start plus step times count: -2 + 0.5 * 10 = 3.
    EXPECT_EQ(axis.tickEnd, 3.0);
}

TEST(GAxe, ExtendBoundsReachesTheManualTicksOnly) {
    GAxe vertical(kSideLeft);
    double xMin = 0, yMin = 0, xMax = 10, yMax = 10;
    // With automatic ticks still on, the rectangle stays as it is. The manual ticks set below
    // widen only y, up to -5 + 5 * 4 = 15, because the axis is vertical.
    vertical.ExtendBounds(xMin, yMin, xMax, yMax);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(yMax, 10);
    vertical.SetTicks(-5, 5, 4);
    vertical.ExtendBounds(xMin, yMin, xMax, yMax);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(xMax, 10);
    EXPECT_EQ(yMin, -5);
    EXPECT_EQ(yMax, 15);
}

TEST(GAxe, TitleRemovedByAnEmptyTextAndKeptWithoutOne) {
    GAxe axis;
    axis.SetTitle("Depth [m]");
    axis.SetTitle(nullptr);
    ASSERT_TRUE(axis.title);
    EXPECT_EQ(*axis.title, "Depth [m]");
    axis.SetTitle("");
    EXPECT_FALSE(axis.title);
}

TEST(GAxe, TickNumbersAreBounded) {
    GAxe axis;
    axis.SetDecimalPlaces(2);
    // Written out with two places, 1e300 would take 304 characters: 301 digits, the point and two
    // more digits.
    EXPECT_EQ(axis.FormatLabel(1e300).size(), 255u);
    axis.SetDecimalPlaces(100000);
    EXPECT_EQ(axis.FormatLabel(1.0).size(), 255u);
    // A negative count acts as no places at all; printf would fall back to its default of six.
    axis.SetDecimalPlaces(-3);
    EXPECT_EQ(axis.FormatLabel(2.75), "3");
}

TEST(SetFaceName, LongNamesAreCutToTheField) {
    gdi::LOGFONTA font = DefaultLabelFont();
    const std::string longName(40, 'F');
    SetFaceName(font, longName.c_str());
    // The field has 32 bytes, which leaves 31 characters and the terminator.
    EXPECT_EQ(std::string(font.lfFaceName), std::string(31, 'F'));
    SetFaceName(font, nullptr);
    EXPECT_EQ(std::string(font.lfFaceName), std::string(31, 'F'));
    SetFaceName(font, "Courier New");
    EXPECT_STREQ(font.lfFaceName, "Courier New");
}

}  // namespace
}  // namespace isolith
