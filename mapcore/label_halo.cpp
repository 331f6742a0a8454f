#include "mapcore/label_halo.h"

namespace mapcore {

// Text of a lightness below the middle is dark: the lightness weighs the
// channels by how bright each looks (the weights of Rec. 601 luma).
LabelHalo HaloFor(ColorRef textColor, int fontHeight) {
    const double red = textColor & 0xFF, green = textColor >> 8 & 0xFF, blue = textColor >> 16 & 0xFF;
    const double lightness = 0.299 * red + 0.587 * green + 0.114 * blue;
    return {fontHeight >= kWideHaloHeight ? 2 : 1, lightness < 127.5 ? ColorRef{0xFFFFFF} : ColorRef{0x000000}};
}

}  // namespace mapcore
