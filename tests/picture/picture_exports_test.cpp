// The two write exports: results, the end of memory drawing, files read back.
#include <gtest/gtest.h>

#include <string>

#include <fstream>
#include <iterator>
#include <vector>

#include "isolith.h"
#include "isolith_ext.h"
#include "read_back.h"
#include "test_folder.h"

namespace {

// Gives a test a working object with a canvas on it, but no memory drawing yet; a test starts that
// itself after choosing its size.
class PictureExports : public ::testing::Test {
protected:
    void SetUp() override {
        // The object comes first, since the canvas is created on it.
        ASSERT_EQ(ContourCreate(), 0);
        ASSERT_EQ(ContourCanvasCreate(), 0);
    }
    void TearDown() override { ContourDelete(); }
    std::string Path(const std::string& name) const { return dir / name; }

    // The test's name is part of the folder's name, so two tests of this class do not share output
    // files.
    TestFolder dir{std::string("exports_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// Uses no fixture, because SetUp would create what has to be absent here. The first pair of calls
// runs without a working object, the second with an object that has no canvas.
TEST(PictureExportsWithoutObject, RefuseWithMinusOne) {
    EXPECT_EQ(ContourCanvasWriteToPNG("x.png"), -1);
    EXPECT_EQ(ContourCanvasWriteToJPG("x.jpg"), -1);
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourCanvasWriteToPNG("x.png"), -1);
    EXPECT_EQ(ContourCanvasWriteToJPG("x.jpg"), -1);
    ContourDelete();
    EXPECT_FALSE(FileExists("x.png"));
}

TEST_F(PictureExports, EightHundredBySixHundredPngIsWhiteWhereUndrawn) {
    ASSERT_EQ(ContourCanvasSetSize(800, 600), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ASSERT_EQ(ContourCanvasWriteToPNG(Path("map.png").c_str()), 0);
    const ReadPicture png = ReadPng(Path("map.png"));
    ASSERT_TRUE(IsRgbPicture(png, 800, 600));
    EXPECT_EQ(png.At(400, 300), (std::vector<int>{255, 255, 255}));
    // The last column and row, so the white background must reach the far corner.
    EXPECT_EQ(png.At(799, 599), (std::vector<int>{255, 255, 255}));
}

// The file written with one thread comes first and is the reference; those for 2, 3 and 16 threads
// must match it byte for byte.
TEST_F(PictureExports, PngBytesTheSameForAnyThreadCount) {
    // Bands and lines over more rows than one band of the writer holds.
    const double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10};
    // Serves as the y values of the polygon and as the x values of the line. The polygon is (0,0),
    // (10,3), (10,7), (0,10), and the line runs (0,0), (3,0), (7,10), (10,10). The slanted edges
    // make the rows differ from one another.
    const double line[] = {0, 3, 7, 10};
    std::vector<std::vector<char>> files;
    for (int threads : {1, 2, 3, 16}) {
        ASSERT_EQ(IsolithSetThreadCount(threads), 0);
        ASSERT_EQ(ContourCanvasSetSize(400, 300), 0);
        ASSERT_EQ(ContourCanvasSetLimits(0, 0, 10, 10), 0);
        // Needed in every pass, because the write at the end of the previous one ended memory
        // drawing.
        ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
        ContourCanvasDrawPolygonContour(4, xs, line);
        ContourCanvasSetLineColor(0x102030);
        ContourCanvasSetLabelValue(4.5);
        ContourCanvasDrawContour(4, line, ys);
        const std::string path = Path("threads_" + std::to_string(threads) + ".png");
        ASSERT_EQ(ContourCanvasWriteToPNG(path.c_str()), 0);
        std::ifstream in(path, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Without this check, empty files would compare equal and the test would pass.
        ASSERT_FALSE(files.back().empty());
        EXPECT_TRUE(files.back() == files.front()) << threads << " threads";
    }
    // TearDown does not touch the thread count, so the test sets it back itself.
    EXPECT_EQ(IsolithSetThreadCount(0), 0);
}

TEST_F(PictureExports, JpegOfTheSurfaceSize) {
    ASSERT_EQ(ContourCanvasSetSize(320, 200), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ASSERT_EQ(ContourCanvasWriteToJPG(Path("map.jpg").c_str()), 0);
    const ReadPicture jpeg = ReadJpeg(Path("map.jpg"));
    ASSERT_TRUE(IsRgbPicture(jpeg, 320, 200));
    // JPEG is lossy, so white may be off by a few steps.
    for (int c : jpeg.At(100, 100)) EXPECT_NEAR(c, 255, 4);
}

// The pixel position of x = 10, the right end of the limits, shows the state: 800 while memory
// drawing runs at the default size, 0 when there is no surface. Both formats are sent to a folder
// that does not exist, and the position must be back at 0 after the failed write.
TEST_F(PictureExports, WritingEndsMemoryDrawingEvenWhenItFails) {
    ASSERT_EQ(ContourCanvasSetLimits(0, 0, 10, 10), 0);
    EXPECT_EQ(ContourCanvasPixelX(10), 0);  // a new canvas has no surface
    for (int kind = 0; kind < 2; ++kind) {
        ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
        EXPECT_EQ(ContourCanvasPixelX(10), 800);
        const std::string missing = Path(kind == 0 ? "missing/a.png" : "missing/a.jpg");
        EXPECT_EQ(kind == 0 ? ContourCanvasWriteToPNG(missing.c_str()) : ContourCanvasWriteToJPG(missing.c_str()), -1);
        EXPECT_FALSE(FileExists(missing));
        EXPECT_EQ(ContourCanvasPixelX(10), 0);  // the size from before memory drawing
    }
    // Memory drawing has ended: a second write has no context to write from.
    EXPECT_EQ(ContourCanvasWriteToPNG(Path("again.png").c_str()), -1);
    EXPECT_EQ(ContourCanvasWriteToJPG(Path("again.jpg").c_str()), -1);
    EXPECT_FALSE(FileExists(Path("again.png")));
    EXPECT_FALSE(FileExists(Path("again.jpg")));
}

}  // namespace
