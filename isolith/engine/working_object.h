#pragma once

#include <memory>

namespace isolith {

class GCanvas;
class GAxis;
class GColorScale;
class GBitmap;

// The library's one working object: owns the grid, the results of the last
// calculation and the optional canvas, axis set, colour scale and bitmap.
class GContourPolygon {
public:
    GContourPolygon();
    virtual ~GContourPolygon();
    GContourPolygon(const GContourPolygon&) = delete;
    GContourPolygon& operator=(const GContourPolygon&) = delete;

    std::unique_ptr<GBitmap> bitmap;
    std::unique_ptr<GCanvas> canvas;
    std::unique_ptr<GAxis> axisSet;
    std::unique_ptr<GColorScale> colorScale;
};

// The process-wide pointer to the working object; null while none exists.
GContourPolygon* WorkingObject() noexcept;

// ContourCreate and ContourDelete: 0 on success, -1 when refused or out of memory.
int CreateWorkingObject() noexcept;
int DeleteWorkingObject() noexcept;

}  // namespace isolith
