#pragma once

#include <optional>
#include <string>

#include <gdal_priv.h>

#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// One band of a raster that GDAL opened, as a grid: each pixel a node at its
// centre, X and Y ascending whichever way the rows run, the band's no-data
// value (or the one asked for) and NaN as nodes without data, the
// coordinate system kept. A rotated or sheared geotransform is refused, as is
// a grid of fewer than 2 x 2 or more than kMaxGridNodes nodes. Reads in
// strips with the progress bar when showProgress is set; returns nothing
// when a cancel was requested (CancelSignal). Throws InputError naming the
// file. Call from the main thread.
std::optional<Grid> ReadRaster(GDALDataset& raster, const std::string& name, const InputOptions& options,
                               bool showProgress);

}  // namespace contourmap
