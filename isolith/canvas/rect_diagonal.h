#pragma once

#include "isolith/common/world_rect.h"

namespace isolith {

class GCanvas;

// Maps the rectangle's corners (xMin, yMin) and (xMax, yMax) to pixels,
// stores them in the rectangle and draws the pixel line between them in the
// canvas's line colour and width.
void DrawDiagonal(WorldRect& rect, const GCanvas& canvas);

}  // namespace isolith
