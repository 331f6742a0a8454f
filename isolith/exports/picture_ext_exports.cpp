/*
 * Drops the picture's canvas, axes, colour scale and bitmap; grid and results stay.
 */
#include "isolith/exports/export_frame.h"
#include "isolith_ext.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL IsolithPictureReset(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        o.ResetPicture();
        return 0;
    });
}
