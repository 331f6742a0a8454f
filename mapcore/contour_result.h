#pragma once

#include <vector>

namespace mapcore {

// What the contour engine handed back, copied out through its query exports.
struct VertexList {
    std::vector<double> x, y;
    std::size_t size() const { return x.size(); }
};

struct IsolinePiece {
    double level = 0.0;
    VertexList points;
};

// A closed polygon in painting order; band 0 lies below the first level,
// band k between levels k - 1 and k, and kNoDataBand marks an area without
// data (a hole of the grid), which a map leaves unpainted.
constexpr int kNoDataBand = -1;

struct BandPolygon {
    int band = 0;
    double level = 0.0;
    VertexList points;
};

struct ContourResult {
    std::vector<double> levels;
    std::vector<BandPolygon> polygons;  // painting order
    std::vector<IsolinePiece> lines;    // level by level
};

}  // namespace mapcore
