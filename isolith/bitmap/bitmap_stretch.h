#pragma once

#include <cstdint>

#include "isolith/bitmap/bitmap_location.h"

namespace isolith {

// A rectangle of canvas pixels, both corners inclusive. Kept in 64 bits:
// canvas pixels may sit anywhere in the int range and their differences,
// the stretch sizes, may not fit in an int.
struct CanvasPixelRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// The arguments of one stretched blit: destination position and size on the
// canvas, source column, source row counted from the bottom of the stored
// image, and source size.
struct StretchArgs {
    int destX = 0;
    int destY = 0;
    int destWidth = 0;
    int destHeight = 0;
    int sourceX = 0;
    int sourceRow = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

// How the image border is trimmed when a part of the image is stretched over
// a canvas rectangle. Both drop the first and last source column (or row) and
// move the destination in by half a source pixel's span, so that magnified
// edge pixels are not drawn at a full span beyond the image's true edge:
// - Wide: only on an axis magnified three times or more;
// - Tall: once on both axes in every case, and again on an axis magnified
//   three times or more.
enum class StretchVariant { Wide, Tall };

// The blit that draws the source pixels source0 ... source1 (image pixel
// coordinates, inclusive, source0 the upper-left corner) of an image of the
// given height into the canvas rectangle dest.
StretchArgs StretchImagePart(StretchVariant variant, const CanvasPixelRect& dest, ImagePixel source0,
                             ImagePixel source1, int imageHeight);

}  // namespace isolith
