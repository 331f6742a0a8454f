#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contourmap {

// An 8-bit RGB picture read back from a PNG file; pixels as 0xRRGGBB.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::optional<RgbPicture> ReadPng(const std::string& path);

}  // namespace contourmap
