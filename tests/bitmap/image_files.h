#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small JPEG and PNG files written with the libraries themselves, so that
// every test fixture is made from pixel values the test states.
namespace bitmap_test {

struct Rgb {
    std::uint8_t r, g, b;
};

// A fresh path in the test's temporary folder ending in `suffix`.
std::string TempPath(const std::string& suffix);

struct PngImage {
    int width = 0;
    int height = 0;
    int colorType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<Rgb> palette;  // colour type 3
    // Per pixel, row by row, the raw samples of every channel of the colour
    // type (grey; grey, alpha; red, green, blue; ...) at the file's depth.
    std::vector<std::uint16_t> samples;
};
void WritePng(const std::string& path, const PngImage& image);
// Written to a fresh temporary path, which is returned.
std::string WriteTempPng(const PngImage& image);

// Samples per pixel of a PNG colour type.
int ChannelsOf(int colorType);
PngImage MakePng(int width, int height, int colorType, int bitDepth, std::vector<std::uint16_t> samples);
// 5 x 1 pixels 4, 3, 2, 1, 0 of a palette of five colours.
PngImage FiveColorPalettePng();

struct JpegImage {
    int width = 0;
    int height = 0;
    int components = 3;  // 1 grey, 2 of no known colour space, 3 RGB, 4 CMYK
    bool ycck = false;   // four components stored as YCCK
    bool progressive = false;
    std::vector<std::uint8_t> samples;  // row by row, `components` per pixel
};
void WriteJpeg(const std::string& path, const JpegImage& image);

// The pixels of a PNG file as red, green, blue bytes, rows top first; empty
// when the file cannot be read.
std::vector<Rgb> ReadPngPixels(const std::string& path, int& width, int& height);

// The bytes of a PNG file with one chunk of the given type and data put in
// right behind its header chunk.
std::vector<std::uint8_t> WithChunkAfterHeader(const std::vector<std::uint8_t>& png, const char* type,
                                               const std::vector<std::uint8_t>& data);
// A 1 x 1 grey PNG cut off 3 bytes into a chunk of the given type whose
// header claims `length` bytes: 44 bytes in all.
std::vector<std::uint8_t> PngClaimingChunk(const char* type, std::uint32_t length);
// The bytes of a JPEG file with its last scan (the start-of-scan segment and
// its coded data) repeated `times` more times before the end marker.
std::vector<std::uint8_t> WithLastScanRepeated(const std::vector<std::uint8_t>& jpeg, int times);
// side x side grey pixels of one value in 486 progressive scans, just under
// the reader's limit of 500. Every scan is a pass over all the blocks, so
// the loader takes seconds over it (some twenty at a side of 8192, which
// makes a file of 300 KB) while it is made in under one.
void WriteSlowProgressiveJpeg(const std::string& path, int side);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace bitmap_test
