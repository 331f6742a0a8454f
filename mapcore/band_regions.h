#pragma once

#include <functional>
#include <vector>

#include "mapcore/contour_result.h"
#include "mapcore/level_regions.h"

namespace mapcore {

// The area of one band: every point of the data whose value lies from lower
// up to upper. Band 0 starts at the data's minimum and the last band ends at
// its maximum. The polygons of one band do not overlap, and those of
// different bands only share edges, so each point of the data's area lies in
// exactly one band.
struct BandRegion {
    int band = 0;
    double lower = 0.0, upper = 0.0;
    std::vector<RegionPolygon> polygons;
};

// Turns the engine's overlapping polygons, which are ordered for painting,
// into band regions: a band is the region at or above its lower level less
// the region at or above its upper one, the points inside an odd number of
// the two levels' closed polygons. Bands without area are left out. Throws
// RunError when the geometry library fails on a band. stop, when given, is
// asked before each band; once it answers true the bands so far are
// returned. Pure function; safe to call from any thread.
std::vector<BandRegion> MakeBandRegions(const ContourResult& result, double minimum, double maximum,
                                        const std::function<bool()>& stop = {});

}  // namespace mapcore
