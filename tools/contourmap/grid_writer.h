#pragma once

#include <string>

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// Writes an evenly spaced grid as a north-up raster of one Float64 band:
// GeoTIFF, or the GDAL raster format that file's extension stands for. Nodes
// without data hold the band's no-data value; the grid's coordinate system
// goes with it. Throws UsageError for an extension of no raster format GDAL
// writes, RunError when writing fails. Call from the main thread after
// StartGdal.
void WriteGridRaster(const std::string& file, const std::string& destination, const Grid& grid);

// The driver WriteGridRaster uses for a file name; throws UsageError as above.
std::string RasterDriverFor(const std::string& file);

}  // namespace contourmap
