#pragma once

#include "mapcore/color_ramp.h"

namespace mapcore {

// The halo a map gives its contour labels, so that they read on its darkest
// and lightest bands alike.
struct LabelHalo {
    int width = 0;  // pixels
    ColorRef color = 0xFFFFFF;
};

// White round dark text, black round light text; one pixel round small
// text, two round text of kWideHaloHeight pixels or more. Plain function:
// any thread.
constexpr int kWideHaloHeight = 20;
LabelHalo HaloFor(ColorRef textColor, int fontHeight);

}  // namespace mapcore
