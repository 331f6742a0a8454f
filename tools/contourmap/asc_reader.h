#pragma once

#include <istream>
#include <string>

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// Reads an ESRI ASCII grid: the header (ncols, nrows, xllcorner or xllcenter,
// yllcorner or yllcenter, cellsize or dx and dy, optional nodata_value), then
// nrows rows of ncols values from the northern row down. Nodes holding the
// NODATA value become invalid. Throws InputError naming the file and line of
// the first problem, including a header whose size does not match the values.
Grid ReadAscGrid(std::istream& in, const std::string& name);
Grid ReadAscFile(const std::string& path);

// Refuses grids larger than this many nodes before anything is allocated.
constexpr long long kMaxGridNodes = 50'000'000;

}  // namespace contourmap
