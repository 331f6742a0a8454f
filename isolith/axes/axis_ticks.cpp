#include "isolith/axes/axis.h"

#include "isolith/canvas/canvas.h"

namespace isolith {

TickPlan GAxe::ComputeTicks(GCanvas& canvas) {
    // The end labels are measured in the places of the first decimal pass.
    const TickPlan plan = PlanTicks(Settings(), Start(), VisibleLength(), PixelLength(canvas), [&](int places) {
        decimalPlaces = places;
        return LabelAlongSize(canvas);
    });
    decimalPlaces = plan.places;
    return plan;
}

void GAxe::MarginNeed(GCanvas* canvas, WorldRect& needs) {
    if (!canvas || visible == 0) return;
    ClipToSurface(*canvas);
    ComputeTicks(*canvas);
    // The axis line, the tick, the numbers and two pixels of air.
    double need = 1.0 + tickLength + MeasureLabelDepth(*canvas) + 2.0;
    if (title) need += TitleHeight(*canvas);
    switch (side) {
        case kSideLeft:
            needs.xMin += need;
            break;
        case kSideRight:
            needs.xMax += need;
            break;
        case kSideTop:
            needs.yMin += need;
            break;
        case kSideBottom:
            needs.yMax += need;
            break;
        default:
            break;
    }
}

}  // namespace isolith
