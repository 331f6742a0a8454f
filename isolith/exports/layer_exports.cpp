#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

// The layer is the host's only while it is active; one exists at a time, so
// a fixed non-zero token names it.
ISOLITH_API int ISOLITH_CALL ContourCreateTransparentLayer(void) {
    return WithCanvas(-1, [](GCanvas& c) { return c.CreateTransparentLayer() ? 1 : 0; });
}

ISOLITH_API int ISOLITH_CALL ContourDrawTransparentLayer(int alpha) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.DrawTransparentLayer(alpha); });
}
