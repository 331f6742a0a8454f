#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourFillContoursDraw(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasDrawPolygonContour(int, const double*, const double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
