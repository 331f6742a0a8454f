#pragma once

#include <string>
#include <vector>

namespace contourmap {

// Scattered samples, one entry per sample in every array; weight is empty
// when the input had no weight column.
struct Samples {
    std::vector<double> x, y, value, weight;
    std::string crs;  // WKT of the coordinate system; "" when unknown
    std::size_t size() const { return x.size(); }
};

// A rectilinear grid in the order both libraries use: value of node (i, j) at
// j * nx + i, Y positions ascending. valid holds 1 for nodes with data, 0 else.
struct Grid {
    int nx = 0;
    int ny = 0;
    std::vector<double> x, y, z;
    std::vector<int> valid;
    std::string crs;  // WKT of the coordinate system; "" when unknown
};

}  // namespace contourmap
