#pragma once

#include <vector>

#include "mapcore/contour_result.h"

namespace mapcore {

// A polygon with holes: a counter-clockwise shell and clockwise holes, each
// ring closed (first vertex repeated at the end).
struct RegionPolygon {
    VertexList shell;
    std::vector<VertexList> holes;
};

// The region at or above one level, from that level's closed contour
// polygons (hills and depressions alike, in any order). The polygons of one
// level never cross, so a point lies in the region when an odd number of them
// enclose it: each ring at even depth becomes a shell, each ring at odd depth
// a hole of the ring that directly encloses it. Rings are cleaned first and
// dropped when nothing of them is left (see CleanRing).
// A pure function; any thread may call it.
std::vector<RegionPolygon> LevelRegion(std::vector<VertexList> rings);

}  // namespace mapcore
