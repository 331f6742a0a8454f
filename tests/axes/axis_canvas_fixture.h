#pragma once

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "isolith/axes/axis.h"
#include "isolith/axes/axis_set.h"
#include "isolith/axes/side.h"
#include "isolith/canvas/canvas.h"
#include "platform/gdi.h"

namespace isolith {

// An off-screen canvas of the given size with world limits, ready for axes.
inline void PrepareCanvas(GCanvas& canvas, int width, int height, double xMax, double yMax) {
    canvas.SetSize(width, height);
    canvas.MemoryDraw();
    canvas.SetLimits(0.0, 0.0, xMax, yMax);
}

// An axis placed on a plot from (0, 0) to (xMax, yMax) and clipped to the
// canvas, as a calculation leaves it.
inline void PlaceAxis(GAxe& axis, const GCanvas& canvas, double xMax, double yMax) {
    WorldRect plot;
    plot.SetFromCorners(0.0, 0.0, xMax, yMax);
    axis.SetGeometry(plot);
    axis.ClipToSurface(canvas);
}

// One axis on a 400 x 300 canvas with limits 0 to 100, set up by the caller,
// then calculated and drawn as ContourAxisDraw does.
struct OneAxisPicture {
    template <class Configure>
    OneAxisPicture(const char* side, Configure&& configure) {
        PrepareCanvas(canvas, 400, 300, 100, 100);
        set.AddAxis(side);
        axis = set.FindAxis(ParseSide(side));
        configure(*axis);
        set.Calculate(canvas);
        set.DrawAxes(canvas);
    }

    GCanvas canvas;
    GAxis set;
    GAxe* axis = nullptr;
};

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

inline bool Painted(const GCanvas& canvas, int x, int y) {
    return gdi::GetPixel(canvas.GetDC(), x, y) != 0xFFFFFF;
}

// The smallest rectangle (inclusive) holding every painted pixel of a part of
// the surface; left > right when nothing is painted there.
struct PaintedBox {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    bool Empty() const { return left > right; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

inline PaintedBox FindPainted(const GCanvas& canvas, int left, int top, int right, int bottom) {
    PaintedBox box;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!Painted(canvas, x, y)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

}  // namespace isolith
