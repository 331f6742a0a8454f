#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/band_regions.h"
#include "mapcore/map_drawing.h"

namespace mapcore {

// How band regions are made from contours: MakeBandRegions, or a stand-in
// that also watches how often it is asked.
using RegionMaker = std::function<std::vector<BandRegion>(const ContourResult& result, double minimum, double maximum,
                                                          const std::function<bool()>& stop)>;

// The contours one map shows, with the world rectangle and value range they
// are drawn in, and the band regions cut from them. They come from the
// core's own contouring of a grid (MapSession) or from a host that traced
// them itself. The regions are the slowest part of a map with holes, and a
// picture and a vector output of the same contours need the same ones, so
// complete regions are made once per contouring and kept; regions cut short
// by a stop are kept too (a host may read them) but never reused. Only Draw
// calls isolith, on the working object that exists at the time. One thread
// at a time for every call: Draw, too, may keep regions.
class MapContours {
public:
    explicit MapContours(const MapFrame& frame, RegionMaker make = MakeBandRegions)
        : frame_(frame), make_(std::move(make)) {}

    const MapFrame& frame() const { return frame_; }

    // Replaces the contours; the regions of earlier ones go.
    void Set(ContourResult result);
    void Clear();
    // Throws MapError before the first contours.
    const ContourResult& result() const;

    // Paints the regions kept, or makes them complete first.
    void Draw(const MapStyle& style, PictureKind kind, const std::string& file);

    // Band regions made anew and kept; stop as for MakeBandRegions.
    const std::vector<BandRegion>& MakeRegions(const std::function<bool()>& stop);
    // The complete regions kept, else MakeRegions(stop): incomplete when
    // stop answered true.
    const std::vector<BandRegion>& Regions(const std::function<bool()>& stop = {});
    const std::vector<BandRegion>& regions() const { return regions_; }

private:
    MapFrame frame_;
    RegionMaker make_;
    std::optional<ContourResult> result_;
    std::vector<BandRegion> regions_;
    bool regionsComplete_ = false;
};

}  // namespace mapcore
