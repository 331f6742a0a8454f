#pragma once

#include <ostream>

#include "tools/contourmap/options.h"

namespace contourmap {

// Exit statuses of the program.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCancelled = 130;

// Reads the input (or makes the demo samples), grids, contours, draws and
// writes the map, the vector layers and the grid raster, and reports what
// was written on report. Returns kExitDone or kExitCancelled; throws InputError, UsageError
// or RunError. The outputs appear only when everything was written.
int RunMapJob(const Options& options, std::ostream& report);

}  // namespace contourmap
