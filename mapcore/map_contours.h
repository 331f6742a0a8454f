#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/band_regions.h"
#include "mapcore/map_drawing.h"

namespace mapcore {

// The contours one map shows, with the world rectangle and value range they
// are drawn in, and the band regions cut from them. They come from the
// core's own contouring of a grid (MapSession) or from a host that traced
// them itself. Only Draw calls isolith, on the working object that exists
// at the time. One thread at a time.
class MapContours {
public:
    explicit MapContours(const MapFrame& frame) : frame_(frame) {}

    const MapFrame& frame() const { return frame_; }

    // Replaces the contours; the regions of earlier ones go.
    void Set(ContourResult result);
    void Clear();
    // Throws MapError before the first contours.
    const ContourResult& result() const;

    void Draw(const MapStyle& style, PictureKind kind, const std::string& file) const;

    // Band regions of the contours; stop as for MakeBandRegions.
    const std::vector<BandRegion>& MakeRegions(const std::function<bool()>& stop);
    const std::vector<BandRegion>& regions() const { return regions_; }

private:
    MapFrame frame_;
    std::optional<ContourResult> result_;
    std::vector<BandRegion> regions_;
};

}  // namespace mapcore
