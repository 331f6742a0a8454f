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
}

int GridModel::Set(int nx, int ny, const double* x, const double* y, const double* z, const std::int32_t* valid) {
    if (nx < 1 || ny < 1 || !x || !y || !z) return -1;
    // The tracer addresses two slots per bordered node with an int, so twice
    // the node count must fit one; the product is taken in 64 bits.
    const long long bordered = (static_cast<long long>(nx) + 2) * (static_cast<long long>(ny) + 2);
    if (bordered > INT_MAX / 2) return -1;

    Discard();
    const int newColumns = nx + 2;
    const int newRows = ny + 2;
    const int count = static_cast<int>(bordered);
    std::unique_ptr<double[]> newValues(new (std::nothrow) double[static_cast<size_t>(count)]);
    std::unique_ptr<std::int32_t[]> newFlags(new (std::nothrow) std::int32_t[static_cast<size_t>(count)]);
    std::unique_ptr<double[]> newXs(new (std::nothrow) double[static_cast<size_t>(newColumns)]);
    std::unique_ptr<double[]> newYs(new (std::nothrow) double[static_cast<size_t>(newRows)]);
    if (!newValues || !newFlags || !newXs || !newYs) return -1;

    std::fill(newFlags.get(), newFlags.get() + count, 0);
    std::fill(newValues.get(), newValues.get() + count, blank);
    FillBordered(newXs.get(), x, nx);
    FillBordered(newYs.get(), y, ny);
    for (int j = 0; j < ny; ++j) {
        const long long rowStart = static_cast<long long>(j) * nx;
        double* valueRow = newValues.get() + static_cast<long long>(j + 1) * newColumns + 1;
        std::int32_t* flagRow = newFlags.get() + static_cast<long long>(j + 1) * newColumns + 1;
        for (int i = 0; i < nx; ++i) {
            const std::int32_t flag = valid ? valid[rowStart + i] : 1;
            const double value = z[rowStart + i];
            // NaN or infinity is how hosts mark a node without data; it takes
            // part in nothing, exactly as a node flagged 0.
            if (flag > 0 && !std::isfinite(value)) {
                flagRow[i] = 0;
                continue;
            }
            flagRow[i] = flag;
            if (flag > 0) valueRow[i] = value;
        }
    }

    columns = newColumns;
    rows = newRows;
    nodeCount = count;
    values = std::move(newValues);
    flags = std::move(newFlags);
    xs = std::move(newXs);
    ys = std::move(newYs);
    ComputeMinMax();
    return 0;
}

void GridModel::ComputeMinMax() {
    bool first = true;
    for (int k = 0; k < nodeCount; ++k) {
        if (flags[k] <= 0) continue;
        const double v = values[k];
        if (first) {
            minimum = maximum = v;
            first = false;
            continue;
        }
        if (minimum > v) minimum = v;
        if (v > maximum) maximum = v;
    }
}

}  // namespace isolith
