#pragma once

#include <cstdio>

namespace isolith {

class GBitmap;
class LoadCancel;

// Decodes a JPEG file into an 8-bit image of `image`, one scanline at a
// time: greyscale files with a palette of 256 greys, colour files quantised
// by the library to at most 128 colours, four-component (CMYK, YCCK) files
// converted to RGB and mapped onto a fixed colour cube. A header beyond the
// image's limits gives no image, and so does a progressive file of more
// than 500 scans; an error part-way keeps the rows decoded so far, the rest
// staying 0. A request of `cancel` (may be null) seen during the read leaves
// no image.
void ReadJpegImage(std::FILE* file, GBitmap& image, const LoadCancel* cancel);

}  // namespace isolith
