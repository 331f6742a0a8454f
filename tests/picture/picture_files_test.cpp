// PNG and JPEG files of an off-screen picture, read back with libpng and libjpeg.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "isolith/canvas/bitmap_info.h"
#include "isolith/canvas/canvas.h"
#include "read_back.h"
#include "test_folder.h"

namespace isolith {
namespace {

// A COLORREF keeps red in its lowest byte and blue in its third.
constexpr gdi::COLORREF kRed = 0x000000FF;

// The right and bottom edges are not painted: 0 to 32 fills columns 0 to 31. The brush is created
// for this one call and deleted after it.
void FillRect(gdi::HDC dc, int left, int top, int right, int bottom, gdi::COLORREF color) {
    gdi::HBRUSH brush = gdi::CreateSolidBrush(color);
    const gdi::RECT rect{left, top, right, bottom};
    gdi::FillRect(dc, &rect, brush);
    gdi::DeleteObject(brush);
}

// An off-screen picture of width x height on a white background.
class PictureFiles : public ::testing::Test {
protected:
    // The size is set before MemoryDraw, so that the surface has the size the test expects in its
    // file. A test that wants a canvas without a context leaves this call out.
    void Start(int width, int height) {
        canvas.SetSize(width, height);
        canvas.MemoryDraw();
        ASSERT_NE(canvas.GetDC(), nullptr);
    }
    std::string Path(const std::string& name) const { return dir / name; }

    GCanvas canvas;
    TestFolder dir{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(PictureFiles, PngHoldsTheSurfaceInEightBitRgb) {
    Start(16, 12);
    gdi::SetPixel(canvas.GetDC(), 3, 4, kRed);
    // The corner opposite the origin, with three different color bytes: 0x00102030 is blue 0x10,
    // green 0x20, red 0x30, so a swapped order or a lost last row would show.
    gdi::SetPixel(canvas.GetDC(), 15, 11, 0x00102030);
    ASSERT_EQ(canvas.WriteToPNG(Path("a.png").c_str()), 0);

    const ReadPicture png = ReadPng(Path("a.png"));
    ASSERT_TRUE(IsRgbPicture(png, 16, 12));
    EXPECT_EQ(png.At(3, 4), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(png.At(0, 0), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(png.At(15, 11), (std::vector<int>{0x30, 0x20, 0x10}));
}

TEST_F(PictureFiles, JpegHoldsTheSurfaceInThreeComponents) {
    Start(64, 48);
    FillRect(canvas.GetDC(), 0, 0, 32, 48, kRed);
    ASSERT_EQ(canvas.WriteToJPG(Path("a.jpg").c_str(), 75), 0);

    const ReadPicture jpeg = ReadJpeg(Path("a.jpg"));
    ASSERT_TRUE(IsRgbPicture(jpeg, 64, 48));
    // Both samples lie 24 columns from the border at x = 32, where JPEG would blend the two
    // colors. Red gets a wider tolerance than white, since a saturated color loses more in the
    // conversion.
    const std::vector<int> white = jpeg.At(56, 24);
    const std::vector<int> red = jpeg.At(8, 24);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(white[c], 255, 4) << c;
        EXPECT_NEAR(red[c], c == 0 ? 255 : 0, 24) << c;
    }
}

// The writers do not create folders, so opening the file fails and both must report -1.
TEST_F(PictureFiles, MissingDirectoryGivesNoFileAndFailure) {
    Start(16, 12);
    const std::string png = Path("missing/a.png");
    const std::string jpg = Path("missing/a.jpg");
    EXPECT_EQ(canvas.WriteToPNG(png.c_str()), -1);
    EXPECT_EQ(canvas.WriteToJPG(jpg.c_str(), 75), -1);
    EXPECT_FALSE(FileExists(png));
    EXPECT_FALSE(FileExists(jpg));
}

// Start is not called, so the canvas has no context to read a surface from.
TEST_F(PictureFiles, WithoutAContextNothingIsWritten) {
    EXPECT_EQ(canvas.WriteToPNG(Path("a.png").c_str()), -1);
    EXPECT_EQ(canvas.WriteToJPG(Path("a.jpg").c_str(), 75), -1);
    EXPECT_FALSE(FileExists(Path("a.png")));
    EXPECT_FALSE(FileExists(Path("a.jpg")));
}

TEST_F(PictureFiles, HostContextBitmapIsWrittenAtItsOwnWidth) {
    // A host's context holding a 24-bit bitmap of odd width, never in memory drawing.
    const BitmapInfoPtr info = CreateBitmapInfo(5, 3, 24, 1);
    // Five pixels at 24 bits are 15 bytes in a row stored as 16. The padding byte must not reach
    // the file.
    void* bits = nullptr;
    gdi::HBITMAP bitmap = gdi::CreateDIBSection(nullptr, info.get(), gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    gdi::HDC host = gdi::CreateCompatibleDC(nullptr);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(host, nullptr);
    gdi::HGDIOBJ previous = gdi::SelectObject(host, bitmap);
    FillRect(host, 0, 0, 5, 3, 0x00FFFFFF);
    // The last pixel of the top row: a wrong row width would move it and an unflipped picture
    // would put it at the bottom.
    gdi::SetPixel(host, 4, 0, kRed);
    canvas.SetHDC(host);

    ASSERT_EQ(canvas.WriteToPNG(Path("host.png").c_str()), 0);
    const ReadPicture png = ReadPng(Path("host.png"));
    ASSERT_TRUE(IsRgbPicture(png, 5, 3));
    EXPECT_EQ(png.At(4, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(png.At(0, 2), (std::vector<int>{255, 255, 255}));

    // The test made the context and the bitmap, so it releases them, taking the bitmap out of the
    // context before deleting it.
    gdi::SelectObject(host, previous);
    gdi::DeleteDC(host);
    gdi::DeleteObject(bitmap);
}

// A device that takes no bytes: small files fail when they are closed, large
// ones already while the library writes them.
TEST_F(PictureFiles, FullDeviceIsReportedAsFailure) {
    // The device exists on Linux; elsewhere the test is skipped.
    if (!FileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Start(96, 96);
    EXPECT_EQ(canvas.WriteToPNG("/dev/full"), -1);
    EXPECT_EQ(canvas.WriteToJPG("/dev/full", 75), -1);
    // The fixed seed repeats the same noise on each run with the same library. Noise hardly
    // compresses, so 96 x 96 x 3 = 27648 bytes of it make a file large enough to fail before the
    // close, unlike the plain white picture above.
    std::srand(7);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            gdi::SetPixel(canvas.GetDC(), x, y, static_cast<gdi::COLORREF>(std::rand()) & 0xFFFFFF);
    EXPECT_EQ(canvas.WriteToPNG("/dev/full"), -1);
    EXPECT_EQ(canvas.WriteToJPG("/dev/full", 75), -1);
}

}  // namespace
}  // namespace isolith
