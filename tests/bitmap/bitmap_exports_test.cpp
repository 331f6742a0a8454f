// The three background image exports with the working object, its canvas and
// files made by the tests.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith.h"

namespace {

class BitmapExports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ContourCreate(), 0); }
    void TearDown() override { EXPECT_EQ(ContourDelete(), 0); }

    static std::string GreyPng() {
        return bitmap_test::WriteTempPng(
            bitmap_test::MakePng(4, 2, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::uint16_t>(8, 128)));
    }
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

}  // namespace
