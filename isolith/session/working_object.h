#pragma once

#include <cstdint>
#include <memory>

#include "isolith/engine/contour_result.h"
#include "isolith/engine/grid.h"
#include "isolith/engine/tracer_pool.h"

namespace isolith {

class GCanvas;
class GAxis;
class GColorScale;
class GBitmap;

// The library's one working object: owns the grid, the results of the last
// calculation and the optional canvas, axis set, colour scale and bitmap.
// Every export reaches it through WorkingObject() with the library's lock
// held (isolith/exports/export_frame.h); nothing here locks, so nothing else
// may touch it from another thread.
class GContourPolygon {
public:
    GContourPolygon();
    virtual ~GContourPolygon();
    GContourPolygon(const GContourPolygon&) = delete;
    GContourPolygon& operator=(const GContourPolygon&) = delete;

    int SetGrid(int nx, int ny, const double* x, const double* y, const double* z, const std::int32_t* valid) {
        const int result = grid.Set(nx, ny, x, y, z, valid);
        // Kept tracers serve the next grid of the same size only.
        if (grid.columns != nx + 2 || grid.rows != ny + 2) tracers.Clear();
        return result;
    }

    // Replaces every result; the number of contour polygons, or -1 when
    // count < 1 (the previous results stay) or storage runs out. The
    // previous results are gone by then, so a calculation that runs out
    // leaves none at all: the counts are -1, as before a first calculation.
    int CalculateContours(int count, const double* levels);

    int ContoursCount() const { return results.ContoursCount(); }
    int PolylinesCount() const { return results.PolylinesCount(); }
    int GetContourParameter(int index, int* count, double* level) const {
        return results.GetContourParameter(index, count, level);
    }
    int GetPolylineParameter(int index, int* count, double* level) const {
        return results.GetPolylineParameter(index, count, level);
    }
    int GetContourVertices(int index, int* count, double* x, double* y) const {
        return results.GetContourVertices(index, count, x, y);
    }
    int GetPolylineVertices(int index, int* count, double* x, double* y) const {
        return results.GetPolylineVertices(index, count, x, y);
    }
    int GetContourBand(int index) const { return results.GetContourBand(index); }

    // Drops what one picture set up (canvas, axes, colour scale, background
    // image), so that the next starts from the defaults; the grid and the
    // results stay.
    void ResetPicture();

    GridModel grid;
    // Colour id of the first level's depressions.
    int baseColorId = 0;
    ContourResult results;
    // The calculation's tracers, kept for the next calculation on this grid.
    TracerPool tracers;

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
