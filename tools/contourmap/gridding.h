#pragma once

#include "tools/contourmap/grid_data.h"
#include "tools/contourmap/options.h"

namespace contourmap {

enum class GridOutcome { kDone, kCancelled };

// Grids the samples with sparsegrid on the nodes already laid out in grid
// (x, y, nx, ny), filling z and valid: a node that no sample reached is
// invalid. Shows the progress bar when asked; a cancel request (Ctrl-C, see
// CancelSignal) stops the run, which then reports kCancelled. Throws RunError when the gridder refuses a call.
GridOutcome GridSamples(const Samples& samples, const GridOptions& options, Grid& grid, bool showProgress);

}  // namespace contourmap
