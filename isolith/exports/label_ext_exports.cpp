#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithLabelSetDecimals(int decimals) {
    return WithCanvas(-1, [&](GCanvas& c) { return c.SetLabelDecimals(decimals) ? 0 : -1; });
}

ISOLITH_API int ISOLITH_CALL IsolithLabelResetDecimals(void) {
    return WithCanvas(-1, [&](GCanvas& c) {
        c.ResetLabelDecimals();
        return 0;
    });
}
