/*
 * Drives the exported C functions as a host would, through return codes and pixel positions alone.
 * The functions take no handle, so each test creates the working object first and deletes it at
 * its end. Sides are addressed by the number ContourAxisAdd returns, and -1 marks a refused call.
 * The effect of a calculation is read from the shift of the plot's left edge.
 */
#include <gtest/gtest.h>

#include <string>

#include "isolith.h"

namespace {

// A working object with an 800 x 600 off-screen canvas of limits 0 to 100,
// one scale per axis, so that the plot's left pixel is the left margin.
class AxisExports : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourCanvasCreate(), 0);
        ContourCanvasSetSize(800, 600);
        ContourCanvasSetLimits(0, 0, 100, 100);
        ContourCanvasSetXYRate(0);
        ContourCanvasMemoryDraw();
    }
    void TearDown() override { ContourDelete(); }

    // Pixels the left margin grows by in one calculation.
    static int LeftGrowth(int(ISOLITH_CALL* calculate)()) {
        // World x = 0 is the lower limit, so its pixel is the plot's left edge. Taking the
        // difference makes the result independent of margins left by earlier calculations.
        const int before = ContourCanvasPixelX(0.0);
        EXPECT_EQ(calculate(), 0);
        return ContourCanvasPixelX(0.0) - before;
    }
};

TEST_F(AxisExports, SideNames) {
    struct NameCase {
        std::string name;
        int expected;
    };
    // Case is ignored but the whole name must match: a trailing blank is refused, and so is an
    // overlong name.
    const NameCase cases[] = {
        {"LEFT", 3},   {"Left", 3},   {"right", 4}, {"Top", 5},
        {"bottom", 6}, {"left ", -1}, {"west", -1}, {std::string(57, 'l'), -1},
    };
    for (const NameCase& c : cases) EXPECT_EQ(ContourAxisAdd(c.name.c_str()), c.expected) << c.name;
}

TEST_F(AxisExports, ARefusedNameStillLeavesAnEmptySet) {
    EXPECT_EQ(ContourAxisCalculate(), -1);  // no axis set yet
    EXPECT_EQ(ContourAxisAdd("nowhere"), -1);
    // The refused name above still created the set, so calculating now succeeds with no axis in
    // it.
    EXPECT_EQ(ContourAxisCalculate(), 0);
    EXPECT_EQ(ContourAxisSetTitle(3, "Y"), -1);
}

TEST_F(AxisExports, SettersAnswerOnlyForSidesThatHaveAnAxis) {
    ContourAxisAdd("left");
    ContourAxisAdd("bottom");
    EXPECT_EQ(ContourAxisSetTicks(4, 0, 10, 5), -1);
    EXPECT_EQ(ContourAxisSetTicks(3, 0, 10, 5), 0);
    EXPECT_EQ(ContourAxisSetAutoTicks(6, 1), 0);
    EXPECT_EQ(ContourAxisSetLongTick(5, 0), -1);
    EXPECT_EQ(ContourAxisSetTitleColor(6, 0x0000FF), 0);
    // Sixty letters exceed the 32 characters a LOGFONT face name holds, yet the call is accepted,
    // as are the null names below.
    EXPECT_EQ(ContourAxisSetFontFaceName(3, std::string(60, 'A').c_str()), 0);
    EXPECT_EQ(ContourAxisSetTitleFontFaceName(3, nullptr), 0);
    EXPECT_EQ(ContourAxisSetFontHeight(3, 12), 0);
    EXPECT_EQ(ContourAxisSetTitleFontHeight(3, 24), 0);
    EXPECT_EQ(ContourAxisSetTitle(3, nullptr), 0);
    EXPECT_EQ(ContourAxisSimpleDraw(), 0);
}

TEST_F(AxisExports, TwoDrawsMoveTheLeftMarginTwice) {
    ContourAxisAdd("left");
    const int first = LeftGrowth(ContourAxisDraw);
    EXPECT_GT(first, 6);
    EXPECT_EQ(LeftGrowth(ContourAxisDraw), first);
    // The simple draw does not calculate again, so the margin stays where the two full draws left
    // it.
    EXPECT_EQ(LeftGrowth(ContourAxisSimpleDraw), 0);
}

TEST_F(AxisExports, DecimalPlacesSwitchAutomaticDecimalsOffAndBack) {
    ContourAxisAdd("left");
    const int automatic = LeftGrowth(ContourAxisCalculate);  // numbers "0" and "100"
    EXPECT_EQ(ContourAxisSetDecimalPlace(3, 3), 0);
    EXPECT_GT(LeftGrowth(ContourAxisCalculate), automatic);  // "0.000" and "100.000"
    EXPECT_EQ(ContourAxisSetAutoDecimalPlace(3, 1), 0);
    EXPECT_EQ(LeftGrowth(ContourAxisCalculate), automatic);
}

// A plain TEST, because the fixture's SetUp would create the canvas; it therefore deletes the
// object itself.
TEST(AxisExportsWithoutCanvas, CalculationAndDrawingNeedACanvas) {
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourAxisAdd("left"), 3);
    EXPECT_EQ(ContourAxisCalculate(), -1);
    EXPECT_EQ(ContourAxisDraw(), -1);
    EXPECT_EQ(ContourAxisSimpleDraw(), -1);
    // Setters need only the axis, not a canvas.
    EXPECT_EQ(ContourAxisSetLongTick(3, 0), 0);
    ContourDelete();
}

}  // namespace
