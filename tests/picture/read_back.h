#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Picture files read back with the libraries themselves.
struct ReadPicture {
    bool ok = false;
    int width = 0;
    int height = 0;
    int channels = 0;                   // bytes per pixel as decoded
    bool eightBitRgb = false;           // three channels of 8 bits, no alpha, no palette
    std::vector<unsigned char> pixels;  // top row first, channels bytes a pixel

    std::vector<int> At(int x, int y) const {
        const unsigned char* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels;
        return std::vector<int>(p, p + channels);
    }
};

ReadPicture ReadPng(const std::string& path);
// Decoded as stored: three components, no colour conversion.
ReadPicture ReadJpeg(const std::string& path);

// Read, of that size, and 8-bit RGB.
::testing::AssertionResult IsRgbPicture(const ReadPicture& picture, int width, int height);

bool FileExists(const std::string& path);
