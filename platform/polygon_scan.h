// Scan conversion of polygons into spans by an active-edge scan.
//
// Pixel (x, y) is inside when its centre (x + 0.5, y + 0.5) is inside by
// the fill mode. A centre exactly on an edge belongs to the polygon on the
// edge's right, so two polygons sharing an edge paint it once.
#pragma once

#include <cstddef>

#include "platform/gdi.h"
#include "platform/span_sink.h"

namespace gdi {
namespace detail {

// Emits the spans of rows [rowTop, rowBottom) in increasing row order,
// sorted and disjoint within a row.
void scanPolygon(const POINT* points, std::size_t count, int fillMode, int rowTop, int rowBottom,
                 SpanSink& sink);

}  // namespace detail
}  // namespace gdi
