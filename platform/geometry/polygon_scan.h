// Scan conversion of polygons into spans by an active-edge scan.
//
// Pixel (x, y) is inside when the point (x, y), its top left corner, is
// inside by the fill mode. A point exactly on an edge belongs to the
// polygon on the edge's right, and a point on a horizontal edge to the
// polygon below it: left and top edges are in, right and bottom edges out,
// so two polygons sharing an edge paint it once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi.h"
#include "platform/geometry/span_sink.h"

namespace gdi {
namespace detail {

// A vertex that may lie beyond the int range, as the corners of a wide
// line far away do.
struct WidePoint {
    std::int64_t x;
    std::int64_t y;
};

// Emits the spans of rows [rowTop, rowBottom) in increasing row order,
// sorted and disjoint within a row. Vertices of the wide form must lie
// within 2^40 of the origin.
void scanPolygon(const POINT* points, std::size_t count, int fillMode, int rowTop, int rowBottom, SpanSink& sink);
void scanPolygon(const WidePoint* points, std::size_t count, int fillMode, int rowTop, int rowBottom, SpanSink& sink);
// Several closed rings filled as one shape: ring r has counts[r] vertices,
// taken in turn from points, and every count is at least 0. A point is
// inside by the fill mode over the edges of all rings together.
void scanPolygonSet(const POINT* points, const int* counts, std::size_t rings, int fillMode, int rowTop, int rowBottom,
                    SpanSink& sink);

}  // namespace detail
}  // namespace gdi
