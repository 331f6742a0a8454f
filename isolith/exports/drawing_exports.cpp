/*
 * Sets the line, text and font attributes of the working object's canvas. The canvas setters'
 * outcome is not passed on: 0 says that a canvas was there and the setter returned, not that the
 * value was usable. Without a canvas the result is -1 and nothing is remembered for a later one.
 */
#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineColor(IsolithColor color) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLineColor(color);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLineWidth(int pixels) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLineWidth(pixels);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetTextColor(IsolithColor color) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetTextColor(color);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontFaceName(const char* faceName) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetFontFaceName(faceName);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetFontHeight(int height) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetFontHeight(height);
        return 0;
    });
}
