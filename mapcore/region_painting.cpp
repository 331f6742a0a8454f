#include "mapcore/region_painting.h"

#include <climits>

#include "isolith.h"
#include "isolith_ext.h"
#include "mapcore/library_call.h"
#include "mapcore/map_error.h"

namespace mapcore {
namespace {

// The rings of one band in isolith's layout: shells and holes alike, since
// the even-odd fill tells them apart by nesting (an island in a hole of the
// same band lies inside three of its rings).
struct BandRings {
    std::vector<int> counts;
    std::vector<double> xs, ys;

    void Add(const VertexList& ring) {
        if (ring.size() > static_cast<std::size_t>(INT_MAX) - xs.size())
            throw MapError("isolith: a band has too many vertices to paint");
        counts.push_back(static_cast<int>(ring.size()));
        xs.insert(xs.end(), ring.x.begin(), ring.x.end());
        ys.insert(ys.end(), ring.y.begin(), ring.y.end());
    }
};

}  // namespace

void PaintBandRegions(const std::vector<BandRegion>& regions) {
    BandRings rings;
    for (const BandRegion& band : regions) {
        rings.counts.clear();
        rings.xs.clear();
        rings.ys.clear();
        for (const RegionPolygon& polygon : band.polygons) {
            rings.Add(polygon.shell);
            for (const VertexList& hole : polygon.holes) rings.Add(hole);
        }
        RequireIsolith(ContourCanvasSetPolygonColorIndex(band.band), "ContourCanvasSetPolygonColorIndex");
        RequireIsolith(IsolithCanvasDrawPolygonRings(static_cast<int>(rings.counts.size()), rings.counts.data(),
                                                     rings.xs.data(), rings.ys.data()),
                       "IsolithCanvasDrawPolygonRings");
    }
}

}  // namespace mapcore
