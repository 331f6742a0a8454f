/*
 * Sets further label options on the working object's canvas and draws many contour lines in one
 * call. The canvas judges the arguments and answers true or false, which becomes 0 or -1, so a
 * refused value cannot be told from a missing canvas by the result.
 */
#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithLabelSetDecimals(int decimals) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelDecimals(decimals) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLabelResetDecimals(void) {
    return WithCanvas(-1, [&](GCanvas& c) {
        // The reset reports no outcome, so 0 only needs a canvas to exist.
        c.ResetLabelDecimals();
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL IsolithLabelSetKeepClear(int flag) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelKeepClear(flag) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLabelSetHalo(int width, IsolithColor color) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelHalo(width, color) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLabelSetGeneralForm(int flag) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelGeneralForm(flag) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithCanvasDrawContours(int lines, const int* counts, const double* xs, const double* ys,
                                                       const double* values) {
    // One call takes the library's lock once for the whole set of lines, so no other thread's
    // export can change the canvas between two of them.
    return WithCanvas(-1, [&](GCanvas& c) { return c.DrawContours(lines, counts, xs, ys, values) ? 0 : -1; });
}
