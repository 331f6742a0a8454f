#pragma once

#include <ostream>

#include "tools/contourmap/contour_result.h"

namespace contourmap {

// Writes one FeatureCollection: every isoline piece as a LineString with its
// "level", then every contour polygon as a Polygon with its "band", "level"
// and "order" (its place in the painting order; later polygons lie on top of
// earlier ones, they are not holes; band -1 marks an area without data).
// Coordinates are written with 17
// significant digits so they read back exactly. Pieces too short for their
// geometry type (a line of fewer than 2 points, a ring of fewer than 4) are
// left out; the order numbers of the others stay as they were.
void WriteGeoJson(std::ostream& out, const ContourResult& result);

}  // namespace contourmap
