#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourSetGrid(int, int, const double*, const double*, const double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourSetGridEx(int, int, const double*, const double*, const double*, const int*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourGridGetMinMax(double*, double*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
