// The legend drawn on an off-screen canvas: the fields it writes and its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_pass.h"
#include "ink_rows.h"

namespace isolith {
namespace {

constexpr gdi::COLORREF kWhite = 0x00FFFFFF;
constexpr gdi::COLORREF kRed = 0x000000FF;
constexpr gdi::COLORREF kBlue = 0x00FF0000;

// An 800 x 600 off-screen picture without margins, and a colour scale with
// limits 0 ... 100 and ten colours set entry by entry (even labels).
class LegendPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.SetSize(800, 600);
        canvas.MemoryDraw();
        canvas.SetLimits(0, 0, 4, 3);
        ASSERT_NE(canvas.GetDC(), nullptr);
        scale->colorCount = 10;
        scale->SetLimits(0, 100);
    }

    // Measured width of a text in the legend font.
    int WidthOf(const char* text) {
        canvas.SelectFont(&scale->legendFont);
        int w = 0, h = 0;
        canvas.MeasureText(text, w, h);
        canvas.ReleaseFont();
        return w;
    }

    int TextHeight() {
        canvas.SelectFont(&scale->legendFont);
        int w = 0, h = 0;
        canvas.MeasureText("1234567890", w, h);
        canvas.ReleaseFont();
        return h;
    }

    gdi::COLORREF Pixel(int x, int y) const { return gdi::GetPixel(canvas.GetDC(), x, y); }

    // Row ranges (first, last) that hold any non-white pixel in columns left ... right - 1.
    std::vector<std::pair<int, int>> InkRows(int left, int right) const {
        return testing::InkRows(canvas.GetDC(), left, right, 600);
    }

    // The rows of the legend's numbers, after DrawLegend. The drawing pass
    // leaves the legend's right edge, not its width, in the width field.
    std::vector<std::pair<int, int>> NumberRows() const {
        return InkRows(scale->legendLeft + 31, std::min(800, scale->legendWidth));
    }

    GCanvas canvas;
    std::unique_ptr<GColorScale> scale = std::make_unique<GColorScale>();
};

TEST_F(LegendPassTest, MeasuringPassOfTheWorkedGeometry) {
    LegendPass(*scale, canvas, false);
    EXPECT_EQ(scale->legendTop, 90);
    EXPECT_EQ(scale->legendHeight, 420);
    // Numbers start at xL = 31; the widest of 100.00 ... 0.00 is the first.
    EXPECT_EQ(scale->legendWidth, 31 + 3 + WidthOf("100.00"));
    EXPECT_TRUE(InkRows(0, 800).empty());  // nothing painted
    EXPECT_STREQ(scale->labelFormat, "%.2lf");
}

TEST_F(LegendPassTest, WidensTheRightMarginAndStandsRightOfTheLimits) {
    const int width = 31 + 3 + WidthOf("100.00");
    DrawLegend(*scale, canvas);
    EXPECT_EQ(canvas.GetMargins().right, width);
    EXPECT_EQ(scale->legendLeft, canvas.PixelX(4) + 2);
    EXPECT_EQ(scale->legendWidth, scale->legendLeft + width);  // measured from the left edge
    const int firstLeft = scale->legendLeft;

    DrawLegend(*scale, canvas);
    EXPECT_EQ(canvas.GetMargins().right, 2 * width);
    EXPECT_LT(scale->legendLeft, firstLeft);  // the plot area shrank again
}

TEST_F(LegendPassTest, HiddenLegendChangesNothing) {
    for (int visible : {0, 2, -1}) {
        scale->visible = visible;
        DrawLegend(*scale, canvas);
        EXPECT_EQ(canvas.GetMargins().right, 0);
        EXPECT_EQ(scale->legendWidth, 0);
    }
    EXPECT_TRUE(InkRows(0, 800).empty());
}

TEST_F(LegendPassTest, BoxesTakeTheirColorsTopDown) {
    scale->colorCount = 2;
    scale->SetColor(0, kBlue);
    scale->SetColor(1, kRed);
    scale->SetLimits(0, 2);  // boundary rows 90, 300, 510
    DrawLegend(*scale, canvas);
    const int mid = scale->legendLeft + 13;  // between x0 = 2 and x1 = 25
    EXPECT_EQ(Pixel(mid, 95), kRed);
    EXPECT_EQ(Pixel(mid, 295), kRed);
    EXPECT_EQ(Pixel(mid, 305), kBlue);
    EXPECT_EQ(Pixel(mid, 505), kBlue);
    EXPECT_EQ(Pixel(mid, 85), kWhite);
    EXPECT_EQ(Pixel(mid, 515), kWhite);
}

