// Each colour type and bit depth of the PNG reader's table, read from small
// files written with libpng, checked pixel by pixel against the pixel block.
#include <png.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"

namespace isolith {
namespace {

using bitmap_test::ChannelsOf;
using bitmap_test::PngImage;
using bitmap_test::Rgb;

constexpr int kWidth = 7;  // odd: rows are padded, packed rows end mid-byte
constexpr int kHeight = 5;

// A sample value that differs between channels, columns and rows and uses
// the whole range of the depth.
unsigned Sample(int x, int y, int channel, int depth) {
    const unsigned max = (1u << depth) - 1;
    // The remainder keeps the value within the depth. Pixel (1, 0), channel 0 gives 37 at depth 8
    // and 37 % 16 = 5 at depth 4. At depth 16 the factor 257 fills both bytes: 37 * 257 = 0x2525.
    return (static_cast<unsigned>(x * 37 + y * 101 + channel * 53) * (depth == 16 ? 257u : 1u)) % (max + 1);
}

PngImage MakeImage(int colorType, int depth, bool interlaced) {
    PngImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.colorType = colorType;
    image.bitDepth = depth;
    image.interlaced = interlaced;
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // A full palette of 2^depth entries, so every index that Sample can return has a colour.
        for (int i = 0; i < (1 << depth); ++i) {
            image.palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
        }
    }
    // Row, then column, then channel: the order in which WritePng takes the samples.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < ChannelsOf(colorType); ++c) {
                image.samples.push_back(static_cast<std::uint16_t>(Sample(x, y, c, depth)));
            }
        }
    }
    return image;
}

// A file sample brought to 8 bits the way the reader asks the library to:
// 16-bit samples keep their high byte, smaller ones their value.
std::uint8_t Stored(unsigned sample, int depth) {
    // 0x2525 at depth 16 becomes 0x25, while a 4-bit 5 stays 5 and is not stretched to 85, since
    // it is stored as an index into the grey table.
    return static_cast<std::uint8_t>(depth == 16 ? sample >> 8 : sample);
}

struct PngCase {
    int colorType;
    int depth;
    bool interlaced;
    // Expected depth in memory, not in the file: 8 for grey and palette files, 32 for the rest.
    int bitsPerPixel;
};

// Also serves as the test name suffix, so it must differ between cases and use only letters,
// digits and underscores, for example type3_depth4_interlaced.
std::string Name(const PngCase& c) {
    return "type" + std::to_string(c.colorType) + "_depth" + std::to_string(c.depth) +
           (c.interlaced ? "_interlaced" : "");
}

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter by name
// instead of as raw bytes.
void PrintTo(const PngCase& c, std::ostream* out) {
    *out << Name(c);
}

class PngColorTypes : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngColorTypes, PixelsLandInTheRowsTheTableGives) {
    const PngCase c = GetParam();
    // The temporary string lives until the end of this statement, so the path pointer stays valid
    // while the constructor runs.
    GBitmap image(bitmap_test::WriteTempPng(MakeImage(c.colorType, c.depth, c.interlaced)).c_str());
    ASSERT_TRUE(image.HasImage());
    EXPECT_EQ(image.Width(), kWidth);
    EXPECT_EQ(image.Height(), kHeight);
    // Fatal, because the checks below index four bytes per pixel for the colour types with 32 bits
    // and would run past a narrower row.
    ASSERT_EQ(image.BitsPerPixel(), c.bitsPerPixel);
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = image.Block().Row(y);
        for (int x = 0; x < kWidth; ++x) {
            // Recomputes the expected byte from the same formula that filled the file, so no copy
            // of the samples is needed.
            const auto s = [&](int channel) { return Stored(Sample(x, y, channel, c.depth), c.depth); };
            SCOPED_TRACE(::testing::Message() << "pixel " << x << ", " << y);
            switch (c.colorType) {
                case PNG_COLOR_TYPE_GRAY:
                case PNG_COLOR_TYPE_PALETTE:
                    // The byte is the index itself; what colour it stands for is checked in the
                    // tests further down.
                    EXPECT_EQ(row[x], s(0));
                    break;
                case PNG_COLOR_TYPE_RGB:
                    // Channel 2 of the file is blue and comes first in memory.
                    EXPECT_EQ(row[4 * x + 0], s(2));
                    EXPECT_EQ(row[4 * x + 1], s(1));
                    EXPECT_EQ(row[4 * x + 2], s(0));
                    // The file has no alpha channel, so the fourth byte must be filled in as
                    // opaque.
                    EXPECT_EQ(row[4 * x + 3], 255);
                    break;
                case PNG_COLOR_TYPE_GRAY_ALPHA:
                    // The one grey sample is repeated in blue, green and red; the file's second
                    // channel is alpha.
                    EXPECT_EQ(row[4 * x + 0], s(0));
                    EXPECT_EQ(row[4 * x + 1], s(0));
                    EXPECT_EQ(row[4 * x + 2], s(0));
                    EXPECT_EQ(row[4 * x + 3], s(1));
                    break;
                case PNG_COLOR_TYPE_RGB_ALPHA:
                    EXPECT_EQ(row[4 * x + 0], s(2));
                    EXPECT_EQ(row[4 * x + 1], s(1));
                    EXPECT_EQ(row[4 * x + 2], s(0));
                    EXPECT_EQ(row[4 * x + 3], s(3));
                    break;
            }
        }
    }
    // Default placement: one world unit per pixel, lower-left corner at 0, 0.
    const WorldPoint lowerLeft = image.Location().PixelToWorld(0, kHeight);
    // Pixel rows count downwards from the top, so row kHeight is the bottom edge of the picture,
    // just past its last row.
    EXPECT_EQ(lowerLeft.x, 0.0);
    EXPECT_EQ(lowerLeft.y, 0.0);
    EXPECT_EQ(image.Location().WorldPerPixelX(), 1.0);
}

