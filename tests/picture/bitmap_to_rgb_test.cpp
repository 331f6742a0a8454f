// Bitmap headers and the read-back of 32, 24, 16 and 8-bit surfaces into top-down RGB rows.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "isolith/canvas/bitmap_info.h"
#include "isolith/canvas/bitmap_to_rgb.h"

namespace isolith {
namespace {

// Stored rows are padded to a multiple of four bytes, and the expected sizes follow from that: 3
// pixels at 24 bits are 9 bytes, stored as 12; 3 at 16 bits are 6, stored as 8; 9 at 1 bit need 2,
// stored as 4. Zero or negative sides, a depth of 7 and a byte size too large for the DWORD field
// must give a null pointer.
TEST(BitmapInfo, HeaderSizesAndRefusals) {
    struct Case {
        int width, height, bits;
        gdi::DWORD imageSize;  // 0: refused
    } const cases[] = {
        {16, 12, 32, 16 * 4 * 12},
        {3, 2, 24, 12 * 2},
        {3, 2, 16, 8 * 2},
        {5, 2, 8, 8 * 2},
        {9, 1, 1, 4},
        {0, 12, 32, 0},
        {16, 0, 32, 0},
        {16, -12, 32, 0},
        {16, 12, 7, 0},
        {INT_MAX, INT_MAX, 32, 0},
    };
    for (const Case& c : cases) {
        const BitmapInfoPtr info = CreateBitmapInfo(c.width, c.height, c.bits, 1);
        // A refused case stops here, because the header checks below dereference info.
        if (c.imageSize == 0) {
            EXPECT_EQ(info, nullptr) << c.width << " x " << c.height << " at " << c.bits;
            continue;
        }
        ASSERT_NE(info, nullptr) << c.width << " x " << c.height << " at " << c.bits;
        const gdi::BITMAPINFOHEADER& h = info->bmiHeader;
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, c.width);
        // A positive height marks the rows as stored bottom-up.
        EXPECT_EQ(h.biHeight, c.height);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, c.bits);
        EXPECT_EQ(h.biCompression, gdi::BI_RGB);
        EXPECT_EQ(h.biSizeImage, c.imageSize);
        EXPECT_EQ(h.biClrUsed, 0u);
    }
    EXPECT_EQ(BitmapInfoOf(nullptr), nullptr);
}

// A device-independent bitmap of the given depth selected into a memory
// context, with its stored rows (bottom-up, padded) written directly.
class StoredBitmap {
public:
    // The table goes into the info before CreateDIBSection, which takes the section's colors from
    // there. It must not hold more entries than the depth has colors, as the loop does not check.
    StoredBitmap(int width, int height, int bits, const std::vector<gdi::RGBQUAD>& table = {})
        : info_(CreateBitmapInfo(width, height, bits, 1)) {
        for (std::size_t i = 0; i < table.size(); ++i) info_->bmiColors[i] = table[i];
        bitmap_ = gdi::CreateDIBSection(nullptr, info_.get(), gdi::DIB_RGB_COLORS, &bits_, nullptr, 0);
        dc_ = gdi::CreateCompatibleDC(nullptr);
        // The object that was selected before is kept, so that the destructor can put it back.
        previous_ = gdi::SelectObject(dc_, bitmap_);
        stride_ = DibRowBytes(width, bits);
    }
    // The order matters: GDI does not delete a bitmap that is still selected into a context, so
    // the old object goes back in first.
    ~StoredBitmap() {
        gdi::SelectObject(dc_, previous_);
        gdi::DeleteDC(dc_);
        gdi::DeleteObject(bitmap_);
    }
    // A copy would release the same context and bitmap a second time.
    StoredBitmap(const StoredBitmap&) = delete;
    StoredBitmap& operator=(const StoredBitmap&) = delete;

    // Tests assert this before they write through Row, which computes its address from bits_
    // without a check.
    bool Ready() const { return bitmap_ && dc_ && bits_; }
    // Byte offset in stored row r (0 = the bottom row of the picture).
    unsigned char* Row(int r) { return static_cast<unsigned char*>(bits_) + std::size_t{stride_} * r; }
    gdi::HDC Dc() const { return dc_; }

private:
    BitmapInfoPtr info_;
    gdi::HBITMAP bitmap_ = nullptr;
    // This memory belongs to bitmap_ and goes away with it.
    void* bits_ = nullptr;
    gdi::HDC dc_ = nullptr;
    gdi::HGDIOBJ previous_ = nullptr;
    gdi::DWORD stride_ = 0;
};

// The pixel (x, y) of the picture, top row 0, as R, G, B.
std::vector<int> RgbAt(const RgbImage& image, int x, int y) {
    // The coordinates are not checked. Pixel (2, 1) starts one whole row plus 6 bytes into the
    // buffer.
    const unsigned char* p = image.pixels.get() + image.RowBytes() * y + 3 * x;
    return {p[0], p[1], p[2]};
}

