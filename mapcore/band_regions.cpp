#include "mapcore/band_regions.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "mapcore/map_error.h"
#include "mapcore/ogr_shapes.h"
#include "mapcore/vertex_cleaning.h"

namespace mapcore {
namespace {

using Region = std::vector<RegionPolygon>;

// The polygons of a difference; lines and points that it may leave where two
// regions touch have no area and are dropped.
void CollectPolygons(const OGRGeometry& geometry, Region& out) {
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon) {
        const auto& polygon = *geometry.toPolygon();
        if (polygon.IsEmpty()) return;
        RegionPolygon piece{FromOgrRing(*polygon.getExteriorRing()), {}};
        Orient(piece.shell, true);
        for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
            piece.holes.push_back(FromOgrRing(*polygon.getInteriorRing(i)));
            Orient(piece.holes.back(), false);
        }
        out.push_back(std::move(piece));
    } else if (type == wkbMultiPolygon || type == wkbGeometryCollection) {
        for (const OGRGeometry* part : *geometry.toGeometryCollection()) CollectPolygons(*part, out);
    }
}

struct PointKey {
    double x, y;
    bool operator==(const PointKey& o) const { return x == o.x && y == o.y; }
};
struct PointHash {
    std::size_t operator()(const PointKey& p) const {
        return std::hash<double>()(p.x) * 0x9E3779B97F4A7C15ULL ^ std::hash<double>()(p.y);
    }
};

// Rings of two levels meet only where both run along the data's edge, and
// there they share the edge's nodes as vertices. Marks the rings of each
// level that share a vertex with a ring of the other.
void MarkTouching(const std::vector<VertexList>& lower, const std::vector<VertexList>& upper,
                  std::vector<bool>& lowerTouches, std::vector<bool>& upperTouches) {
    std::unordered_map<PointKey, std::size_t, PointHash> owner;
    for (std::size_t r = 0; r < lower.size(); ++r)
        for (std::size_t i = 0; i < lower[r].size(); ++i) owner.emplace(PointKey{lower[r].x[i], lower[r].y[i]}, r);
    lowerTouches.assign(lower.size(), false);
    upperTouches.assign(upper.size(), false);
    for (std::size_t r = 0; r < upper.size(); ++r)
        for (std::size_t i = 0; i < upper[r].size(); ++i)
            if (auto it = owner.find(PointKey{upper[r].x[i], upper[r].y[i]}); it != owner.end()) {
                upperTouches[r] = true;
                lowerTouches[it->second] = true;
            }
}

// The area inside an odd number of the rings where rings of the two levels
// share stretches of the data's edge, which the nesting of rings cannot
// decide; the geometry library's overlay can.
Region SymmetricDifference(std::vector<VertexList> lower, std::vector<VertexList> upper) {
    const std::unique_ptr<OGRMultiPolygon> a = ToOgrMultiPolygon(LevelRegion(std::move(lower)));
    const std::unique_ptr<OGRMultiPolygon> b = ToOgrMultiPolygon(LevelRegion(std::move(upper)));
    std::unique_ptr<OGRGeometry> result(a->SymDifference(b.get()));
    if (!result) {
        // Rings that touch themselves where the data's edge is ragged can
        // stop the overlay; their valid form covers the same area.
        std::unique_ptr<OGRGeometry> validA(a->MakeValid()), validB(b->MakeValid());
        if (validA && validB) result.reset(validA->SymDifference(validB.get()));
    }
    if (!result) throw MapError("the band polygons could not be formed (geometry library failure)");
    Region out;
    CollectPolygons(*result, out);
    return out;
}

