#pragma once

#include <vector>

#include "mapcore/contour_result.h"

namespace mapcore {

// The library keeps one working object; this one lives for one map. The
// contour and drawing steps below run while it exists.
class ContourSession {
public:
    ContourSession();
    ~ContourSession();
    ContourSession(const ContourSession&) = delete;
    ContourSession& operator=(const ContourSession&) = delete;
};

// A grid in isolith's layout: node (i, j) at j * nx + i; valid may be null
// (every node has data), else 1 for a node with data and 0 for one without.
struct GridView {
    int nx = 0, ny = 0;
    const double *x = nullptr, *y = nullptr, *z = nullptr;
    const int* valid = nullptr;
};

struct ValueRange {
    double minimum = 0.0, maximum = 0.0;
};

// Hands the grid to the engine (invalid nodes stay blank) and returns the
// smallest and largest value of its valid nodes.
ValueRange SetGrid(const GridView& grid);

// Contours the grid set last at the given ascending levels and copies every
// polygon and isoline piece out of the engine.
//
// The engine gives no polygon for the part of band 0 that reaches the edge of
// the data, only for its closed depressions. So that band 0 is painted all
// the same (and only where there is data), a floor level at the grid minimum
// is traced first when the levels all lie above it: its outline polygon
// covers the data, and its polygons count as band 0. The floor's own
// isoline pieces are left out.
//
// Nodes without data count as lying below every level, so each hole of the
// grid is a depression of the lowest traced level, which no valid node lies
// below: those polygons come back with kNoDataBand.
ContourResult Contour(const std::vector<double>& levels, const ValueRange& range);

}  // namespace mapcore
