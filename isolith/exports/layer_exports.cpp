#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourCreateTransparentLayer(void) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourDrawTransparentLayer(int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
