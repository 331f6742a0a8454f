/*
 * Exposes the axis set of the working object as C functions that answer an int status. Each call
 * goes through WithObject, or through one of the two helpers here, which check what the call needs
 * before running a small lambda on it. ContourAxisAdd creates the set on first use, so it has to
 * come before the setters and the drawing calls, which answer -1 without a set. Setters change one
 * axis, found by its side; calculating and drawing work on the whole set together with the canvas.
 */
#include <new>

#include "isolith/axes/axis_set.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

namespace {

// The per-side setters: -1 without working object, axis set or axis on that side.
template <class Body>
int WithAxis(int side, Body&& body) noexcept {
    return WithAxisSet(-1, [&](GAxis& set) {
        GAxe* axis = set.FindAxis(side);
        if (!axis) return -1;
        // What the body returns is dropped: once the axis is found, a setter answers 0 whatever
        // the axis does with the value.
        body(*axis);
        return 0;
    });
}

// Calculation and drawing: -1 also without canvas.
template <class Body>
int WithAxesOnCanvas(Body&& body) noexcept {
    return WithObject(-1, [&](GContourPolygon& o) {
        // Both are checked before either is dereferenced, so the body can take plain references.
        if (!o.axisSet || !o.canvas) return -1;
        body(*o.axisSet, *o.canvas);
        return 0;
    });
}

}  // namespace

ISOLITH_API int ISOLITH_CALL ContourAxisAdd(const char* side) {
    return WithObject(-1, [&](GContourPolygon& o) {
        // The set is made with the first axis and reused by later calls. A failed nothrow new
        // leaves the pointer null, which the next line turns into -1.
        if (!o.axisSet) o.axisSet.reset(new (std::nothrow) GAxis());
        return o.axisSet ? o.axisSet->AddAxis(side) : -1;
    });
}

ISOLITH_API int ISOLITH_CALL ContourAxisCalculate(void) {
    return WithAxesOnCanvas([](GAxis& set, GCanvas& canvas) { set.Calculate(canvas); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisDraw(void) {
    return WithAxesOnCanvas([](GAxis& set, GCanvas& canvas) {
        // Calculated again before drawing, so changes to the ticks or the canvas since the last
        // calculation are taken into account.
        set.Calculate(canvas);
        set.DrawAxes(canvas);
    });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSimpleDraw(void) {
    // Draws without calculating, so the axes appear as the last Calculate left them; call
    // ContourAxisCalculate first after a change.
    return WithAxesOnCanvas([](GAxis& set, GCanvas& canvas) { set.DrawAxes(canvas); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetAutoDecimalPlace(int side, int flag) {
    return WithAxis(side, [&](GAxe& axis) { axis.autoDecimals = flag; });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetAutoTicks(int side, int flag) {
    return WithAxis(side, [&](GAxe& axis) { axis.autoTicks = flag; });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetDecimalPlace(int side, int places) {
    return WithAxis(side, [&](GAxe& axis) { axis.SetDecimalPlaces(places); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetFontFaceName(int side, const char* faceName) {
    return WithAxis(side, [&](GAxe& axis) { SetFaceName(axis.labelFont, faceName); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetFontHeight(int side, int height) {
    // Written straight into the font record, sign included; the title font has its own height and
    // is not touched.
    return WithAxis(side, [&](GAxe& axis) { axis.labelFont.lfHeight = height; });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetLongTick(int side, int flag) {
    return WithAxis(side, [&](GAxe& axis) { axis.longTicks = flag; });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetTicks(int side, double start, double step, int count) {
    return WithAxis(side, [&](GAxe& axis) { axis.SetTicks(start, step, count); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetTitle(int side, const char* title) {
    return WithAxis(side, [&](GAxe& axis) { axis.SetTitle(title); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleColor(int side, IsolithColor color) {
    return WithAxis(side, [&](GAxe& axis) { axis.titleColor = color; });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleFontFaceName(int side, const char* faceName) {
    return WithAxis(side, [&](GAxe& axis) { SetFaceName(axis.titleFont, faceName); });
}

ISOLITH_API int ISOLITH_CALL ContourAxisSetTitleFontHeight(int side, int height) {
    return WithAxis(side, [&](GAxe& axis) { axis.titleFont.lfHeight = height; });
}
