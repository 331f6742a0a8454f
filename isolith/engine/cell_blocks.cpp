/*
 * Summarises a node grid as low and high values at two scales, runs of cells within one row and
 * tiles of kRows such rows, and finds the extremes over nodes with a positive flag. Build goes
 * once over the node rows, holding the ranges of just the latest two, because a row of cells lies
 * between two node rows; each block's range then widens its tile. The old arrays go first and the
 * new ones move in last, so a failed Build leaves the object empty.
 */
#include "isolith/engine/cell_blocks.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace isolith {

void CellBlocks::Discard() {
    blocks.reset();
    tiles.reset();
    blocksPerRow = 0;
}

bool CellBlocks::Build(const double* values, const std::int32_t* flags, int columns, int rows, double& minimum,
                       double& maximum) {
    Discard();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const int cellRows = std::max(0, rows - 1);
    const int tileRows = (cellRows + kRows - 1) / kRows;
    // Neighbouring blocks share a node column, so kCells + 1 columns still fit one block and
    // kCells + 2 need a second.
    const int perRow = std::max(1, (columns - 2) / kCells + 1);
    std::unique_ptr<Range[]> newBlocks(new (std::nothrow) Range[static_cast<size_t>(tileRows) * perRow * kRows + 1]);
    std::unique_ptr<Range[]> newTiles(new (std::nothrow) Range[static_cast<size_t>(tileRows) * perRow + 1]);
    std::vector<Range> nodeRows;
    try {
        nodeRows.resize(2 * static_cast<size_t>(perRow));
    } catch (const std::exception&) {
        return false;
    }
    if (!newBlocks || !newTiles) return false;
    blocksPerRow = perRow;  // BlockIndex uses it while the blocks are built
    // Inverted ranges, so that the first block merged into a tile sets both ends.
    std::fill(newTiles.get(), newTiles.get() + static_cast<size_t>(tileRows) * perRow, Range{kInfinity, -kInfinity});

    bool any = false;
    double least = 0.0, greatest = 0.0;
    for (int j = 0; j < rows; ++j) {
        // The ranges of this node row's part of each block (a block of cells
        // spans kCells + 1 node columns, sharing the last with the next).
        Range* rowRanges = nodeRows.data() + static_cast<size_t>(j % 2) * perRow;
        const double* v = values + static_cast<size_t>(j) * columns;
        const std::int32_t* f = flags + static_cast<size_t>(j) * columns;
        for (int b = 0; b < perRow; ++b) {
            const int first = b * kCells, last = std::min(first + kCells, columns - 1);
            Range range{kInfinity, -kInfinity};
            for (int c = first; c <= last; ++c) {
                if (f[c] > 0) {
                    range.low = std::min(range.low, v[c]);
                    range.high = std::max(range.high, v[c]);
                } else {
                    // Such a node opens the range downwards without limit, while high still comes
                    // from positively flagged nodes alone.
                    range.low = -kInfinity;
                }
            }
            rowRanges[b] = range;
        }
        for (int c = 0; c < columns; ++c) {
            if (f[c] <= 0) continue;
            if (!any) least = greatest = v[c];
            any = true;
            if (least > v[c]) least = v[c];
            if (v[c] > greatest) greatest = v[c];
        }
        if (j == 0) continue;
        const int r = j - 1;
        // The half filled on the previous pass: at j = 3, row 3 is in half 1 and row 2 in half 0.
        const Range* belowRanges = nodeRows.data() + static_cast<size_t>(r % 2) * perRow;
        Range* tile = newTiles.get() + static_cast<size_t>(r / kRows) * perRow;
        for (int b = 0; b < perRow; ++b) {
            Range& block = newBlocks[BlockIndex(r, b)];
            block = {std::min(belowRanges[b].low, rowRanges[b].low), std::max(belowRanges[b].high, rowRanges[b].high)};
            tile[b] = {std::min(tile[b].low, block.low), std::max(tile[b].high, block.high)};
        }
    }
    // Both are 0 when no node has a positive flag; a failed Build leaves them unwritten.
    minimum = any ? least : 0.0;
    maximum = any ? greatest : 0.0;
    blocks = std::move(newBlocks);
    tiles = std::move(newTiles);
    return true;
}

}  // namespace isolith
