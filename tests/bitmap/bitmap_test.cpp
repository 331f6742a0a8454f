/*
 * Checks the state a GBitmap keeps between calls: its pixel block, the palette made for it and the
 * index table inside the block. Create starts afresh each time, so a palette has to be made after
 * it.
 */
#include "isolith/bitmap/bitmap.h"

#include <gtest/gtest.h>

namespace isolith {
namespace {

TEST(Bitmap, CreateReplacesTheImageAndItsPalette) {
    GBitmap image;
    EXPECT_FALSE(image.HasImage());
    ASSERT_TRUE(image.Create(16, 12, 8));
    const std::uint8_t grey[1] = {7};
    ASSERT_TRUE(image.MakePalette(1, grey));
    EXPECT_NE(image.Palette(), nullptr);
    ASSERT_TRUE(image.Create(3, 2, 32));
    EXPECT_EQ(image.Palette(), nullptr);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.BitsPerPixel(), 32);
    // A refused size leaves no image at all, not the old one.
    EXPECT_FALSE(image.Create(100000, 100000, 8));
    EXPECT_FALSE(image.HasImage());
}

TEST(Bitmap, ContainsTheImagePixelsOnly) {
    GBitmap image;
    ASSERT_TRUE(image.Create(16, 12, 8));
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {15, 11, true}, {16, 0, false}, {0, 12, false}, {-1, 5, false}, {5, -1, false}};
    // The upper bounds are exclusive: in a 16 by 12 image (15, 11) is the last pixel, and x = 16
    // or y = 12 is outside.
    for (const auto& c : cases) EXPECT_EQ(image.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(Bitmap, PaletteOfAtMost256EntriesFillsTheIndexTable) {
    GBitmap image;
    ASSERT_TRUE(image.Create(4, 4, 8));
    // One entry more than the maximum, so the refused count of 257 still has storage behind it.
    // All colours are equal, yet the table must hold 0 to 255.
    std::uint8_t red[257] = {};
    EXPECT_FALSE(image.MakePalette(257, red));
    EXPECT_FALSE(image.MakePalette(0, red));
    ASSERT_TRUE(image.MakePalette(256, red));
    const gdi::WORD* indices = image.Block().PaletteIndexTable();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(indices[i], i);
    EXPECT_EQ(image.GetColorTableKind(), ColorTableKind::PaletteIndices);
}

}  // namespace
}  // namespace isolith
