/*
 * Owns the axes of the plot and turns their needs into canvas margins. Calculate first places
 * every axis, then collects their needs in one rectangle and applies the sums. DrawAxes belongs
 * after it, since the margins change the mapping and the label depths are measured on the way.
 */
#include "isolith/axes/axis_set.h"

#include <cstdint>
#include <memory>
#include <new>

#include "isolith/axes/pixel_offset.h"
#include "isolith/axes/side.h"
#include "isolith/canvas/canvas.h"

namespace isolith {

GAxis::~GAxis() {
    for (int i = Count() - 1; i >= 0; --i) delete AxisAt(i);
    RemoveAll();
}

int GAxis::AddAxis(const char* sideName) {
    const int code = ParseSide(sideName);
    if (code < 0) return -1;
    RemoveAxes(code);
    // The old axis is already gone here, so a failed allocation returns -1 and leaves the side
    // empty. Until the list holds the new axis, the smart pointer would delete it if growing the
    // list threw.
    std::unique_ptr<GAxe> axis(new (std::nothrow) GAxe(code));
    if (!axis) return -1;
    SetAtGrow(Count(), axis.get());
    static_cast<void>(axis.release());  // the set owns it from here
    return code;
}

GAxe* GAxis::FindAxis(int sideCode) const {
    for (int i = 0; i < Count(); ++i) {
        GAxe* axis = AxisAt(i);
        if (axis && axis->side == sideCode) return axis;
    }
    return nullptr;
}

void GAxis::RemoveAxes(int sideCode) {
    // Going backwards, a removal shifts only entries already visited, so none is skipped.
    for (int i = Count() - 1; i >= 0; --i) {
        GAxe* axis = AxisAt(i);
        if (!axis || axis->side != sideCode) continue;
        delete axis;
        RemoveAt(i);
    }
}

void GAxis::Calculate(GCanvas& canvas) {
    const WorldCorners limits = canvas.GetLimits();
    WorldRect plot;
    plot.SetFromCorners(limits.x1, limits.y1, limits.x2, limits.y2);
    ForEachAxis([&](GAxe& axis) { axis.SetGeometry(plot); });
    ApplyMargins(canvas, plot);
}

void GAxis::ApplyMargins(GCanvas& canvas, const WorldRect& plot) {
    WorldRect needs;  // left, top, right, bottom in xMin, yMin, xMax, yMax
    needs.Set(0.0, 0.0, 0.0, 0.0);
    ForEachAxis([&](GAxe& axis) { axis.MarginNeed(&canvas, needs); });
    const int left = SaturatingTrunc(needs.xMin);
    const int right = SaturatingTrunc(needs.xMax);
    canvas.AddMargins(left, SaturatingTrunc(needs.yMin), right, SaturatingTrunc(needs.yMax));
    // The outer edges of the left and right axis areas under the new mapping.
    const int outerLeft = PixelOffset(canvas.PixelX(plot.xMin), -std::int64_t{left});
    const int outerRight = PixelOffset(canvas.PixelX(plot.xMax), right);
    // Plot edges at pixels 60 and 560 with margins 40 and 30 give outer pixels 20 and 590, which
    // are turned back into world x here.
    canvas.SetNormalisedLimitsX(canvas.CoordinateX(outerLeft), canvas.CoordinateX(outerRight));
}

void GAxis::DrawAxes(GCanvas& canvas) {
    ForEachAxis([&](GAxe& axis) { axis.Draw(canvas); });
}

}  // namespace isolith
