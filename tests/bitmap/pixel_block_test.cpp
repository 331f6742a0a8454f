/*
 * Checks the memory layout of an uncompressed bitmap: a 40-byte header, an optional colour table
 * and rows padded to four bytes. PixelBlockLayout::Compute first turns width, height and depth
 * into sizes or refuses them, and GPixelBlock::Allocate then builds the block from an accepted
 * layout, so the block tests assert both steps before looking inside.
 */
#include "isolith/bitmap/pixel_block.h"

#include <climits>

#include <gtest/gtest.h>

namespace isolith {
namespace {

TEST(PixelBlockLayout, HeaderColorTableAndPaddedRows) {
    const struct {
        int width, height, bits;
        // Strides round up to a multiple of 4: 17 pixels of 8 bits take 20 bytes, and 9 pixels of
        // 4 bits are 36 bits and take 8.
        std::int64_t stride, entries, total;
    } cases[] = {
        {16, 12, 8, 16, 256, 40 + 1024 + 16 * 12},
        {17, 3, 8, 20, 256, 40 + 1024 + 20 * 3},
        {7, 5, 32, 28, 0, 40 + 28 * 5},
        {5, 3, 1, 4, 2, 40 + 8 + 4 * 3},
        {9, 2, 4, 8, 16, 40 + 64 + 8 * 2},
        {3, 2, 24, 12, 0, 40 + 12 * 2},
    };
    for (const auto& c : cases) {
        PixelBlockLayout layout;
        ASSERT_TRUE(layout.Compute(c.width, c.height, c.bits, ImageLimits{})) << c.width << "x" << c.height;
        EXPECT_EQ(layout.stride, c.stride);
        EXPECT_EQ(layout.colorTableEntries, c.entries);
        EXPECT_EQ(layout.pixelBase, 40 + 4 * c.entries);
        EXPECT_EQ(layout.totalBytes, c.total);
    }
}

TEST(PixelBlockLayout, RefusesSizesBeyondTheLimitsWithoutOverflow) {
    const struct {
        int width, height, bits;
    } cases[] = {
        {0, 10, 8},          {10, 0, 8},       {-5, 10, 8},     {10, 10, 12},
        {100000, 100000, 8}, {INT_MAX, 1, 32}, {1, INT_MAX, 8}, {INT_MAX, INT_MAX, 32},
        {8193, 8192, 8},     {8192, 8192, 32},  // 256 MiB of rows plus the header
    };
    // 100000 x 100000 bytes is 10^10, which 32-bit arithmetic would wrap to 1410065408, a far
    // smaller size. The 10 x 10 case fails on its depth of 12 alone.
    for (const auto& c : cases) {
        PixelBlockLayout layout;
        EXPECT_FALSE(layout.Compute(c.width, c.height, c.bits, ImageLimits{})) << c.width << "x" << c.height;
    }
    PixelBlockLayout layout;
    // The accepted side of the boundary: one more column, or 32 bits per pixel at this size, is
    // refused above.
    EXPECT_TRUE(layout.Compute(8192, 8192, 8, ImageLimits{}));
}

TEST(PixelBlock, NewEightBitImageHasTheHeaderAndRepeatedVgaColors) {
    PixelBlockLayout layout;
    ASSERT_TRUE(layout.Compute(16, 12, 8, ImageLimits{}));
    GPixelBlock block;
    ASSERT_TRUE(block.Allocate(layout));
    const gdi::BITMAPINFOHEADER& h = block.Header();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 16);
    EXPECT_EQ(h.biHeight, 12);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biCompression, gdi::BI_RGB);
    EXPECT_EQ(h.biSizeImage, 16u * 12u);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biClrImportant, 0u);
    const gdi::RGBQUAD* table = block.ColorTable();
    ASSERT_NE(table, nullptr);
    const struct {
        // The sixteen colours repeat through the table, so entry 17 equals entry 1 and entry 255
        // (15 * 16 + 15) equals entry 15. Values are listed blue first, which makes entry 1 a dark
        // red.
        int index;
        gdi::BYTE b, g, r;
    } colors[] = {{0, 0, 0, 0},     {1, 0, 0, 0x80},        {7, 0xC0, 0xC0, 0xC0}, {9, 0, 0, 0xFF},
                  {12, 0xFF, 0, 0}, {15, 0xFF, 0xFF, 0xFF}, {16 + 1, 0, 0, 0x80},  {255, 0xFF, 0xFF, 0xFF}};
    for (const auto& c : colors) {
        EXPECT_EQ(table[c.index].rgbBlue, c.b) << c.index;
        EXPECT_EQ(table[c.index].rgbGreen, c.g) << c.index;
        EXPECT_EQ(table[c.index].rgbRed, c.r) << c.index;
        EXPECT_EQ(table[c.index].rgbReserved, 0) << c.index;
    }
    // Rows are stored bottom row first and start zero-filled.
    EXPECT_EQ(block.Row(11), block.Pixels());
    // The top row of the picture is the last in memory, 11 rows of 16 bytes behind the start.
    EXPECT_EQ(block.Row(0), block.Pixels() + 11 * 16);
    for (int i = 0; i < 16 * 12; ++i) ASSERT_EQ(block.Pixels()[i], 0);
}

TEST(PixelBlock, ThirtyTwoBitImageHasNoColorTable) {
    PixelBlockLayout layout;
    ASSERT_TRUE(layout.Compute(7, 5, 32, ImageLimits{}));
    GPixelBlock block;
    ASSERT_TRUE(block.Allocate(layout));
    EXPECT_EQ(block.ColorTable(), nullptr);
    EXPECT_EQ(block.Header().biClrUsed, 0u);
    // With no colour table the pixels follow the header directly.
    EXPECT_EQ(block.Pixels(), reinterpret_cast<const std::uint8_t*>(block.Info()) + 40);
}

}  // namespace
}  // namespace isolith
