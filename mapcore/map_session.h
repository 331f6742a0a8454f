#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/band_regions.h"
#include "mapcore/contouring.h"
#include "mapcore/map_drawing.h"

namespace mapcore {

// One map from one grid: isolith's working object holding the grid, the
// last contouring and its band regions. isolith has one working object per
// process, so one session exists at a time, and all its calls come from the
// thread that made it.
class MapSession {
public:
    // Hands the grid to isolith, which copies it; throws MapError when
    // isolith refuses it.
    explicit MapSession(const GridView& grid);

    const ValueRange& range() const { return range_; }

    // levels: 1 to kMaxLevels finite values, strictly ascending. Earlier
    // contours and regions are dropped.
    void Contour(const std::vector<double>& levels);
    // Throws MapError before the first contouring.
    const ContourResult& result() const;

    void Draw(const MapStyle& style, PictureKind kind, const std::string& file) const;

    // Band regions of the last contouring; stop as for MakeBandRegions.
    const std::vector<BandRegion>& MakeRegions(const std::function<bool()>& stop);
    const std::vector<BandRegion>& regions() const { return regions_; }

private:
    ContourSession session_;  // first: the grid needs the working object
    MapFrame frame_;
    ValueRange range_;
    std::optional<ContourResult> result_;
    std::vector<BandRegion> regions_;
};

}  // namespace mapcore
