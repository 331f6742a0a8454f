#pragma once

#include <functional>

#include "mapcore/map_contours.h"
#include "mapcore/vector_writer.h"

namespace mapcore {

// Writes a map's vector output: the band regions of its contours (those the
// map keeps complete, or made and kept with them) and its isoline pieces;
// the contours may be the core's own of a grid or a host's. stop is asked
// while the regions are made and while they are written. Returns the number of band regions; throws
// MapError when the request is refused, GDAL fails or stop answered true.
// On the map's thread.
int WriteMapVector(MapContours& contours, const VectorRequest& request, const std::function<bool()>& stop);

}  // namespace mapcore
