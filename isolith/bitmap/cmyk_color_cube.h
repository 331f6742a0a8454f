#pragma once

#include <cstdint>

namespace isolith {

// Four-component JPEG files are converted to RGB here and mapped onto a fixed
// cube of 5 levels per channel (0, 64, 128, 191, 255): 125 palette colours.
constexpr int kCubeLevels = 5;
constexpr int kCubeColors = kCubeLevels * kCubeLevels * kCubeLevels;

// The cube's palette, red, green and blue arrays of kCubeColours entries;
// index (r * 5 + g) * 5 + b for the level numbers r, g, b.
struct ColorCube {
    std::uint8_t red[kCubeColors];
    std::uint8_t green[kCubeColors];
    std::uint8_t blue[kCubeColors];
};
ColorCube MakeColorCube();

// One row of CMYK samples (four bytes a pixel) to cube indices. Files with
// the Adobe marker store the inks inverted (0 = full ink), as the programs
// that write CMYK JPEG files do; without the marker 0 means no ink.
void CmykRowToCube(const std::uint8_t* cmyk, int width, bool invertedInks, std::uint8_t* indices);

}  // namespace isolith
