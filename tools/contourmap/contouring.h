#pragma once

#include <vector>

#include "tools/contourmap/contour_result.h"
#include "tools/contourmap/grid_data.h"

namespace contourmap {

// The library keeps one working object; this one lives for one map. The
// contour and drawing steps below run while it exists.
class ContourSession {
public:
    ContourSession();
    ~ContourSession();
    ContourSession(const ContourSession&) = delete;
    ContourSession& operator=(const ContourSession&) = delete;
};

struct ValueRange {
    double minimum = 0.0, maximum = 0.0;
};

// Hands the grid to the engine (invalid nodes stay blank) and returns the
// smallest and largest value of its valid nodes.
ValueRange SetGrid(const Grid& grid);

// Contours the grid set last at the given ascending levels and copies every
// polygon and isoline piece out of the engine.
ContourResult Contour(const std::vector<double>& levels);

}  // namespace contourmap
