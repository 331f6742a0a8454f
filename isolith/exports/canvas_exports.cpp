#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourCanvasCreate(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetHDC(void*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetSize(int, int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLimits(double, double, double, double) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasAddMargins(int, int, int, int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetXYRate(int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasPixelX(double) {
    return WithObject(-1, [](GContourPolygon&) { return 0; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasPixelY(double) {
    return WithObject(-1, [](GContourPolygon&) { return 0; });
}

ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateX(int) {
    return WithObject(-1.0, [](GContourPolygon&) { return 0.0; });
}

ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateY(int) {
    return WithObject(-1.0, [](GContourPolygon&) { return 0.0; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasMemoryDraw(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