TEST_F(LegendPassTest, OutlinesInTheLineColorOnlyWithItemBoundaries) {
    for (int show : {0, 1}) {
        SetUp();
        scale->colorCount = 1;
        scale->SetColor(0, kRed);
        scale->showItemBoundaries = show;
        canvas.SetLineColor(kBlue);
        canvas.SetFillColor(0x00123456);
        DrawLegend(*scale, canvas);
        const int x0 = scale->legendLeft + 2;
        EXPECT_EQ(Pixel(x0, 300), show ? kBlue : kRed) << show;
        EXPECT_EQ(Pixel(x0 + 5, 300), kRed) << show;
        // The canvas's colours are restored at the end.
        EXPECT_EQ(canvas.GetLineColor(), kBlue);
        EXPECT_EQ(canvas.GetFillColor(), 0x00123456u);
    }
}

TEST_F(LegendPassTest, EvenNumbersAtTenFiveOrTwoSteps) {
    struct Case {
        int fontHeight;
        int steps;
    } const cases[] = {{14, 10}, {30, 5}, {60, 2}};
    for (const Case& c : cases) {
        SetUp();
        scale->SetFontHeight(c.fontHeight);
        // Twice the text height against a tenth and a fifth of the 420-pixel column.
        const int th = TextHeight();
        ASSERT_EQ(2 * th <= 42 ? 10 : 2 * th <= 84 ? 5 : 2, c.steps) << "font height " << c.fontHeight;
        DrawLegend(*scale, canvas);
        const auto rows = NumberRows();
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.steps + 1)) << "font height " << c.fontHeight;
        // The first number is centred on the top edge, the last on the bottom.
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front().first, 90 - th / 2);
        EXPECT_LE(rows.back().second, 510 + th / 2 + 1);
        EXPECT_GE(rows.back().second, 510);
    }
}

TEST_F(LegendPassTest, NeverMoreEvenNumbersThanColors) {
    scale->colorCount = 3;
    scale->SetLimits(0, 100);
    DrawLegend(*scale, canvas);
    EXPECT_EQ(NumberRows().size(), 4u);
}

TEST_F(LegendPassTest, BoundaryNumbersSkipWhereTheyWouldOverlap) {
    scale->colorCount = 3;
    scale->SetMinMaxColors(kBlue, kRed);  // a ramp: numbers at the boundaries
    ASSERT_EQ(scale->evenLabels, 0);
    scale->SetLimits(0, 3);         // boundaries 3, 2, 1, 0 at rows 90, 230, 370, 510
    scale->SetColorValue(2, 2.99);  // now at row 92: would overlap the first number
    DrawLegend(*scale, canvas);
    const auto rows = NumberRows();
    ASSERT_EQ(rows.size(), 3u);
    const int th = TextHeight();
    for (const auto& r : rows) EXPECT_LE(r.second - r.first + 1, th);  // no doubled text
    EXPECT_LT(rows[1].first, 370);
    EXPECT_GT(rows[1].second, 370);
    EXPECT_GT(rows[2].second, 510);
}

TEST_F(LegendPassTest, NoColorsLeaveTheFirstNumberOnly) {
    for (int count : {0, -4}) {
        SetUp();
        scale->colorCount = count;
        DrawLegend(*scale, canvas);
        EXPECT_EQ(NumberRows().size(), 1u) << count;
    }
}

TEST_F(LegendPassTest, SuffixFollowsEveryNumberAndCountsInTheWidth) {
    scale->SetLabelSuffix(" m");
    LegendPass(*scale, canvas, false);
    EXPECT_EQ(scale->legendWidth, 31 + 3 + WidthOf("100.00 m"));
}

TEST_F(LegendPassTest, FormatSwitchesAtTenToTheMinusFive) {
    scale->SetLimits(0, 1e-6);
    DrawLegend(*scale, canvas);
    EXPECT_STREQ(scale->labelFormat, "%.2lg");
    scale->SetLimits(0, 1e-5);
    DrawLegend(*scale, canvas);
    EXPECT_STREQ(scale->labelFormat, "%.2lf");
}

TEST_F(LegendPassTest, ExtremeValuesStayInsideTheBuffers) {
    scale->decimalPlaces = 400;
    scale->colorCount = 1256;
    scale->SetLimits(-1e300, 1e300);
    scale->SetColorValue(7, 1e308);
    scale->SetLabelSuffix(std::string(31, 's').c_str());
    DrawLegend(*scale, canvas);
    EXPECT_GT(scale->legendWidth, 0);
    scale->evenLabels = 0;
    DrawLegend(*scale, canvas);
    scale->SetLimits(5, 5);  // equal limits: scale 0
    DrawLegend(*scale, canvas);
}

TEST(LegendWithoutContext, MeasuresNothingAndPaintsNothing) {
    GCanvas canvas;
    canvas.SetSize(800, 600);
    auto scale = std::make_unique<GColorScale>();
    scale->SetLimits(0, 1);
    DrawLegend(*scale, canvas);
    EXPECT_EQ(scale->legendTop, 90);
    EXPECT_EQ(scale->legendHeight, 420);
    EXPECT_EQ(canvas.GetMargins().right, 34);  // no text could be measured
}

}  // namespace
}  // namespace isolith
