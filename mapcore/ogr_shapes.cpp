#include "tools/contourmap/ogr_shapes.h"

namespace contourmap {
namespace {

OGRLinearRing* ToOgrRing(const VertexList& ring) {
    auto* out = new OGRLinearRing();
    out->setPoints(static_cast<int>(ring.size()), ring.x.data(), ring.y.data());
    return out;
}

}  // namespace

std::unique_ptr<OGRMultiPolygon> ToOgrMultiPolygon(const std::vector<RegionPolygon>& polygons) {
    auto out = std::make_unique<OGRMultiPolygon>();
    for (const RegionPolygon& polygon : polygons) {
        auto* part = new OGRPolygon();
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
    ring.getPoints(out.x.data(), sizeof(double), out.y.data(), sizeof(double));
    return out;
}

}  // namespace contourmap
