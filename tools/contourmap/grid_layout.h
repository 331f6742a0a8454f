#pragma once

#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// The nodes that scattered samples are gridded on: evenly spaced over the
// extent asked for or else the samples' bounding box (widened when it is
// flat in X or Y), as many as the
// options ask for, by default 100 along the longer side with square cells.
// Fills nx, ny, x and y; throws InputError for a grid that is too large.
Grid LayoutGrid(const Samples& samples, const GridOptions& options);

}  // namespace contourmap
