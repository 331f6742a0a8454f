/*
 * Looks up a colour table entry and makes it the canvas's fill colour.
 */
#include "isolith/session/polygon_color.h"

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/session/working_object.h"

namespace isolith {

int SetPolygonColorIndex(GContourPolygon& object, int index) {
    if (!object.canvas) return -1;
    gdi::COLORREF color = 0;
    // The starting 0 is never used as a colour when the lookup fails.
    if (object.colorScale && object.colorScale->ColorAt(index, color)) object.canvas->SetFillColor(color);
    return 0;
}

}  // namespace isolith
