// Greyscale, colour and four-component JPEG files written with libjpeg and
// read back into 8-bit images with their palettes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/image_files.h"
#include "isolith/bitmap/bitmap.h"

namespace isolith {
namespace {

using bitmap_test::JpegImage;
using bitmap_test::Rgb;

std::vector<gdi::PALETTEENTRY> PaletteOf(const GBitmap& image) {
    std::vector<gdi::PALETTEENTRY> entries(256);
    const gdi::UINT count = gdi::GetPaletteEntries(image.Palette(), 0, 256, entries.data());
    entries.resize(count);
    return entries;
}

// A picture of flat 16 x 16 tiles, so that JPEG's block artefacts stay small.
struct Tiles {
    int columns;
    int rows;
    std::vector<std::vector<std::uint8_t>> colors;  // one sample set per tile, row by row

    JpegImage Image(int components) const {
        JpegImage image;
        image.width = columns * 16;
        image.height = rows * 16;
        image.components = components;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const auto& tile = colors[static_cast<std::size_t>((y / 16) * columns + x / 16)];
                image.samples.insert(image.samples.end(), tile.begin(), tile.end());
            }
        }
        return image;
    }
};

// The palette colour of the pixel in the middle of tile (column, row).
Rgb TileColor(GBitmap& image, const std::vector<gdi::PALETTEENTRY>& palette, int column, int row) {
    const std::uint8_t index = image.Block().Row(row * 16 + 8)[column * 16 + 8];
    EXPECT_LT(index, palette.size());
    const gdi::PALETTEENTRY& e = palette.at(index);
    return {e.peRed, e.peGreen, e.peBlue};
}

void ExpectNear(Rgb actual, Rgb expected, int tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST(JpegReader, GreyscaleFileGetsTwoHundredFiftySixGreys) {
    JpegImage file;
    file.width = 16;
    file.height = 12;
    file.components = 1;
    for (int y = 0; y < file.height; ++y) {
        for (int x = 0; x < file.width; ++x) file.samples.push_back(static_cast<std::uint8_t>(x * 8 + y * 10));
    }
    const std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteJpeg(path, file);

    GBitmap image(path.c_str());
    ASSERT_TRUE(image.HasImage());
    EXPECT_EQ(image.Width(), 16);
    EXPECT_EQ(image.Height(), 12);
    EXPECT_EQ(image.BitsPerPixel(), 8);
    EXPECT_EQ(image.GetColorTableKind(), ColorTableKind::PaletteIndices);
    const std::vector<gdi::PALETTEENTRY> palette = PaletteOf(image);
    ASSERT_EQ(palette.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(palette[i].peRed, i);
        EXPECT_EQ(palette[i].peGreen, i);
        EXPECT_EQ(palette[i].peBlue, i);
    }
    const gdi::WORD* indices = image.Block().PaletteIndexTable();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(indices[i], i);
    // The first scanline is the top row of the picture.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_NEAR(image.Block().Row(y)[x], x * 8 + y * 10, 4) << x << ", " << y;
    }
}

TEST(JpegReader, ColorFileIsQuantisedToAtMost128Colors) {
    const Tiles tiles{4,
                      2,
                      {{255, 0, 0},
                       {0, 255, 0},
                       {0, 0, 255},
                       {255, 255, 255},
                       {0, 0, 0},
                       {255, 255, 0},
                       {128, 128, 128},
                       {0, 160, 255}}};
    const std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteJpeg(path, tiles.Image(3));

    GBitmap image(path.c_str());
    ASSERT_TRUE(image.HasImage());
    EXPECT_EQ(image.Width(), 64);
    EXPECT_EQ(image.Height(), 32);
    EXPECT_EQ(image.BitsPerPixel(), 8);
    const std::vector<gdi::PALETTEENTRY> palette = PaletteOf(image);
    ASSERT_GE(palette.size(), 1u);
    EXPECT_LE(palette.size(), 128u);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(::testing::Message() << "tile " << column << ", " << row);
            const auto& c = tiles.colors[static_cast<std::size_t>(row * 4 + column)];
            ExpectNear(TileColor(image, palette, column, row), {c[0], c[1], c[2]}, 24);
        }
    }
}

// Four-component files: inks stored inverted (0 = full ink), as the files
// that carry the Adobe marker do; the reader converts them to RGB.
TEST(JpegReader, CmykAndYcckFilesAreConvertedToRgb) {
    const Tiles inks{4,
                     2,
                     {{255, 0, 0, 255},      // magenta and yellow: red
                      {0, 255, 255, 255},    // cyan: aqua
                      {255, 255, 255, 255},  // no ink: white
                      {255, 255, 255, 0},    // black
                      {0, 0, 255, 255},      // cyan and magenta: blue
                      {255, 255, 0, 255},    // yellow
                      {255, 255, 255, 128},  // half black: grey
                      {0, 255, 0, 255}}};    // cyan and yellow: green
    const Rgb expected[] = {{255, 0, 0}, {0, 255, 255}, {255, 255, 255}, {0, 0, 0},
                            {0, 0, 255}, {255, 255, 0}, {128, 128, 128}, {0, 255, 0}};
    for (bool ycck : {false, true}) {
        SCOPED_TRACE(ycck ? "YCCK" : "CMYK");
        JpegImage file = inks.Image(4);
        file.ycck = ycck;
        const std::string path = bitmap_test::TempPath(".jpg");
        bitmap_test::WriteJpeg(path, file);

        GBitmap image(path.c_str());
        ASSERT_TRUE(image.HasImage());
        EXPECT_EQ(image.BitsPerPixel(), 8);
        const std::vector<gdi::PALETTEENTRY> palette = PaletteOf(image);
        EXPECT_LE(palette.size(), 128u);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(TileColor(image, palette, i % 4, i / 4), expected[i], 1);
        }
    }
}

// A file of two components has no colour space the palette could be made
// from: quantised, its colour map would have two rows where the palette reads
// three. It is not read.
TEST(JpegReader, TwoComponentFileGivesNoImage) {
    JpegImage file;
    file.width = 8;
    file.height = 8;
    file.components = 2;
    file.samples.assign(8 * 8 * 2, 60);
    const std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteJpeg(path, file);
    EXPECT_FALSE(GBitmap(path.c_str()).HasImage());
}

}  // namespace
}  // namespace isolith
