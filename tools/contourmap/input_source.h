#pragma once

#include <string>

#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// What an input file held: a grid to contour or samples to grid first.
struct InputData {
    enum class Kind { kGrid, kSamples, kCancelled } kind = Kind::kCancelled;
    Grid grid;
    Samples samples;
};

// Reads the input by what it is, unless --format says: an ESRI ASCII grid
// (.asc, with the .prj beside it) by our own reader, any other raster GDAL
// opens, the first point layer of a vector dataset GDAL opens, and anything
// else that is text as CSV samples. A file that is none of these gets one
// InputError naming it. Rasters show the progress bar when asked and come
// back as kCancelled on a cancel request. Call from the main thread after
// StartGdal.
InputData ReadInput(const std::string& path, const InputOptions& options, bool showProgress);

}  // namespace contourmap
