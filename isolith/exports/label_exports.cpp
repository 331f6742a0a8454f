/*
 * Draws one contour line on the working object's canvas and sets how its labels look. Distances,
 * value, suffix and transparency are kept by separate calls on the same canvas, so they are set
 * before the line they are meant for.
 */
#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourCanvasDrawContour(int n, const double* xs, const double* ys) {
    return WithCanvas(-1, [&](GCanvas& c) {
        // Null arrays are refused only when there are points to read; n of 0 or less reaches the
        // canvas even with null arrays.
        if (n > 0 && (!xs || !ys)) return -1;
        c.DrawContour(n, xs, ys);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelDistances(int first, int spacing) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLabelDistances(first, spacing);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelValue(double value) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLabelValue(value);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLabelSuffix(const char* suffix) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLabelSuffix(suffix);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourLabelSetTransparent(int flag) {
    // Returns the canvas's own result, unlike the setters above with their fixed 0.
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelTransparent(flag); });
}
