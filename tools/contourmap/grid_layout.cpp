#include "tools/contourmap/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/contourmap/asc_reader.h"
#include "tools/contourmap/input_error.h"

namespace contourmap {
namespace {

constexpr int kDefaultLongSide = 100;

std::vector<double> Positions(double first, double last, int count) {
    std::vector<double> positions(count, first);
    for (int i = 1; i < count; ++i) {
        // The span times i can overflow where the span itself does not; the
        // fraction of it is taken instead only there, so that other layouts
        // keep their positions to the bit.
        const double reach = (last - first) * i;
        positions[i] = std::isfinite(reach) ? first + reach / (count - 1)
                                            : first + (last - first) * (static_cast<double>(i) / (count - 1));
    }
    return positions;
}

// Nodes needed from first at a fixed spacing until last is covered (at
// least 2), as a double so that a tiny cell cannot overflow the count.
double SpacedCount(double first, double last, double cell) {
    return std::max(1.0, std::ceil((last - first) / cell - 1e-9)) + 1.0;
}

std::vector<double> Spaced(double first, double cell, double count) {
    std::vector<double> positions(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = first + cell * static_cast<double>(i);
    return positions;
}

// Counts are only printed when refused, so they may be far beyond a long long.
std::string Count(double count) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", count);
    return text;
}

void RefuseSize(double columns, double rows) {
    if (columns * rows > static_cast<double>(kMaxGridNodes))
        throw InputError("a grid of " + Count(columns) + " x " + Count(rows) +
                         " nodes is more than this program handles (" + std::to_string(kMaxGridNodes) + ")");
}

// Band areas and node spacings are computed from the positions, so the
// spans and the area they enclose must be finite numbers too; otherwise
// infinities would reach the picture's frame and the vector layers.
void RefuseUnboundedExtent(double x0, double x1, double y0, double y1) {
    const double width = x1 - x0, height = y1 - y0;
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1) || !std::isfinite(width) ||
        !std::isfinite(height) || !std::isfinite(width * height))
        throw InputError("the grid would reach from (" + Count(x0) + ", " + Count(y0) + ") to (" + Count(x1) + ", " +
                         Count(y1) + "), too far for coordinates to be computed; give a smaller --cell or --extent");
}

}  // namespace

Grid LayoutGrid(const Samples& samples, const GridOptions& options) {
    auto [xMin, xMax] = std::minmax_element(samples.x.begin(), samples.x.end());
    auto [yMin, yMax] = std::minmax_element(samples.y.begin(), samples.y.end());
    double x0 = *xMin, x1 = *xMax, y0 = *yMin, y1 = *yMax;
    if (const auto& e = options.extent) x0 = (*e)[0], y0 = (*e)[1], x1 = (*e)[2], y1 = (*e)[3];
    // A flat extent still needs an area to grid: borrow the other side's span,
    // or one unit when all samples coincide.
    const double pad = std::max({x1 - x0, y1 - y0, 1.0}) * 0.5;
    if (x1 - x0 <= 0.0) x0 -= pad, x1 += pad;
    if (y1 - y0 <= 0.0) y0 -= pad, y1 += pad;
    RefuseUnboundedExtent(x0, x1, y0, y1);

    Grid grid;
    if (options.cell > 0.0) {
        const double columns = SpacedCount(x0, x1, options.cell), rows = SpacedCount(y0, y1, options.cell);
        RefuseSize(columns, rows);
        grid.x = Spaced(x0, options.cell, columns);
        grid.y = Spaced(y0, options.cell, rows);
    } else if (options.columns > 0) {
        RefuseSize(options.columns, options.rows);
        grid.x = Positions(x0, x1, options.columns);
        grid.y = Positions(y0, y1, options.rows);
    } else {
        const int longSide = options.longSide > 0 ? options.longSide : kDefaultLongSide;
        const double ratio = (y1 - y0) / (x1 - x0);
        const int shortSide =
            std::max(2, static_cast<int>(std::lround((longSide - 1) * std::min(ratio, 1 / ratio))) + 1);
        RefuseSize(longSide, shortSide);
        grid.x = Positions(x0, x1, ratio <= 1.0 ? longSide : shortSide);
        grid.y = Positions(y0, y1, ratio <= 1.0 ? shortSide : longSide);
    }
    RefuseUnboundedGrid(grid);
    grid.nx = static_cast<int>(grid.x.size());
    grid.ny = static_cast<int>(grid.y.size());
    return grid;
}

void RefuseUnboundedGrid(const Grid& grid) {
    RefuseUnboundedExtent(grid.x.front(), grid.x.back(), grid.y.front(), grid.y.back());
}

}  // namespace contourmap
