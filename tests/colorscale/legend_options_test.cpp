// The legend's own options: numbers for every level boundary, boxes of equal
// height and a title; each off by default, and off draws as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_pass.h"
#include "ink_rows.h"

namespace isolith {
namespace {

constexpr gdi::COLORREF kWhite = 0x00FFFFFF;
constexpr int kSize = 300;

// Levels 0, 20 ... 100 in data from -5 to 105: six bands, boundaries at
// -5 (the lower limit), the levels, and the upper limit 105 at the top.
// On a 300-pixel column of 210 rows, 100 lies 10 rows below 105 and 0 lies
// 10 rows above -5: both ends crowd the outer levels.
struct LegendPicture {
    explicit LegendPicture(const std::vector<double>& levels = {0, 20, 40, 60, 80, 100}, double lower = -5,
                           double upper = 105) {
        canvas.SetSize(kSize, kSize);
        canvas.MemoryDraw();
        canvas.SetLimits(0, 0, 1, 1);
        const int bands = static_cast<int>(levels.size()) + 1;
        scale->SetColorCount(bands);  // a ramp: numbers at the boundaries
        for (int k = 0; k < bands; ++k) scale->SetColor(k, static_cast<gdi::COLORREF>(0x204000 + 0x10 * k));
        scale->SetLimits(lower, upper);
        for (std::size_t k = 0; k < levels.size(); ++k) scale->SetColorValue(static_cast<int>(k) + 1, levels[k]);
    }

    std::vector<gdi::COLORREF> Draw() {
        DrawLegend(*scale, canvas);
        std::vector<gdi::COLORREF> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(gdi::GetPixel(canvas.GetDC(), x, y));
        return pixels;
    }

    gdi::COLORREF Pixel(int x, int y) const { return gdi::GetPixel(canvas.GetDC(), x, y); }

    // Runs of rows (first, last) with ink in columns [left, right).
    std::vector<std::pair<int, int>> InkRows(int left, int right) const {
        return testing::InkRows(canvas.GetDC(), left, right, kSize);
    }

    // Box geometry of a 300-pixel canvas: boxes from left + 0 to left + 9,
    // numbers from left + 11.
    int BoxColumn() const { return scale->legendLeft + 5; }
    std::vector<std::pair<int, int>> NumberRows() const { return InkRows(scale->legendLeft + 11, kSize); }

    // Heights of the runs of one colour down the box column.
    std::vector<int> BoxHeights() const {
        std::vector<int> heights;
        gdi::COLORREF last = kWhite;
        for (int y = 0; y < kSize; ++y) {
            const gdi::COLORREF c = Pixel(BoxColumn(), y);
            if (c != kWhite && c == last) ++heights.back();
            if (c != kWhite && c != last) heights.push_back(1);
            last = c;
        }
        return heights;
    }

    // Row of a value on the column: 45 at 105, 255 at -5.
    static int RowOf(double value) { return static_cast<int>((105 - value) * 210 / 110 + 45); }

    GCanvas canvas;
    std::unique_ptr<GColorScale> scale = std::make_unique<GColorScale>();
};

int Centre(const std::pair<int, int>& rows) {
    return (rows.first + rows.second) / 2;
}

TEST(LegendOptions, OffDrawsAsBefore) {
    const std::vector<gdi::COLORREF> plain = LegendPicture().Draw();
    const struct {
        const char* name;
        void (*set)(GColorScale&);
    } cases[] = {
        {"set and cleared",
         [](GColorScale& s) {
             s.SetLevelLabels(1);
             s.SetEqualBoxes(1);
             s.SetTitle("m");
             s.SetLevelLabels(0);
             s.SetEqualBoxes(0);
             s.SetTitle("");
         }},
        {"refused values change nothing",
         [](GColorScale& s) {
             EXPECT_FALSE(s.SetLevelLabels(2));
             EXPECT_FALSE(s.SetEqualBoxes(-1));
             EXPECT_FALSE(s.SetTitle(nullptr));
             EXPECT_FALSE(s.SetTitle(std::string(256, 'x').c_str()));
         }},
    };
    for (const auto& c : cases) {
        LegendPicture picture;
        c.set(*picture.scale);
        EXPECT_EQ(picture.Draw(), plain) << c.name;
    }
    LegendPicture titled;
    titled.scale->SetTitle("m");
    EXPECT_NE(titled.Draw(), plain);
}

TEST(LegendOptions, LevelLabelsNumberTheLevelsBeforeTheEnds) {
    const struct {
        bool levelLabels;
        double topValue;     // the first number, centred on its row
        double bottomValue;  // the last number
    } cases[] = {
        {false, 105, 0},  // the upper limit first: 100 has no room under it; -5 none under 0
        {true, 100, 0},   // every level; the ends have no room left
    };
    for (const auto& c : cases) {
        LegendPicture picture;
        ASSERT_TRUE(picture.scale->SetLevelLabels(c.levelLabels ? 1 : 0));
        picture.Draw();
        const auto rows = picture.NumberRows();
        ASSERT_EQ(rows.size(), 6u) << c.levelLabels;
        EXPECT_LE(std::abs(Centre(rows.front()) - LegendPicture::RowOf(c.topValue)), 2) << c.levelLabels;
        EXPECT_LE(std::abs(Centre(rows.back()) - LegendPicture::RowOf(c.bottomValue)), 2) << c.levelLabels;
    }

    // With room, the ends are numbered too: levels well inside the range.
    LegendPicture roomy({30, 50, 70}, 0, 100);
    roomy.scale->SetLevelLabels(1);
    roomy.Draw();
    EXPECT_EQ(roomy.NumberRows().size(), 5u);
}

TEST(LegendOptions, EqualBoxesWhateverTheValues) {
    // Uneven levels: the band from 100 to 1000 would take most of the column.
    const std::vector<double> uneven = {1, 2, 5, 10, 100};
    for (bool equal : {false, true}) {
        LegendPicture picture(uneven, 0, 1000);
        ASSERT_TRUE(picture.scale->SetEqualBoxes(equal ? 1 : 0));
        picture.Draw();
        const std::vector<int> heights = picture.BoxHeights();
        ASSERT_FALSE(heights.empty());
        const auto [shortest, tallest] = std::minmax_element(heights.begin(), heights.end());
        if (equal) {
            ASSERT_EQ(heights.size(), 6u);
            EXPECT_LE(*tallest - *shortest, 2);
            // Every boundary gets its number, on the edge between two boxes.
            EXPECT_EQ(picture.NumberRows().size(), 7u);
        } else {
            EXPECT_GT(*tallest, 150);
            EXPECT_LE(*shortest, 2);
        }
    }
}

TEST(LegendOptions, TitleStandsAboveTheLegendAndWidensIt) {
    LegendPicture plain;
    plain.Draw();
    const auto plainRows = plain.InkRows(plain.scale->legendLeft, kSize);

    LegendPicture titled;
    ASSERT_TRUE(titled.scale->SetTitle("Depth below the sea floor"));
    titled.Draw();
    const auto rows = titled.InkRows(titled.scale->legendLeft, kSize);
    ASSERT_EQ(rows.size(), plainRows.size() + 1);
    EXPECT_LT(rows.front().second, plainRows.front().first);  // wholly above the first number

    // The measured width (the margin the legend takes) holds the title.
    LegendPass(*plain.scale, plain.canvas, false);
    LegendPass(*titled.scale, titled.canvas, false);
    EXPECT_GT(titled.scale->legendWidth, plain.scale->legendWidth + 100);
}

}  // namespace
}  // namespace isolith
