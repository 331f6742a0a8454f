#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mapcore/band_regions.h"
#include "mapcore/contour_result.h"
#include "mapcore/map_style.h"

namespace mapcore {

enum class PictureKind { kPng, kJpeg };

// World rectangle of the map and the value range of the legend.
struct MapFrame {
    double xMin = 0.0, yMin = 0.0, xMax = 1.0, yMax = 1.0;
    double valueMin = 0.0, valueMax = 1.0;
};

// The complete band regions of the contours drawn, asked for only when the
// bands are painted as regions (data with holes); the answer must stay valid
// until the drawing ends.
using BandRegionSource = std::function<const std::vector<BandRegion>&()>;

// Draws the finished map off-screen through isolith, on the working object
// that exists (a ContourSession's or the host's), and writes it to file.
// Each picture starts from isolith's defaults; the grid and results on the
// working object are left as they were.
// Throws MapError when a call is refused or no picture of the right size
// was written.
void DrawMap(const MapFrame& frame, const ContourResult& result, const BandRegionSource& regions,
             const MapStyle& options, PictureKind kind, const std::string& file);

}  // namespace mapcore
