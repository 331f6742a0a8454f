#include "isolith/canvas/canvas.h"
#include "isolith/engine/bush.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

// Always -1, also after painting: the tree is painted only when the working
// object, its canvas and a calculated tree all exist.
ISOLITH_API int ISOLITH_CALL ContourFillContoursDraw(void) {
    return WithObject(-1, [](GContourPolygon& o) {
        if (o.canvas && o.results.treeRoot) o.canvas->FillContoursDraw(*o.results.treeRoot);
        return -1;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasDrawPolygonContour(int n, const double* xs, const double* ys) {
    return WithCanvas(-1, [&](GCanvas& c) {
        if (n > 0 && (!xs || !ys)) return -1;
        c.FillPolygon(n, xs, ys);
        return 0;
    });
}
