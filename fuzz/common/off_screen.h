// The start of every drawing fuzz target: a working object whose canvas draws
// off-screen on a surface of the given size.
#pragma once

#include "isolith.h"

namespace fuzzing {

inline void StartOffScreen(int width, int height) {
    ContourCreate();
    ContourCanvasCreate();
    ContourCanvasSetSize(width, height);
    ContourCanvasMemoryDraw();
}

}  // namespace fuzzing