// A word holds red, green and blue in five bits each, red highest. 0x7C00 is therefore full red,
// 0x03E0 full green and 0x001F full blue, while 0x0421 has the value 1 in all three.
TEST(BitmapToRgb, SixteenBitWordsWidenAndOddWidthsKeepTheirOwnWidth) {
    // Three pixels a row: the stored rows carry two alignment bytes.
    StoredBitmap stored(3, 2, 16);
    ASSERT_TRUE(stored.Ready());
    const std::uint16_t top[3] = {0x7FFF, 0x0421, 0x7C00};
    const std::uint16_t bottom[3] = {0x03E0, 0x001F, 0x4210};
    // Rows are stored bottom-up, so the picture's top row is stored row 1 of 2.
    std::memcpy(stored.Row(1), top, sizeof top);
    std::memcpy(stored.Row(0), bottom, sizeof bottom);
    stored.Row(0)[6] = stored.Row(0)[7] = 0xFF;  // alignment bytes are not pixels

    RgbImage image;
    ASSERT_TRUE(ReadSelectedBitmap(stored.Dc(), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(RgbAt(image, 0, 0), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(RgbAt(image, 1, 0), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(RgbAt(image, 2, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(RgbAt(image, 0, 1), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(RgbAt(image, 1, 1), (std::vector<int>{0, 0, 255}));
    // 0x4210 holds 16 in each color, and 16 * 255 / 31 is 131 with the fraction dropped. Repeating
    // the high bits instead would give 132, so this pixel pins down the rounding.
    EXPECT_EQ(RgbAt(image, 2, 1), (std::vector<int>{131, 131, 131}));
}

// RGBQUAD lists blue first, so the entry {10, 20, 30, 0} has to come out as red 30, green 20, blue
// 10.
TEST(BitmapToRgb, EightBitIndicesTakeTheColorTable) {
    // Five pixels a row: three alignment bytes.
    StoredBitmap stored(5, 1, 8, {{0, 0, 0, 0}, {10, 20, 30, 0}, {255, 128, 1, 0}});
    ASSERT_TRUE(stored.Ready());
    // The first five bytes are the pixels. The last three are padding, filled with a valid index
    // so that nothing but the width tells them from pixels.
    const unsigned char row[8] = {1, 2, 0, 1, 2, 1, 1, 1};
    std::memcpy(stored.Row(0), row, sizeof row);
    RgbImage image;
    ASSERT_TRUE(ReadSelectedBitmap(stored.Dc(), image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(RgbAt(image, 0, 0), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(RgbAt(image, 1, 0), (std::vector<int>{1, 128, 255}));
    EXPECT_EQ(RgbAt(image, 2, 0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(RgbAt(image, 4, 0), (std::vector<int>{1, 128, 255}));
}

TEST(BitmapToRgb, TwentyFourAndThirtyTwoBitRowsComeOutTopDown) {
    for (int bits : {24, 32}) {
        StoredBitmap stored(3, 2, bits);
        ASSERT_TRUE(stored.Ready());
        // Three or four bytes a pixel; the fourth byte of the 32-bit form is left unwritten.
        const int size = bits / 8;
        // Blue, green, red in storage; the top row is the last stored.
        for (int x = 0; x < 3; ++x) {
            unsigned char* top = stored.Row(1) + size * x;
            top[0] = 1, top[1] = 2, top[2] = static_cast<unsigned char>(100 + x);
            unsigned char* bottom = stored.Row(0) + size * x;
            bottom[0] = 200, bottom[1] = 0, bottom[2] = static_cast<unsigned char>(x);
        }
        RgbImage image;
        ASSERT_TRUE(ReadSelectedBitmap(stored.Dc(), image)) << bits;
        EXPECT_EQ(image.width, 3);
        // Column 2 of the top row was stored as 1, 2, 102, so both the color order and the row
        // order have to be turned round to get this result.
        EXPECT_EQ(RgbAt(image, 2, 0), (std::vector<int>{102, 2, 1})) << bits;
        EXPECT_EQ(RgbAt(image, 1, 1), (std::vector<int>{1, 0, 200})) << bits;
    }
}

TEST(BitmapToRgb, RefusesWhatItCannotRead) {
    RgbImage image;
    EXPECT_FALSE(ReadSelectedBitmap(nullptr, image));
    EXPECT_FALSE(BitmapToRgb(nullptr, nullptr, nullptr, image));
    // A 4-bit surface can be created and selected, but the reader has no conversion for it.
    StoredBitmap fourBits(8, 2, 4);
    ASSERT_TRUE(fourBits.Ready());
    EXPECT_FALSE(ReadSelectedBitmap(fourBits.Dc(), image));
    // The same image went through each refusal, so a null buffer shows that none of them left
    // pixels behind.
    EXPECT_EQ(image.pixels, nullptr);
}

}  // namespace
}  // namespace isolith
