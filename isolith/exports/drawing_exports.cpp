#include "isolith/exports/export_frame.h"

using namespace isolith;

// Not built yet: each export answers as it does while its sub-object is missing.

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineColor(IsolithColor) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineWidth(int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetTextColor(IsolithColor) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontFaceName(const char*) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontHeight(int) {
    return WithObject(-1, [](GContourPolygon&) { return -1; });
}
