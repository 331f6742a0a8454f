/*
 * Runs the contour calculation on the working object and reads its results back, one contour or
 * polyline per call. The getters read what the last calculation left, so ContourCalculateContours
 * comes first, and indices taken before a new calculation no longer apply after it. Every call
 * goes through WithObject, which takes the lock and gives -1 without a working object or when the
 * body throws.
 */
#include "isolith/exports/export_frame.h"

using namespace isolith;

// On success the result is the number of contour polygons, so 0 is a finished calculation without
// polygons and only a negative value means failure.
ISOLITH_API int ISOLITH_CALL ContourCalculateContours(int count, const double* levels) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.CalculateContours(count, levels); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContoursCount(void) {
    return WithObject(-1, [](GContourPolygon& o) { return o.ContoursCount(); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylinesCount(void) {
    return WithObject(-1, [](GContourPolygon& o) { return o.PolylinesCount(); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineParameter(int index, int* count, double* level) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.GetContourParameter(index, count, level); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineParameter(int index, int* count, double* level) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.GetPolylineParameter(index, count, level); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetContourVertices(int index, int* count, double* x, double* y) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.GetContourVertices(index, count, x, y); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetPolylineVertices(int index, int* count, double* x, double* y) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.GetPolylineVertices(index, count, x, y); });
}

ISOLITH_API int ISOLITH_CALL ContourPolygonsGetLineColorIndex(int index) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.GetContourBand(index); });
}
