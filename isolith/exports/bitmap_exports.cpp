/*
 * Loads a bitmap into the working object, ties it to a place and draws it on the canvas. Loading
 * starts from the object alone, while placing and drawing need a bitmap to be there already.
 */
#include "isolith/bitmap/bitmap.h"
#include "isolith/bitmap/load_cancel.h"
#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

ISOLITH_API int ISOLITH_CALL ContourBitmapLoad(const char* path) {
    // Gets the owning pointer itself rather than a bitmap, so it can be called while none is
    // loaded; its result goes straight to the caller.
    return WithObject(-1, [&](GContourPolygon& o) { return LoadBitmap(o.bitmap, path, ProcessLoadCancel()); });
}

ISOLITH_API int ISOLITH_CALL ContourBitmapSetLocate(int x1, int y1, int x2, int y2, double wx1, double wy1, double wx2,
                                                    double wy2) {
    return WithBitmap(-1, [&](GBitmap& b) {
        b.SetLocate({x1, y1}, {x2, y2}, {wx1, wy1}, {wx2, wy2});
        return 0;
    });
}

ISOLITH_API int ISOLITH_CALL ContourBitmapDraw(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        if (!o.bitmap || !o.canvas) return -1;
        o.bitmap->Draw(*o.canvas);
        return 0;
    });
}
