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

// Geometries as hosts take them across a C interface: little-endian ISO WKB.
// A region is one MultiPolygon; a line leaves out vertices that repeat the
// one before and is empty when fewer than two remain (see CleanLine).
std::vector<unsigned char> RegionWkb(const std::vector<RegionPolygon>& polygons);
std::vector<unsigned char> LineWkb(VertexList line);

}  // namespace mapcore