// The first fifteen cases are all the pairs of colour type and depth that PNG allows. A new case
// needs its own combination of type, depth and interlacing, since the generated names must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Table, PngColorTypes,
    ::testing::Values(PngCase{PNG_COLOR_TYPE_GRAY, 1, false, 8}, PngCase{PNG_COLOR_TYPE_GRAY, 2, false, 8},
                      PngCase{PNG_COLOR_TYPE_GRAY, 4, false, 8}, PngCase{PNG_COLOR_TYPE_GRAY, 8, false, 8},
                      PngCase{PNG_COLOR_TYPE_GRAY, 16, false, 8}, PngCase{PNG_COLOR_TYPE_RGB, 8, false, 32},
                      PngCase{PNG_COLOR_TYPE_RGB, 16, false, 32}, PngCase{PNG_COLOR_TYPE_PALETTE, 1, false, 8},
                      PngCase{PNG_COLOR_TYPE_PALETTE, 2, false, 8}, PngCase{PNG_COLOR_TYPE_PALETTE, 4, false, 8},
                      PngCase{PNG_COLOR_TYPE_PALETTE, 8, false, 8}, PngCase{PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, 32},
                      PngCase{PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, 32},
                      PngCase{PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 32}, PngCase{PNG_COLOR_TYPE_RGB_ALPHA, 16, false, 32},
                      // Interlaced files come out the same.
                      PngCase{PNG_COLOR_TYPE_GRAY, 2, true, 8}, PngCase{PNG_COLOR_TYPE_PALETTE, 4, true, 8},
                      PngCase{PNG_COLOR_TYPE_RGB, 16, true, 32}, PngCase{PNG_COLOR_TYPE_RGB_ALPHA, 8, true, 32}),
    [](const ::testing::TestParamInfo<PngCase>& param) { return Name(param.param); });

// Three different values written out by hand, so a swapped channel shows up without relying on
// Sample.
TEST(PngReader, RgbPixelIsStoredBlueGreenRedThen255) {
    GBitmap image(bitmap_test::WriteTempPng(bitmap_test::MakePng(1, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30})).c_str());
    ASSERT_TRUE(image.HasImage());
    const std::uint8_t* pixel = image.Block().Row(0);
    EXPECT_EQ(pixel[0], 30);
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 10);
    EXPECT_EQ(pixel[3], 255);
}

// Grey levels of the colour table: 2^d entries for d = 1, 2, 4, 8, and 256
// for 16-bit files, entry i = i * 255 / (2^d - 1), as colours.
TEST(PngReader, GreyFilesGetTheirLevelsAsColors) {
    const struct {
        int depth;
        int levels;
    } cases[] = {{1, 2}, {2, 4}, {4, 16}, {8, 256}, {16, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        GBitmap image(bitmap_test::WriteTempPng(MakeImage(PNG_COLOR_TYPE_GRAY, c.depth, false)).c_str());
        ASSERT_TRUE(image.HasImage());
        EXPECT_EQ(image.GetColorTableKind(), ColorTableKind::Colors);
        // Grey files keep their colours in the table itself, so no palette object is made.
        EXPECT_EQ(image.Palette(), nullptr);
        const gdi::RGBQUAD* table = image.Block().ColorTable();
        for (int i = 0; i < c.levels; ++i) {
            // The division is exact at each depth, as 255 is a multiple of 1, 3, 15 and 255; depth
            // 2 gives 0, 85, 170 and 255.
            const int level = i * 255 / (c.levels - 1);
            ASSERT_EQ(table[i].rgbRed, level) << i;
            ASSERT_EQ(table[i].rgbGreen, level) << i;
            ASSERT_EQ(table[i].rgbBlue, level) << i;
            ASSERT_EQ(table[i].rgbReserved, 255) << i;
        }
    }
}

TEST(PngReader, FourBitGreyLevelsStepBySeventeen) {
    GBitmap image(bitmap_test::WriteTempPng(MakeImage(PNG_COLOR_TYPE_GRAY, 4, false)).c_str());
    ASSERT_TRUE(image.HasImage());
    const gdi::RGBQUAD* table = image.Block().ColorTable();
    // The step 255 / 15 = 17 is stated outright here, as a check that does not depend on the
    // formula above.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(table[i].rgbRed, 17 * i);
}

TEST(PngReader, FiveEntryPaletteGivesFiveColorsAndIndexTable) {
    const PngImage file = bitmap_test::FiveColorPalettePng();
    GBitmap image(bitmap_test::WriteTempPng(file).c_str());
    ASSERT_TRUE(image.HasImage());
    ASSERT_NE(image.Palette(), nullptr);
    EXPECT_EQ(image.GetColorTableKind(), ColorTableKind::PaletteIndices);
    // Room for more entries than the file has, so a returned count of 5 shows the palette's real
    // size and not the buffer's.
    gdi::PALETTEENTRY entries[8] = {};
    ASSERT_EQ(gdi::GetPaletteEntries(image.Palette(), 0, 8, entries), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].peRed, file.palette[i].r);
        EXPECT_EQ(entries[i].peGreen, file.palette[i].g);
        EXPECT_EQ(entries[i].peBlue, file.palette[i].b);
    }
    const gdi::WORD* indices = image.Block().PaletteIndexTable();
    // The index table runs to 256 entries even though the palette has only five, each entry
    // mapping to itself.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(indices[i], i);
    // The first pixel keeps its file index 4, the last palette entry, and not a colour value.
    EXPECT_EQ(image.Block().Row(0)[0], 4);
}

}  // namespace
}  // namespace isolith
