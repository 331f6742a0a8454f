// Writes the seed files of the bitmap reader fuzz target: one small file for
// each colour type and bit depth of the PNG reader and each kind of JPEG file,
// and the files that would cost the readers far more than their size.
// Usage: bitmap_fuzz_corpus_writer <folder>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap/image_files.h"

namespace {

using bitmap_test::JpegImage;
using bitmap_test::PngImage;

// Makes a 5 by 3 image whose sample values follow a fixed formula, so every run gives the same
// pixels. Taking them modulo 2^depth keeps each one in range: at depth 4 the first two are 7 and
// 4106 % 16 = 10.
PngImage Png(int colorType, int depth, bool interlaced) {
    PngImage image;
    image.width = 5;
    image.height = 3;
    image.colorType = colorType;
    image.bitDepth = depth;
    image.interlaced = interlaced;
    const unsigned modulus = depth == 16 ? 65536u : 1u << depth;
    const int count = image.width * image.height * bitmap_test::ChannelsOf(colorType);
    for (int i = 0; i < count; ++i) image.samples.push_back(static_cast<std::uint16_t>((i * 4099u + 7u) % modulus));
    // The samples are palette indices here, so the palette gets one entry for each possible value,
    // 4 at depth 2 and 256 at depth 8, and no index lacks a colour. The red and green products
    // wrap to 8 bits.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        for (unsigned i = 0; i < modulus; ++i) {
            image.palette.push_back({static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 5), 9});
        }
    }
    return image;
}

// Makes a 16 by 8 image with samples from 0 to 250, again by a fixed formula: sample 7 is 259 %
// 251 = 8. The ycck flag is set only together with four components.
JpegImage Jpeg(int components, bool ycck, bool progressive) {
    JpegImage image;
    image.width = 16;
    image.height = 8;
    image.components = components;
    image.ycck = ycck;
    image.progressive = progressive;
    for (int i = 0; i < image.width * image.height * components; ++i) {
        image.samples.push_back(static_cast<std::uint8_t>(i * 37 % 251));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const struct {
        int type;
        int depth;
        bool interlaced;
    } pngs[] = {{PNG_COLOR_TYPE_GRAY, 1, false},       {PNG_COLOR_TYPE_GRAY, 4, false},
                {PNG_COLOR_TYPE_GRAY, 16, false},      {PNG_COLOR_TYPE_RGB, 8, false},
                {PNG_COLOR_TYPE_RGB, 16, true},        {PNG_COLOR_TYPE_PALETTE, 2, false},
                {PNG_COLOR_TYPE_PALETTE, 8, true},     {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
                {PNG_COLOR_TYPE_GRAY_ALPHA, 16, true}, {PNG_COLOR_TYPE_RGB_ALPHA, 8, false}};
    for (const auto& p : pngs) {
        // Type, depth and interlacing together make the name, as in
        // png_type2_depth16_interlaced.png. Two table rows equal in all three would write to the
        // same file.
        const std::string name = "png_type" + std::to_string(p.type) + "_depth" + std::to_string(p.depth) +
                                 (p.interlaced ? "_interlaced" : "") + ".png";
        bitmap_test::WritePng(folder + name, Png(p.type, p.depth, p.interlaced));
    }
    bitmap_test::WriteJpeg(folder + "jpeg_grey.jpg", Jpeg(1, false, false));
    bitmap_test::WriteJpeg(folder + "jpeg_rgb.jpg", Jpeg(3, false, false));
    bitmap_test::WriteJpeg(folder + "jpeg_rgb_progressive.jpg", Jpeg(3, false, true));
    bitmap_test::WriteJpeg(folder + "jpeg_grey_progressive.jpg", Jpeg(1, false, true));
    bitmap_test::WriteJpeg(folder + "jpeg_cmyk.jpg", Jpeg(4, false, false));
    bitmap_test::WriteJpeg(folder + "jpeg_ycck.jpg", Jpeg(4, true, false));
    // 0x7FFFFFFF is the largest chunk length the PNG format allows. The length is only claimed:
    // the image bomb test finds 44 bytes in a file made by the same call.
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
        bitmap_test::WriteFileBytes(folder + "png_claiming_2gib_" + type + ".png",
                                    bitmap_test::PngClaimingChunk(type, 0x7FFFFFFF));
    }
    // Reads back the progressive grey file written above, so that write has to come first. In the
    // image bomb test 100 repeats of the last scan still load and 600 are refused, which puts 1000
    // well on the refused side.
    const std::vector<std::uint8_t> progressive = bitmap_test::ReadFileBytes(folder + "jpeg_grey_progressive.jpg");
    bitmap_test::WriteFileBytes(folder + "jpeg_1000_scans.jpg", bitmap_test::WithLastScanRepeated(progressive, 1000));
    return 0;
}
