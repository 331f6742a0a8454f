#pragma once

#include <cstdint>

namespace isolith {

// An axis-aligned rectangle in world coordinates, with room for the pixel
// positions of its two corners (filled only by whoever draws its diagonal).
struct WorldRect {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    std::int32_t pixelX1 = 0;
    std::int32_t pixelY1 = 0;
    std::int32_t pixelX2 = 0;
    std::int32_t pixelY2 = 0;

    // Normalised: the smaller of each pair becomes the minimum.
    void SetFromCorners(double x1, double y1, double x2, double y2) {
        if (x2 > x1) {
            xMin = x1;
            xMax = x2;
        } else {
            xMin = x2;
            xMax = x1;
        }
        if (y2 > y1) {
            yMin = y1;
            yMax = y2;
        } else {
            yMin = y2;
            yMax = y1;
        }
    }

    // The four values as given, not normalised.
    void Set(double newXMin, double newYMin, double newXMax, double newYMax) {
        xMin = newXMin;
        yMin = newYMin;
        xMax = newXMax;
        yMax = newYMax;
    }

    // May leave the rectangle inverted when the two do not overlap; always
    // reports success (1).
    int Intersect(const WorldRect& other) {
        if (other.xMin > xMin) xMin = other.xMin;
        if (other.yMin > yMin) yMin = other.yMin;
        if (other.xMax < xMax) xMax = other.xMax;
        if (other.yMax < yMax) yMax = other.yMax;
        return 1;
    }

    void Union(const WorldRect& other) {
        if (other.xMin < xMin) xMin = other.xMin;
        if (other.yMin < yMin) yMin = other.yMin;
        if (other.xMax > xMax) xMax = other.xMax;
        if (other.yMax > yMax) yMax = other.yMax;
    }

    // Closed on all four sides.
    bool Contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

}  // namespace isolith
