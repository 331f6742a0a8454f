#pragma once

#include <cstddef>
#include <memory>

#include "isolith/canvas/bitmap_info.h"
#include "platform/gdi.h"

namespace isolith {

// A picture as rows of width * 3 bytes without gaps, top row first, each
// pixel red, green, blue.
struct RgbImage {
    std::unique_ptr<unsigned char[]> pixels;
    int width = 0;
    int height = 0;

    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * 3; }
};

// Reads the bitmap back through dc in the header's format (32, 24, 16 or 8
// bits per pixel, rows bottom-up) and converts it. Each stored row is read by
// its real stride and the picture keeps the bitmap's own width. Takes the
// header and frees it. False, with out untouched, when memory is short, the
// read-back fails or the depth is not one of the four.
bool BitmapToRgb(BitmapInfoPtr header, gdi::HBITMAP bitmap, gdi::HDC dc, RgbImage& out);

// The bitmap selected into dc, described and converted as above.
bool ReadSelectedBitmap(gdi::HDC dc, RgbImage& out);

}  // namespace isolith
