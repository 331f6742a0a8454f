/*
 * Creates, configures and draws the colour scale of the working object, and sets the colour index
 * used for polygons. ContourColorScaleCreate has to succeed before a setter can reach a scale. The
 * setters hand their arguments on unchanged and return the scale's own answer, so a value it
 * refuses is reported to the caller, whereas the axis setters answer 0 once their axis is found.
 */
#include <new>

#include "isolith/colorscale/color_scale.h"
#include "isolith/colorscale/legend_pass.h"
#include "isolith/session/polygon_color.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourColorScaleCreate(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        // A second create is refused and leaves the existing scale with its colours and limits,
        // where creating a canvas again replaces it.
        if (o.colorScale) return -1;
        o.colorScale.reset(new (std::nothrow) GColorScale());
        // The nothrow new gives null when memory runs out, so that case ends in -1 here without an
        // exception.
        return o.colorScale ? 0 : -1;
    });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleDraw(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        // The legend needs both parts, and they are created independently, so either may be
        // missing.
        if (!o.colorScale || !o.canvas) return -1;
        DrawLegend(*o.colorScale, *o.canvas);
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColor(int index, IsolithColor color) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetColor(index, color); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColorCount(int count) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetColorCount(count); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetColorValue(int index, double value) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetColorValue(index, value); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetDecimalPlace(int places) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetDecimalPlace(places); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetFontFaceName(const char* name) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetFontFaceName(name); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetFontHeight(int height) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetFontHeight(height); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetLabelSuffix(const char* suffix) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetLabelSuffix(suffix); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetLimits(double lower, double upper) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetLimits(lower, upper); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetMinMaxColors(IsolithColor minimum, IsolithColor maximum) {
    // Both end colours go in one call, so the scale gets them together.
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetMinMaxColors(minimum, maximum); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleSetShowItemBoundaries(int flag) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetShowItemBoundaries(flag); });
}

ISOLITH_API int ISOLITH_CALL ContourColorScaleVisible(int flag) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetVisible(flag); });
}

// Drawing the legend and colouring polygons wait for the canvas.
ISOLITH_API int ISOLITH_CALL ContourCanvasSetPolygonColorIndex(int index) {
    // Takes the whole working object, not the colour scale, so this call is not turned away here
    // when no scale or canvas exists; SetPolygonColorIndex decides the answer.
    return WithObject(-1, [&](GContourPolygon& o) { return SetPolygonColorIndex(o, index); });
}
