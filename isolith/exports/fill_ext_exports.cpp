/*
 * Has the canvas fill a polygon of several rings; rings the canvas refuses and a missing canvas
 * both give -1.
 */
#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithCanvasDrawPolygonRings(int rings, const int* counts, const double* xs,
                                                           const double* ys) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.FillPolygonRings(rings, counts, xs, ys) ? 0 : -1; });
}
