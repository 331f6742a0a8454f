/*
 * Reads one band into a Grid whose axes both ascend. Size and geotransform are checked before the
 * large arrays are allocated; then node positions are computed, and strips of rows are read and
 * copied to their possibly mirrored places. The two flip flags drive both the positions and the
 * copying, so these must agree or values land at the wrong coordinates. A cancel gives an empty
 * result, while unusable input throws.
 */
#include "tools/contourmap/raster_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/contourmap/asc_reader.h"
#include "tools/contourmap/cancel_signal.h"
#include "tools/contourmap/gdal_session.h"
#include "tools/contourmap/input_error.h"
#include "tools/contourmap/progress_bar.h"
#include "tools/contourmap/spatial_reference.h"

namespace contourmap {

std::optional<Grid> ReadRaster(GDALDataset& raster, const std::string& name, const InputOptions& options,
                               bool showProgress) {
    const int bands = raster.GetRasterCount();
    if (options.band > bands)
        throw InputError(name + ": -b " + std::to_string(options.band) + ": the raster has " + std::to_string(bands) +
                         (bands == 1 ? " band" : " bands"));
    GDALRasterBand& band = *raster.GetRasterBand(options.band);
    Grid grid;
    grid.nx = raster.GetRasterXSize();
    grid.ny = raster.GetRasterYSize();
    // Widened before multiplying, since the product of two int sizes can overflow.
    const long long nodes = static_cast<long long>(grid.nx) * grid.ny;
    if (grid.nx < 2 || grid.ny < 2)
        throw InputError(name + ": " + std::to_string(grid.nx) + " x " + std::to_string(grid.ny) +
                         " pixels; contours need at least 2 x 2");
    if (nodes > kMaxGridNodes)
        throw InputError(name + ": " + std::to_string(grid.nx) + " x " + std::to_string(grid.ny) +
                         " nodes is more than this program handles (" + std::to_string(kMaxGridNodes) + ")");

    // Without a geotransform GDAL reports pixel coordinates with rows going
    // down, the same convention as a north-up raster.
    std::array<double, 6> t{0.0, 1.0, 0.0, 0.0, 0.0, -1.0};
    // A failed call may have filled the array with GDAL's own default, whose row step is positive,
    // so the fallback is set again.
    if (raster.GetGeoTransform(t.data()) != CE_None) t = {0.0, 1.0, 0.0, 0.0, 0.0, -1.0};
    // These two terms mix rows into X and columns into Y; with either present, one X per column
    // and one Y per row could not describe the grid.
    if (t[2] != 0.0 || t[4] != 0.0)
        throw InputError(name +
                         ": the raster is rotated or sheared (its geotransform is not north-up); "
                         "warp it to a north-up grid first, for example with gdalwarp");
    if (t[1] == 0.0 || t[5] == 0.0 || !std::isfinite(t[0]) || !std::isfinite(t[1]) || !std::isfinite(t[3]) ||
        !std::isfinite(t[5]))
        throw InputError(name + ": the raster's geotransform gives no usable pixel size");
    // The engine takes ascending positions: pixel columns run west to east
    // unless the pixel width is negative, rows north to south unless the
    // pixel height is positive.
    const bool flipX = t[1] < 0.0, flipY = t[5] < 0.0;
    grid.x.resize(static_cast<std::size_t>(grid.nx));
    grid.y.resize(static_cast<std::size_t>(grid.ny));
    for (int i = 0; i < grid.nx; ++i) {
        const int column = flipX ? grid.nx - 1 - i : i;
        grid.x[static_cast<std::size_t>(i)] = t[0] + (column + 0.5) * t[1];
    }
    for (int j = 0; j < grid.ny; ++j) {
        const int row = flipY ? grid.ny - 1 - j : j;
        // The half moves from the pixel's edge to its centre. With t[3] = 100, t[5] = -10 and
        // three rows, j = 0 takes row 2 and gives 100 - 25 = 75, followed by 85 and 95.
        grid.y[static_cast<std::size_t>(j)] = t[3] + (row + 0.5) * t[5];
    }
    int hasNodata = 0;
    const double ownNodata = band.GetNoDataValue(&hasNodata);
    const bool useNodata = options.nodata.has_value() || hasNodata != 0;
    // The user's value replaces the band's own, so nodes holding the band's value then count as
    // data.
    const double nodata = options.nodata.value_or(ownNodata);

    grid.z.assign(static_cast<std::size_t>(nodes), 0.0);
    // Nodes start as invalid and the loop marks those with data; a skipped node keeps z = 0, so
    // valid must be consulted before z.
    grid.valid.assign(static_cast<std::size_t>(nodes), 0);
    std::vector<double> strip;
    int blockX = 0, blockY = 0;
    band.GetBlockSize(&blockX, &blockY);
    // Strips of whole blocks, a few per second even on slow files, so that
    // the bar moves and a cancel is seen soon.
    const int rowsPerStrip = std::clamp(blockY, 1, std::max(1, 4'000'000 / grid.nx));
    long long validCount = 0;
    {
        // The enclosing block destroys the bar, and so clears its line, before the check for an
        // empty grid can throw.
        ProgressBar bar(showProgress, "Reading");
        for (int row0 = 0; row0 < grid.ny; row0 += rowsPerStrip) {
            if (CancelSignal::Requested()) return std::nullopt;
            // The last strip may be shorter than the others.
            const int rows = std::min(rowsPerStrip, grid.ny - row0);
            strip.resize(static_cast<std::size_t>(rows) * grid.nx);
            if (band.RasterIO(GF_Read, 0, row0, grid.nx, rows, strip.data(), grid.nx, rows, GDT_Float64, 0, 0,
                              nullptr) != CE_None) {
                const std::string why = TakeGdalError();
                throw InputError(name + ": reading rows " + std::to_string(row0 + 1) + " to " +
                                 std::to_string(row0 + rows) + " failed" + (why.empty() ? "" : ": " + why));
            }
            for (int r = 0; r < rows; ++r) {
                const int row = row0 + r;
                // Mirrors the row just as the Y positions were: with three rows running north to
                // south, file row 0 goes to j = 2.
                const std::size_t j = static_cast<std::size_t>(flipY ? grid.ny - 1 - row : row);
                for (int c = 0; c < grid.nx; ++c) {
                    const double value = strip[static_cast<std::size_t>(r) * grid.nx + c];
                    // NaN equals nothing, itself included, so it needs its own test even when it
                    // is the no-data value. The other comparison is exact, without tolerance.
                    if (std::isnan(value) || (useNodata && value == nodata)) continue;
                    const std::size_t i = static_cast<std::size_t>(flipX ? grid.nx - 1 - c : c);
                    grid.z[j * grid.nx + i] = value;
                    grid.valid[j * grid.nx + i] = 1;
                    ++validCount;
                }
            }
            // The long long factor keeps the product from overflowing on tall rasters.
            bar.Update(static_cast<int>(1000LL * (row0 + rows) / grid.ny));
        }
    }
    if (validCount == 0) throw InputError(name + ": every node holds the no-data value");
    grid.crs = CrsText(raster.GetSpatialRef());
    return grid;
}

}  // namespace contourmap
