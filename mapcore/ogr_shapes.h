#pragma once

#include <ogr_geometry.h>

#include <memory>
#include <vector>

#include "tools/contourmap/level_regions.h"

namespace contourmap {

// Our rings and polygons as OGR geometries and back, vertex for vertex.
// Pure functions; any thread may call them.
std::unique_ptr<OGRMultiPolygon> ToOgrMultiPolygon(const std::vector<RegionPolygon>& polygons);
VertexList FromOgrRing(const OGRLinearRing& ring);

}  // namespace contourmap
