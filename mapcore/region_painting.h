#pragma once

#include <vector>

#include "mapcore/band_regions.h"

namespace mapcore {

// Fills each band's region in its band's colour of isolith's colour scale,
// holes and all, in one call per band: what lies in no band (areas without
// data, inside the data's outline or beyond it) is left unpainted, so a
// background image drawn before shows there. Bands do not overlap, so their
// order does not matter but for the outline pixels they share. Needs a
// canvas and a colour scale in isolith's working object, on the thread that
// holds it; throws MapError when isolith refuses a call or a band is too
// large for it.
void PaintBandRegions(const std::vector<BandRegion>& regions);

}  // namespace mapcore
