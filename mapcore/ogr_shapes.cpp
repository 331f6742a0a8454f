/*
 * Converts the core's vertex lists and polygons to OGR geometries and back, and serialises them as
 * WKB. The WKB functions build the OGR object first and share one export step. Lines lose their
 * repeated vertices on the way, while rings are copied unchanged.
 */
#include "mapcore/ogr_shapes.h"

#include <utility>

#include "mapcore/map_error.h"
#include "mapcore/vertex_cleaning.h"

namespace mapcore {
namespace {

// Returns an owning raw pointer, which addRingDirectly takes over.
OGRLinearRing* ToOgrRing(const VertexList& ring) {
    auto* out = new OGRLinearRing();
    out->setPoints(static_cast<int>(ring.size()), ring.x.data(), ring.y.data());
    return out;
}

// The buffer gets its full size first, because exportToWkb writes through a bare pointer.
std::vector<unsigned char> Wkb(const OGRGeometry& geometry) {
    std::vector<unsigned char> out(geometry.WkbSize());
    if (geometry.exportToWkb(wkbNDR, out.data(), wkbVariantIso) != OGRERR_NONE)
        throw MapError("a geometry could not be written as WKB");
    return out;
}

}  // namespace

std::unique_ptr<OGRMultiPolygon> ToOgrMultiPolygon(const std::vector<RegionPolygon>& polygons) {
    auto out = std::make_unique<OGRMultiPolygon>();
    for (const RegionPolygon& polygon : polygons) {
        auto* part = new OGRPolygon();
        // The shell goes in first, since OGR takes a polygon's first ring as its exterior. The
        // "Directly" calls pass ownership to the parent, so nothing is deleted here.
        part->addRingDirectly(ToOgrRing(polygon.shell));
        for (const VertexList& hole : polygon.holes) part->addRingDirectly(ToOgrRing(hole));
        out->addGeometryDirectly(part);
    }
    return out;
}

VertexList FromOgrRing(const OGRLinearRing& ring) {
    VertexList out;
    out.x.resize(static_cast<std::size_t>(ring.getNumPoints()));
    out.y.resize(out.x.size());
    // The strides are one double each because x and y are separate arrays, both sized beforehand.
    ring.getPoints(out.x.data(), sizeof(double), out.y.data(), sizeof(double));
    return out;
}

std::vector<unsigned char> RegionWkb(const std::vector<RegionPolygon>& polygons) {
    return Wkb(*ToOgrMultiPolygon(polygons));
}

// Taken by value, as CleanLine edits the list in place.
std::unique_ptr<OGRLineString> ToOgrLineString(VertexList line) {
    if (!CleanLine(line)) return nullptr;
    auto out = std::make_unique<OGRLineString>();
    out->setPoints(static_cast<int>(line.size()), line.x.data(), line.y.data());
    return out;
}

std::vector<unsigned char> LineWkb(VertexList line) {
    const std::unique_ptr<OGRLineString> out = ToOgrLineString(std::move(line));
    return out ? Wkb(*out) : std::vector<unsigned char>();
}

}  // namespace mapcore
