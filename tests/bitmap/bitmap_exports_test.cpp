// The three background image exports with the working object, its canvas and
// files made by the tests.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith.h"
#include "isolith_ext.h"

namespace {

std::string GreyPng() {
    return bitmap_test::WriteTempPng(
        bitmap_test::MakePng(4, 2, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::uint16_t>(8, 128)));
}

class BitmapExports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ContourCreate(), 0); }
    void TearDown() override { EXPECT_EQ(ContourDelete(), 0); }
};

TEST_F(BitmapExports, WithoutABitmapLocateAndDrawAreRefused) {
    EXPECT_EQ(ContourBitmapSetLocate(0, 0, 10, 10, 0.0, 0.0, 1.0, 1.0), -1);
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourBitmapDraw(), -1);
}

TEST_F(BitmapExports, LoadLocateAndDraw) {
    ASSERT_EQ(ContourBitmapLoad(GreyPng().c_str()), 0);
    EXPECT_EQ(ContourBitmapSetLocate(0, 0, 200, 100, 10.0, 20.0, 30.0, 10.0), 0);
    EXPECT_EQ(ContourBitmapDraw(), -1);  // no canvas yet
    ASSERT_EQ(ContourCanvasCreate(), 0);
    // A canvas without a device context: nothing is drawn, and that is no error.
    EXPECT_EQ(ContourBitmapDraw(), 0);
    ASSERT_EQ(ContourCanvasSetSize(100, 100), 0);
    ASSERT_EQ(ContourCanvasSetLimits(500.0, 500.0, 600.0, 600.0), 0);  // far from the image
    EXPECT_EQ(ContourBitmapDraw(), 0);
}

// Every load discards the old image first: a failed load leaves none.
TEST_F(BitmapExports, FailedLoadAfterAGoodOneLeavesNoBitmap) {
    ASSERT_EQ(ContourCanvasCreate(), 0);
    const std::string good = GreyPng();
    for (const std::string& bad : {bitmap_test::TempPath(".png"), good + ".bmp", std::string()}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(ContourBitmapLoad(good.c_str()), 0);
        ASSERT_EQ(ContourBitmapDraw(), 0);
        EXPECT_EQ(ContourBitmapLoad(bad.c_str()), -1);
        EXPECT_EQ(ContourBitmapDraw(), -1);
        EXPECT_EQ(ContourBitmapSetLocate(0, 0, 1, 1, 0.0, 0.0, 1.0, 1.0), -1);
    }
    EXPECT_EQ(ContourBitmapLoad(nullptr), -1);
}

// Through the exports alone: an RGB image drawn at 1:1 on the off-screen
// bitmap and written to a picture file comes back pixel for pixel.
TEST_F(BitmapExports, DrawnImageAppearsInThePictureFile) {
    std::vector<std::uint16_t> samples;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            samples.insert(samples.end(), {static_cast<std::uint16_t>(6 * x), static_cast<std::uint16_t>(12 * y), 77});
        }
    }
    const std::string image = bitmap_test::WriteTempPng(bitmap_test::MakePng(40, 20, PNG_COLOR_TYPE_RGB, 8, samples));
    ASSERT_EQ(ContourCanvasCreate(), 0);
    ASSERT_EQ(ContourCanvasSetSize(40, 20), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    ASSERT_EQ(ContourCanvasSetLimits(0.0, 0.0, 40.0, 20.0), 0);
    ASSERT_EQ(ContourBitmapLoad(image.c_str()), 0);
    ASSERT_EQ(ContourBitmapDraw(), 0);
    const std::string picture = bitmap_test::TempPath(".png");
    ASSERT_EQ(ContourCanvasWriteToPNG(picture.c_str()), 0);

    int width = 0, height = 0;
    const std::vector<bitmap_test::Rgb> pixels = bitmap_test::ReadPngPixels(picture, width, height);
    ASSERT_EQ(width, 40);
    ASSERT_EQ(height, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bitmap_test::Rgb p = pixels[static_cast<std::size_t>(y * 40 + x)];
            ASSERT_EQ(p.r, 6 * x) << x << ", " << y;
            ASSERT_EQ(p.g, 12 * y) << x << ", " << y;
            ASSERT_EQ(p.b, 77) << x << ", " << y;
        }
    }
}

// The load cancel lives outside the working object: it needs none, and a
// request stands across a delete and a new create until it is cleared.
TEST(LoadCancelExports, NeedNoWorkingObjectAndOutliveOne) {
    const std::string path = GreyPng();
    EXPECT_EQ(IsolithCancelLoad(), 0);
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourBitmapLoad(path.c_str()), -1);
    EXPECT_EQ(IsolithClearCancelLoad(), 0);
    EXPECT_EQ(ContourBitmapLoad(path.c_str()), 0);
    EXPECT_EQ(ContourDelete(), 0);
    EXPECT_EQ(IsolithCancelLoad(), 0);
    EXPECT_EQ(IsolithClearCancelLoad(), 0);
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourBitmapLoad(path.c_str()), 0);
    EXPECT_EQ(ContourDelete(), 0);
}

}  // namespace
