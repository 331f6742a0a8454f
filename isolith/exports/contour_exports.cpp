#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourCalculateContours(int, const double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContoursCount(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylinesCount(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineParameter(int, int*, double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineParameter(int, int*, double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContourVertices(int, int*, double*, double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineVertices(int, int*, double*, double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineColorIndex(int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
