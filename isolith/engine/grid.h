#pragma once

#include <cstdint>
#include <memory>

#include "isolith/engine/cell_blocks.h"

namespace isolith {

// A calculation's grid, stored with a one-node ghost border all
// round: host node (i, j) sits at bordered column i + 1, row j + 1, at index
// row * columns + column. Ghost nodes hold no data.
class GridModel {
public:
    static constexpr double kBlank = -1e20;

    // Replaces the grid; valid may be null (every node valid). A node whose
    // value is NaN or infinite holds no data, as if its flag were 0. nx or ny
    // below 1, a missing array or a grid too large to index is refused with
    // -1 and the previous grid kept. When the storage cannot be had the old
    // grid is gone, none remains and the result is -1.
    int Set(int nx, int ny, const double* x, const double* y, const double* z, const std::int32_t* valid);
    void Discard();

    bool HoldsData(int index) const { return flags[index] > 0; }

    int columns = 0;
    int rows = 0;
    int nodeCount = 0;
    std::unique_ptr<double[]> xs;  // columns bordered X positions
    std::unique_ptr<double[]> ys;  // rows bordered Y positions
    std::unique_ptr<double[]> values;
    std::unique_ptr<std::int32_t[]> flags;
    double blank = kBlank;
    // Over the nodes with data; 0.0 and 0.0 when there is none.
    double minimum = 0.0;
    double maximum = 0.0;
    // The value ranges of the cells, by blocks and tiles, for the tracer.
    CellBlocks blocks;
};

}  // namespace isolith
