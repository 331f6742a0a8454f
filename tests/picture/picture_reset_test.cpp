// A picture drawn after another on the same working object, once the
// picture is reset, is the picture a fresh working object draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isolith.h"
#include "isolith_ext.h"
#include "read_back.h"
#include "test_folder.h"

namespace {

// A 4 x 3 grid rising to the right with a bump: bands, closed and open lines.
const double kX[] = {0, 1, 2, 3};
const double kY[] = {0, 1, 2};
// Twelve values, row by row with x running fastest. The bump is the 7 at x = 1, y = 1, where the
// outer rows have 2.
const double kZ[] = {0, 2, 4, 6, 1, 7, 5, 7, 0, 2, 4, 6};
// Three levels split the values into four bands, which is why DrawPlain sets four colors.
const double kLevels[] = {2, 4, 6};

// Contour results copied out of the working object. Line p owns the vertices from offsets[p] up
// to, but not including, offsets[p + 1], so offsets has one entry more than levels and bands.
struct Lines {
    std::vector<int> offsets, bands;
    std::vector<double> levels, x, y;
};

// List 0 holds the band polygons and list 1 the line pieces. The sizes are asked for first, so the
// arrays are large enough when the second call fills them. With no lines, offsets still has one
// entry and the loops over p + 1 do not run.
Lines Results(int list) {
    Lines out;
    int lines = 0, vertices = 0;
    EXPECT_GE(IsolithResultsGetSizes(list, &lines, &vertices), 0);
    out.offsets.resize(lines + 1);
    out.bands.resize(lines);
    out.levels.resize(lines);
    out.x.resize(vertices);
    out.y.resize(vertices);
    EXPECT_EQ(IsolithResultsGetAll(list, lines, vertices, out.offsets.data(), out.levels.data(), out.bands.data(),
                                   out.x.data(), out.y.data()),
              lines);
    return out;
}

// Bands with a legend and labelled lines, each setting left at its default.
void DrawPlain(const std::string& file) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(160, 120), 0);
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 3, 2), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    ContourColorScaleSetColorCount(4);
    const IsolithColor colors[] = {0x20C020, 0x2080F0, 0xF08020, 0x8020F0};
    for (int k = 0; k < 4; ++k) ContourColorScaleSetColor(k, colors[k]);
    // The smallest and largest grid values.
    ContourColorScaleSetLimits(0, 7);
    // The inner boundaries 1, 2 and 3 take the levels 2, 4 and 6, which gives the bands 0 to 2, 2
    // to 4, 4 to 6 and 6 to 7.
    for (int k = 1; k < 4; ++k) ContourColorScaleSetColorValue(k, kLevels[k - 1]);
    ASSERT_EQ(ContourColorScaleDraw(), 0);
    const Lines polygons = Results(0);
    for (std::size_t p = 0; p + 1 < polygons.offsets.size(); ++p) {
        // The band number of a polygon is used directly as its color index.
        ContourCanvasSetPolygonColorIndex(polygons.bands[p]);
        ContourCanvasDrawPolygonContour(polygons.offsets[p + 1] - polygons.offsets[p],
                                        polygons.x.data() + polygons.offsets[p],
                                        polygons.y.data() + polygons.offsets[p]);
    }
    const Lines pieces = Results(1);
    std::vector<int> counts;
    // The drawing call wants a vertex count per line, while the results hold offsets: offsets 0,
    // 5, 9 become counts 5, 4. The coordinates already lie one line after another and are passed
    // as they are.
    for (std::size_t p = 0; p + 1 < pieces.offsets.size(); ++p)
        counts.push_back(pieces.offsets[p + 1] - pieces.offsets[p]);
    ContourCanvasSetLabelDistances(10, 60);
    ASSERT_EQ(IsolithCanvasDrawContours(static_cast<int>(counts.size()), counts.data(), pieces.x.data(),
                                        pieces.y.data(), pieces.levels.data()),
              0);
    // Comes last, because writing ends memory drawing.
    ASSERT_EQ(ContourCanvasWriteToPNG(file.c_str()), 0);
}

