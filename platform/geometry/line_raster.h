// Lines into spans. Cosmetic lines are one pixel wide, stepped along the
// major axis with the minor coordinate rounded to the nearest pixel (a
// halfway point to the pixel above or left), and leave out their end point.
// Geometric lines are a body, the segment widened to a parallelogram with
// whole-pixel corners and filled as a polygon, and a round disc at each end
// (which also makes the joins of connected segments round).
#pragma once

#include "platform/gdi.h"
#include "platform/geometry/span_sink.h"

namespace gdi {
namespace detail {

// Only pixels inside box are emitted; the endpoints may lie anywhere in the
// 32-bit range.
void cosmeticLine(POINT from, POINT to, const RECT& box, SpanSink& sink);
void geometricLine(POINT from, POINT to, int width, const RECT& box, SpanSink& sink);

}  // namespace detail
}  // namespace gdi
