/*
 * The stored pixel corners reflect the canvas's mapping at this call and go stale once its limits,
 * margins or size change.
 */
#include "isolith/canvas/rect_diagonal.h"

#include "isolith/canvas/canvas.h"

namespace isolith {

void DrawDiagonal(WorldRect& rect, const GCanvas& canvas) {
    rect.pixelX1 = canvas.PixelX(rect.xMin);
    rect.pixelY1 = canvas.PixelY(rect.yMin);
    rect.pixelX2 = canvas.PixelX(rect.xMax);
    rect.pixelY2 = canvas.PixelY(rect.yMax);
    canvas.DrawPixelLine(rect.pixelX1, rect.pixelY1, rect.pixelX2, rect.pixelY2);
}

}  // namespace isolith