// The same with everything a picture may leave behind: axes with titles,
// legend suffix and title, label suffix and a background image.
void DrawBusy(const std::string& file, const std::string& image) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(160, 120), 0);
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 3, 2), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ContourCanvasSetLabelSuffix(" m");
    for (const char* side : {"left", "bottom"}) {
        // The code returned here names the axis in later calls and is positive on success.
        const int code = ContourAxisAdd(side);
        ASSERT_GT(code, 0);
        ASSERT_EQ(ContourAxisSetTitle(code, side), 0);
    }
    ASSERT_EQ(ContourAxisCalculate(), 0);
    ASSERT_EQ(ContourColorScaleCreate(), 0);
    ContourColorScaleSetLabelSuffix(" m");
    ASSERT_EQ(IsolithLegendSetTitle("Depth"), 0);
    ASSERT_EQ(ContourColorScaleDraw(), 0);
    ASSERT_EQ(ContourBitmapLoad(image.c_str()), 0);
    // Ties pixel (0, 0) to the point (0, 2) and pixel (159, 119) to (3, 0). The y values run the
    // other way because pixel rows count downwards, and the image thus covers the whole canvas.
    ASSERT_EQ(ContourBitmapSetLocate(0, 0, 159, 119, 0, 2, 3, 0), 0);
    ASSERT_EQ(ContourBitmapDraw(), 0);
    ASSERT_EQ(ContourAxisSimpleDraw(), 0);
    ASSERT_EQ(ContourCanvasWriteToPNG(file.c_str()), 0);
}

class PictureReset : public ::testing::Test {
protected:
    void SetUp() override { StartObject(); }
    void TearDown() override { ContourDelete(); }
    // Separate from SetUp so that a test can delete the working object and start another in its
    // place. The contours are calculated here, since both lists read by Results come from them.
    static void StartObject() {
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourSetGrid(4, 3, kX, kY, kZ), 0);
        ASSERT_GT(ContourCalculateContours(3, kLevels), 0);
    }
    std::string Path(const std::string& name) const { return dir / name; }

    TestFolder dir{std::string("reset_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// The reference is drawn on an object that is then deleted. A second object draws a plain picture,
// a busy one and a plain one again, with a reset before each new canvas, and its last picture must
// equal the reference.
TEST_F(PictureReset, NextPictureEqualsOneOnAFreshObject) {
    DrawPlain(Path("fresh.png"));
    ASSERT_EQ(ContourDelete(), 0);
    StartObject();

    // A picture of its own serves as the background image.
    DrawPlain(Path("image.png"));
    ASSERT_EQ(IsolithPictureReset(), 0);
    // Taken before the busy picture and compared at the end: a reset clears the picture but must
    // keep the calculated contours.
    const Lines polygons = Results(0), pieces = Results(1);
    DrawBusy(Path("busy.png"), Path("image.png"));
    ASSERT_EQ(IsolithPictureReset(), 0);
    DrawPlain(Path("after.png"));

    const ReadPicture fresh = ReadPng(Path("fresh.png")), after = ReadPng(Path("after.png"));
    ASSERT_TRUE(IsRgbPicture(fresh, 160, 120));
    ASSERT_TRUE(IsRgbPicture(after, 160, 120));
    // Compares decoded pixels exactly, which is possible because PNG is lossless.
    EXPECT_TRUE(fresh.pixels == after.pixels);
    const Lines polygonsAfter = Results(0), piecesAfter = Results(1);
    EXPECT_EQ(polygonsAfter.offsets, polygons.offsets);
    EXPECT_EQ(polygonsAfter.bands, polygons.bands);
    EXPECT_EQ(polygonsAfter.x, polygons.x);
    EXPECT_EQ(piecesAfter.levels, pieces.levels);
    EXPECT_EQ(piecesAfter.y, pieces.y);
}

}  // namespace
