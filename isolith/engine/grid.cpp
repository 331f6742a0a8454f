#include "isolith/engine/grid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace isolith {

namespace {

// Bordered positions: a ghost one first spacing before the first position
// and one last spacing after the last; with a single position both ghosts
// sit on it.
void FillBordered(double* out, const double* in, int n) {
    std::copy(in, in + n, out + 1);
    if (n == 1) {
        out[0] = out[2] = in[0];
        return;
    }
    out[0] = in[0] - (in[1] - in[0]);
    out[n + 1] = in[n - 1] - in[n - 2] + in[n - 1];
}

}  // namespace

void GridModel::Discard() {
    flags.reset();
    values.reset();
    xs.reset();
    ys.reset();
    columns = rows = nodeCount = 0;
    minimum = maximum = 0.0;
    blocks.Discard();
}

int GridModel::Set(int nx, int ny, const double* x, const double* y, const double* z, const std::int32_t* valid) {
    if (nx < 1 || ny < 1 || !x || !y || !z) return -1;
    // The tracer addresses two slots per bordered node with an int, so twice
    // the node count must fit one; the product is taken in 64 bits.
    const long long bordered = (static_cast<long long>(nx) + 2) * (static_cast<long long>(ny) + 2);
    if (bordered > INT_MAX / 2) return -1;

    const int newColumns = nx + 2;
    const int newRows = ny + 2;
    const int count = static_cast<int>(bordered);
    // A grid of as many nodes as the last one takes over its storage (every
    // node is written below): a large grid set again and again then costs
    // no fresh pages.
    std::unique_ptr<double[]> newValues;
    std::unique_ptr<std::int32_t[]> newFlags;
    if (count == nodeCount) {
        newValues = std::move(values);
        newFlags = std::move(flags);
    }
    Discard();
    if (!newValues) newValues.reset(new (std::nothrow) double[static_cast<size_t>(count)]);
    if (!newFlags) newFlags.reset(new (std::nothrow) std::int32_t[static_cast<size_t>(count)]);
    std::unique_ptr<double[]> newXs(new (std::nothrow) double[static_cast<size_t>(newColumns)]);
    std::unique_ptr<double[]> newYs(new (std::nothrow) double[static_cast<size_t>(newRows)]);
    if (!newValues || !newFlags || !newXs || !newYs) return -1;

    // Only the ghost border is filled ahead; every host node is written once.
    std::fill(newFlags.get(), newFlags.get() + newColumns, 0);
    std::fill(newValues.get(), newValues.get() + newColumns, blank);
    std::fill(newFlags.get() + count - newColumns, newFlags.get() + count, 0);
    std::fill(newValues.get() + count - newColumns, newValues.get() + count, blank);
    FillBordered(newXs.get(), x, nx);
    FillBordered(newYs.get(), y, ny);
    for (int j = 0; j < ny; ++j) {
        const long long rowStart = static_cast<long long>(j) * nx;
        double* valueRow = newValues.get() + static_cast<long long>(j + 1) * newColumns;
        std::int32_t* flagRow = newFlags.get() + static_cast<long long>(j + 1) * newColumns;
        valueRow[0] = valueRow[newColumns - 1] = blank;
        flagRow[0] = flagRow[newColumns - 1] = 0;
        for (int i = 0; i < nx; ++i) {
            const std::int32_t flag = valid ? valid[rowStart + i] : 1;
            const double value = z[rowStart + i];
            // NaN or infinity is how hosts mark a node without data; it takes
            // part in nothing, exactly as a node flagged 0.
            const std::int32_t kept = flag > 0 && !std::isfinite(value) ? 0 : flag;
            flagRow[i + 1] = kept;
            valueRow[i + 1] = kept > 0 ? value : blank;
        }
    }
    if (!blocks.Build(newValues.get(), newFlags.get(), newColumns, newRows, minimum, maximum)) return -1;

    columns = newColumns;
    rows = newRows;
    nodeCount = count;
    values = std::move(newValues);
    flags = std::move(newFlags);
    xs = std::move(newXs);
    ys = std::move(newYs);
    return 0;
}

}  // namespace isolith
