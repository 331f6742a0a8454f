#pragma once

#include "mapcore/contour_result.h"

namespace mapcore {

// Vertex lists as GIS programs accept them. The engine's polygons repeat
// vertices and, along the data's edge, may turn straight back on themselves;
// that is mended here, not in the engine, whose output the maps rely on.
// Pure functions; any thread may call them.

// Twice the signed area (positive counter-clockwise) of a ring, closed or not.
double TwiceSignedArea(const VertexList& ring);

// Drops vertices that repeat the one before and spikes (a vertex where the
// ring turns straight back along itself), then closes the ring. Returns false,
// leaving the ring in an unspecified state, when fewer than four points or no
// area remain.
bool CleanRing(VertexList& ring);

// Reverses a ring when it does not turn the way asked: shells counter-clockwise
// and holes clockwise, as GeoJSON and most GIS programs expect.
void Orient(VertexList& ring, bool counterClockwise);

// Drops vertices that repeat the one before; false when fewer than two remain.
bool CleanLine(VertexList& line);

}  // namespace mapcore
