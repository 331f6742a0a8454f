#pragma once

#include <cstdint>
#include <memory>

#include "isolith/engine/bush.h"
#include "isolith/engine/grid.h"
#include "isolith/engine/isolines.h"
#include "isolith/engine/line.h"
#include "isolith/engine/t_array.h"
#include "isolith/engine/tracer.h"

namespace isolith {

class GCanvas;
class GAxis;
class GColorScale;
class GBitmap;

// The library's one working object: owns the grid, the results of the last
// calculation and the optional canvas, axis set, colour scale and bitmap.
class GContourPolygon {
public:
    static constexpr int kListGrowth = 1000;

    GContourPolygon();
    virtual ~GContourPolygon();
    GContourPolygon(const GContourPolygon&) = delete;
    GContourPolygon& operator=(const GContourPolygon&) = delete;

    // --- Grid (grid.cpp) ---
    int SetGrid(int nx, int ny, const double* x, const double* y, const double* z, const std::int32_t* valid) {
        return grid.Set(nx, ny, x, y, z, valid);
    }

    // --- Calculation and queries (calculation.cpp, queries.cpp) ---

    // Replaces every result; the number of contour polygons, or -1 when
    // count < 1 (the previous results stay) or the lists cannot be made.
    int CalculateContours(int count, const double* levels);
    // -1 before the first calculation.
    int ContoursCount() const;
    int PolylinesCount() const;
    // The entry's vertex count, or -1 for a bad index (nothing written).
    // Output pointers that are null are skipped.
    int GetContourParameter(int index, int* count, double* level) const;
    int GetPolylineParameter(int index, int* count, double* level) const;
    int GetContourVertices(int index, int* count, double* x, double* y) const;
    int GetPolylineVertices(int index, int* count, double* x, double* y) const;
    // The polygon's band number, or -1 for a bad index.
    int GetContourBand(int index) const;

    // Node lists of the placement, empty outside a calculation. Declared
    // first so that they go last, B before A.
    GTArray<GBush> nodeListA{kListGrowth};
    GTArray<GBush> nodeListB{kListGrowth};

    GridModel grid;
    std::unique_ptr<GBush> treeRoot;
    int levelCount = 0;
    std::unique_ptr<double[]> levelValues;
    // Colour id of the first level's depressions.
    int baseColorId = 0;
    std::unique_ptr<GIsolines> isolines;
    Tracer tracer;
    // Point into the tree (polygons) and the isolines (pieces); never own.
    std::unique_ptr<GTArray<GLine>> contours;
    std::unique_ptr<GTArray<GLine>> polylines;

    std::unique_ptr<GBitmap> bitmap;
    std::unique_ptr<GCanvas> canvas;
    std::unique_ptr<GAxis> axisSet;
    std::unique_ptr<GColorScale> colorScale;

private:
    void DiscardLevels();
    void DiscardResults();
    void TraceLevels();
    void ListPolylines();
    void ListContours();
};

// The process-wide pointer to the working object; null while none exists.
GContourPolygon* WorkingObject() noexcept;

// ContourCreate and ContourDelete: 0 on success, -1 when refused or out of memory.
int CreateWorkingObject() noexcept;
int DeleteWorkingObject() noexcept;

}  // namespace isolith
