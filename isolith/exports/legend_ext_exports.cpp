/*
 * Sets options of the working object's colour scale. It must exist first: without one each call
 * gives -1, as it does for a value the colour scale refuses.
 */
#include "isolith/colorscale/color_scale.h"
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithLegendSetLevelLabels(int flag) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetLevelLabels(flag) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLegendSetEqualBoxes(int flag) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetEqualBoxes(flag) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLegendSetTitle(const char* title) {
    return WithColorScale(-1, [&](GColorScale& s) { return s.SetTitle(title) ? 0 : -1; });
}
