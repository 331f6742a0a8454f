#pragma once

#include <cstdint>

#include "isolith/canvas/pixel_math.h"

namespace isolith {

// A pixel moved by an offset. The sum is taken in 64 bits: an axis line may
// sit at a pixel already saturated at the end of the int range.
inline int PixelOffset(int pixel, std::int64_t offset) {
    return SaturatingInt(pixel + offset);
}

}  // namespace isolith
