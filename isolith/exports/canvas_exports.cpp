/*
 * Creates and configures the canvas of the working object and converts between its pixels and
 * coordinates. A canvas comes into being through ContourCanvasCreate or ContourCanvasSetHDC; the
 * other functions only use the one that is there. Size, limits, margins and rate are passed on to
 * the canvas unchecked.
 */
#include <memory>

#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourCanvasCreate(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        // The old canvas goes before the new one is built, so the two never exist together; if
        // building fails, the object is left without a canvas. Settings made on the old one are
        // lost and must be set again.
        o.canvas.reset();
        o.canvas = std::make_unique<GCanvas>();
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetHDC(void* hdc) {
    return WithObject(-1, [&](GContourPolygon& o) {
        // An existing canvas is kept with its settings and only gets the new device context,
        // unlike in ContourCanvasCreate.
        if (!o.canvas) o.canvas = std::make_unique<GCanvas>();
        o.canvas->SetHDC(static_cast<gdi::HDC>(hdc));
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetSize(int width, int height) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetSize(width, height);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetLimits(double xMin, double yMin, double xMax, double yMax) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetLimits(xMin, yMin, xMax, yMax);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasAddMargins(int left, int top, int right, int bottom) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.AddMargins(left, top, right, bottom);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasSetXYRate(int flag) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.SetXYRate(flag);
        return 0;
    });
}

// Without a canvas the mapping exports answer 0, not the failure value.
ISOLITH_API int ISOLITH_CALL ContourCanvasPixelX(double x) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.canvas ? o.canvas->PixelX(x) : 0; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasPixelY(double y) {
    return WithObject(-1, [&](GContourPolygon& o) { return o.canvas ? o.canvas->PixelY(y) : 0; });
}

ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateX(int pixelColumn) {
    // Both fallback values are written as doubles so that the lambda and the failure value have
    // the type this export returns.
    return WithObject(-1.0, [&](GContourPolygon& o) { return o.canvas ? o.canvas->CoordinateX(pixelColumn) : 0.0; });
}

ISOLITH_API double ISOLITH_CALL ContourCanvasCoordinateY(int pixelRow) {
    return WithObject(-1.0, [&](GContourPolygon& o) { return o.canvas ? o.canvas->CoordinateY(pixelRow) : 0.0; });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasMemoryDraw(void) {
    return WithCanvas(-1, [](GCanvas& c) {
        c.MemoryDraw();
        return 0;
    });
}
