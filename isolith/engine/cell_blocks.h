#pragma once

#include <cstdint>
#include <memory>

namespace isolith {

// The value range of each block of kCells cells along a row of cells of a
// bordered grid, and of each tile of kRows such blocks one above the other,
// so that a level visits only the tiles and blocks it can cross. low is the least value of the block's nodes, or
// minus infinity when one of them holds no data; high is the greatest value
// of its nodes with data, or minus infinity when none has. A level z lies
// above no node of the block when z >= high and below every node (all with
// data) when z < low: then no edge of the block crosses it. Built once per
// grid; read-only afterwards, so any number of threads may read it.
class CellBlocks {
public:
    static constexpr int kCells = 8;
    static constexpr int kRows = 8;

    // Over values and flags of columns x rows bordered nodes (nodes whose
    // flag is not positive hold no data). Fills the least and the greatest
    // value of the nodes with data (0.0 and 0.0 when none has). False, and
    // no ranges, when the storage cannot be had.
    bool Build(const double* values, const std::int32_t* flags, int columns, int rows, double& minimum,
               double& maximum);
    void Discard();

    int BlocksPerRow() const { return blocksPerRow; }
    // Whether level z may cross an edge of block b of cell row r, or of
    // tile b of tile row t (cell rows t * kRows to t * kRows + kRows - 1).
    bool BlockMayCross(int r, int b, double z) const { return MayCross(blocks[BlockIndex(r, b)], z); }
    bool TileMayCross(int t, int b, double z) const {
        return MayCross(tiles[static_cast<size_t>(t) * blocksPerRow + b], z);
    }

private:
    struct Range {
        double low;
        double high;
    };
    static bool MayCross(const Range& range, double z) { return !(z >= range.high || z < range.low); }
    // The blocks of a tile lie together, so that a level crossing the tile
    // reads its kRows ranges from two cache lines.
    size_t BlockIndex(int r, int b) const {
        return (static_cast<size_t>(r / kRows) * blocksPerRow + b) * kRows + r % kRows;
    }

    int blocksPerRow = 0;
    std::unique_ptr<Range[]> blocks;
    std::unique_ptr<Range[]> tiles;
};

}  // namespace isolith
