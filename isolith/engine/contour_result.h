#pragma once

#include <memory>
#include <vector>

#include "isolith/common/arena.h"
#include "isolith/common/t_array.h"
#include "isolith/engine/bush.h"
#include "isolith/engine/isolines.h"
#include "isolith/engine/line.h"

namespace isolith {

// The caller's buffers of one bulk copy of a query list (see GetBulk).
struct BulkBuffers {
    int lineCapacity = 0;
    int vertexCapacity = 0;
    int* offsets = nullptr;  // lineCapacity + 1 entries
    double* levels = nullptr;
    int* bands = nullptr;  // optional; written for the contours list only
    double* xs = nullptr;
    double* ys = nullptr;
};

// What one calculation leaves: its levels, the tree of contour polygons, the
// isolines with their pieces, and the two query lists that point into them.
// Not shared between threads; a caller that keeps one across threads locks.
class ContourResult {
public:
    static constexpr int kListGrowth = 1000;

    ContourResult() = default;
    ~ContourResult();
    ContourResult(ContourResult&& other) noexcept = default;
    ContourResult& operator=(ContourResult&& other) noexcept;
    ContourResult(const ContourResult&) = delete;
    ContourResult& operator=(const ContourResult&) = delete;

    void DiscardLevels();
    // The lists point into the tree and the isolines, so they go first.
    void DiscardContours();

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

    // A whole list at once: list 0 is the contours list, 1 the polylines
    // list. Both return the number of lines, or -1 (nothing written) for a
    // missing list or pointer, a vertex total beyond the int range, or
    // buffers smaller than the sizes.
    int GetBulkSizes(int list, int* lines, int* vertices) const;
    int GetBulk(int list, const BulkBuffers& out) const;

    // The query list of that number (0 contours, 1 polylines), or null.
    const GTArray<GLine>* List(int list) const;

    int levelCount = 0;
    std::unique_ptr<double[]> levelValues;
    // Where the lines of the tree and the isolines live; they go after both
    // (declared first, and last in DiscardContours).
    std::vector<std::unique_ptr<Arena>> arenas;
    std::unique_ptr<GBush> treeRoot;
    std::unique_ptr<GIsolines> isolines;
    // Point into the tree (polygons) and the isolines (pieces); never own.
    std::unique_ptr<GTArray<GLine>> contours;
    std::unique_ptr<GTArray<GLine>> polylines;
};

}  // namespace isolith
