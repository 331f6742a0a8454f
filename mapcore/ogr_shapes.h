#pragma once

#include <ogr_geometry.h>

#include <memory>
#include <vector>

#include "mapcore/contour_result.h"
#include "mapcore/level_regions.h"

namespace mapcore {

// Our rings and polygons as OGR geometries and back, vertex for vertex.
// Pure functions; any thread may call them.
std::unique_ptr<OGRMultiPolygon> ToOgrMultiPolygon(const std::vector<RegionPolygon>& polygons);
VertexList FromOgrRing(const OGRLinearRing& ring);
// An isoline piece without the vertices that repeat the one before; null
// when fewer than two remain (see CleanLine).
std::unique_ptr<OGRLineString> ToOgrLineString(VertexList line);

// Geometries as hosts take them across a C interface: little-endian ISO WKB.
// A region is one MultiPolygon; a line is ToOgrLineString's, empty when
// that is null.
std::vector<unsigned char> RegionWkb(const std::vector<RegionPolygon>& polygons);
std::vector<unsigned char> LineWkb(VertexList line);

}  // namespace mapcore