// Whether a polygon is invalid. Its rings never cross and meet only at
// shared vertices (nodes of the grid where the data's edge has single nodes
// without data at a corner), so it is invalid exactly when a ring passes
// through one point twice or the meeting points close a loop of rings (shell
// to hole to hole and back), which cuts the interior apart; the geometry
// library's own test would take far longer on a polygon of many holes.
bool MeetsItselfBadly(const RegionPolygon& polygon) {
    std::vector<std::size_t> parent(polygon.holes.size() + 1);
    for (std::size_t k = 0; k < parent.size(); ++k) parent[k] = k;
    auto root = [&](std::size_t k) {
        while (parent[k] != k) k = parent[k] = parent[parent[k]];
        return k;
    };
    std::unordered_map<PointKey, std::size_t, PointHash> owner;
    for (std::size_t k = 0; k < parent.size(); ++k) {
        const VertexList& ring = k == 0 ? polygon.shell : polygon.holes[k - 1];
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const auto [it, first] = owner.emplace(PointKey{ring.x[i], ring.y[i]}, k);
            if (first) continue;
            if (it->second == k) return true;
            const std::size_t a = root(it->second), b = root(k);
            if (a == b) return true;
            parent[a] = b;
        }
    }
    return false;
}

// Splits the polygons that are invalid where they meet themselves into
// valid ones covering the same area.
Region Repaired(Region region) {
    Region out;
    for (RegionPolygon& polygon : region) {
        if (!MeetsItselfBadly(polygon)) {
            out.push_back(std::move(polygon));
            continue;
        }
        std::unique_ptr<OGRGeometry> valid(ToOgrMultiPolygon({polygon})->MakeValid());
        if (!valid) throw MapError("the band polygons could not be formed (geometry library failure)");
        CollectPolygons(*valid, out);
    }
    return out;
}

// The band between two levels: the points inside an odd number of the rings
// of both levels together, since the upper level's region lies within the
// lower's. Rings that share no vertex with the other level are nested
// directly; those that do are first combined by the overlay, whose rings
// then nest with the rest.
Region Band(const std::vector<VertexList>& lower, const std::vector<VertexList>& upper) {
    std::vector<bool> lowerTouches, upperTouches;
    MarkTouching(lower, upper, lowerTouches, upperTouches);
    std::vector<VertexList> free, touchingLower, touchingUpper;
    for (std::size_t r = 0; r < lower.size(); ++r) (lowerTouches[r] ? touchingLower : free).push_back(lower[r]);
    for (std::size_t r = 0; r < upper.size(); ++r) (upperTouches[r] ? touchingUpper : free).push_back(upper[r]);
    if (!touchingLower.empty() || !touchingUpper.empty()) {
        for (RegionPolygon& p : SymmetricDifference(std::move(touchingLower), std::move(touchingUpper))) {
            free.push_back(std::move(p.shell));
            for (VertexList& hole : p.holes) free.push_back(std::move(hole));
        }
    }
    return Repaired(LevelRegion(std::move(free)));
}

}  // namespace

std::vector<BandRegion> MakeBandRegions(const ContourResult& result, double minimum, double maximum,
                                        const std::function<bool()>& stop) {
    std::vector<BandRegion> bands;
    const std::vector<double>& levels = result.levels;
    if (levels.empty()) return bands;
    std::map<double, std::vector<VertexList>> rings;
    for (const BandPolygon& polygon : result.polygons) {
        VertexList ring = polygon.points;
        if (CleanRing(ring)) rings[polygon.level].push_back(std::move(ring));
    }
    auto ringsAt = [&](double level) {
        auto it = rings.find(level);
        return it == rings.end() ? std::vector<VertexList>{} : std::move(it->second);
    };
    // With levels ascending, only the rings of two levels are held at a time.
    const bool floor = minimum < levels.front();
    std::vector<VertexList> lower = floor ? ringsAt(minimum) : std::vector<VertexList>{};
    for (std::size_t k = 0; k <= levels.size(); ++k) {
        if (stop && stop()) break;
        std::vector<VertexList> upper = k < levels.size() ? ringsAt(levels[k]) : std::vector<VertexList>{};
        if (k > 0 || floor) {
            BandRegion band;
            band.band = static_cast<int>(k);
            band.lower = k == 0 ? minimum : levels[k - 1];
            band.upper = k < levels.size() ? levels[k] : maximum;
            band.polygons = Band(lower, upper);
            if (!band.polygons.empty()) bands.push_back(std::move(band));
        }
        lower = std::move(upper);
    }
    return bands;
}

}  // namespace mapcore
