#pragma once

#include <algorithm>
#include <initializer_list>

#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith {

// An off-screen canvas of the given size with world limits, ready for axes.
inline void PrepareCanvas(GCanvas& canvas, int width, int height, double xMax, double yMax) {
    canvas.SetSize(width, height);
    canvas.MemoryDraw();
    canvas.SetLimits(0.0, 0.0, xMax, yMax);
}

// The larger width and height of texts measured in a font, as the canvas
// measures them.
struct MeasuredExtent {
    int width = 0;
    int height = 0;
};

inline MeasuredExtent MeasureLargest(GCanvas& canvas, const gdi::LOGFONTA& font,
                                     std::initializer_list<const char*> texts) {
    canvas.SelectFont(&font);
    MeasuredExtent largest;
    for (const char* text : texts) {
        int w = 0;
        int h = 0;
        canvas.MeasureText(text, w, h);
        largest.width = std::max(largest.width, w);
        largest.height = std::max(largest.height, h);
    }
    canvas.ReleaseFont();
    return largest;
}

}  // namespace isolith
