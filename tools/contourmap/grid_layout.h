#pragma once

#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// The nodes that scattered samples are gridded on: evenly spaced over the
// extent asked for or else the samples' bounding box (widened when it is
// flat in X or Y), as many as the
// options ask for, by default 100 along the longer side with square cells.
// Fills nx, ny, x and y; throws InputError for a grid that is too large or
// reaches too far (see RefuseUnboundedGrid).
Grid LayoutGrid(const Samples& samples, const GridOptions& options);

// Throws InputError when the grid's positions, their spans or the area they
// enclose are no finite numbers (an ASCII grid of cell size 1e308, say), which
// would put infinities into the picture's frame and the vector layers.
void RefuseUnboundedGrid(const Grid& grid);

}  // namespace contourmap
