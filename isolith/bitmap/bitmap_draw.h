#pragma once

#include <optional>

#include "isolith/bitmap/bitmap_stretch.h"

namespace isolith {

class GBitmap;
class GCanvas;

// The blit that draws the part of the image inside the canvas's world limits
// at the canvas's mapping; none when the image lies outside the limits. A
// placement that mirrors the image on the canvas (columns running leftward or
// rows upward) gives negative destination sizes: the platform's stretched blit
// mirrors an axis whose destination and source sizes differ in sign.
std::optional<StretchArgs> PlaceOnCanvas(const GBitmap& image, const GCanvas& canvas);

}  // namespace isolith
