// The PNG and JPEG file writers on their own: pixel order, refusals, library errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isolith/canvas/jpeg_writer.h"
#include "isolith/canvas/png_writer.h"
#include "read_back.h"
#include "test_folder.h"

namespace isolith {
namespace {

TEST(PictureWriters, PngTakesBlueGreenRedRows) {
    // 3 x 2 pixels: the file holds them as red, green, blue.
    const unsigned char bgr[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const TestFolder dir("bgr");
    ASSERT_TRUE(WritePngFile((dir / "a.png").c_str(), 3, 2, bgr));
    const ReadPicture png = ReadPng(dir / "a.png");
    ASSERT_TRUE(IsRgbPicture(png, 3, 2));
    EXPECT_EQ(png.At(0, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(png.At(2, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(png.At(1, 1), (std::vector<int>{6, 5, 4}));
}

TEST(PictureWriters, RefuseEmptyInput) {
    const unsigned char pixel[3] = {1, 2, 3};
    const TestFolder dir("refuse");
    EXPECT_FALSE(WritePngFile((dir / "a.png").c_str(), 0, 1, pixel));
    EXPECT_FALSE(WritePngFile((dir / "a.png").c_str(), 1, 1, nullptr));
    EXPECT_FALSE(WritePngFile(nullptr, 1, 1, pixel));
    EXPECT_FALSE(RgbToJpegFile((dir / "a.jpg").c_str(), pixel, 1, 0, 75));
    EXPECT_FALSE(RgbToJpegFile((dir / "a.jpg").c_str(), nullptr, 1, 1, 75));
    EXPECT_FALSE(FileExists(dir / "a.png"));
    EXPECT_FALSE(FileExists(dir / "a.jpg"));
    EXPECT_TRUE(WritePngFile((dir / "b.png").c_str(), 1, 1, pixel));
}

TEST(PictureWriters, JpegLibraryErrorIsRecoveredFrom) {
    // Wider than a JPEG can be: the library raises a fatal error while
    // starting; the writer shows it, closes the file and reports failure.
    const std::vector<unsigned char> row(70000 * 3, 128);
    const TestFolder dir("too_wide");
    EXPECT_FALSE(RgbToJpegFile((dir / "wide.jpg").c_str(), row.data(), 70000, 1, 75));
    EXPECT_TRUE(RgbToJpegFile((dir / "ok.jpg").c_str(), row.data(), 300, 1, 75));
}

}  // namespace
}  // namespace isolith
