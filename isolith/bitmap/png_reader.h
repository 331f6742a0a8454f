#pragma once

#include <cstdio>

namespace isolith {

class GBitmap;
class LoadCancel;

// Decodes a PNG file in one pass straight into the pixel block of `image`:
// grey and palette files as 8-bit images (grey levels in the colour table,
// palettes as logical palettes), RGB and alpha files as 32-bit images in
// blue, green, red order with alpha, or 255, in the fourth byte. Any error
// the library reports leaves no image, and so does a chunk other than image
// data that claims, or inflates to, more than 4 MiB, and so does a request
// of `cancel` (may be null) seen during the read.
void ReadPngImage(std::FILE* file, GBitmap& image, const LoadCancel* cancel);

}  // namespace isolith
