#pragma once

#include <istream>
#include <optional>
#include <string>

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// Reads an ESRI ASCII grid: the header (ncols, nrows, xllcorner or xllcenter,
// yllcorner or yllcenter, cellsize or dx and dy, optional nodata_value), then
// nrows rows of ncols values from the northern row down. Nodes holding the
// NODATA value become invalid. Throws InputError naming the file and line of
// the first problem, including a header whose size does not match the values.
// A nodata value given replaces the header's.
Grid ReadAscGrid(std::istream& in, const std::string& name, std::optional<double> nodata = std::nullopt);
Grid ReadAscFile(const std::string& path, std::optional<double> nodata = std::nullopt);

// Refuses grids larger than this many nodes before anything is allocated.
constexpr long long kMaxGridNodes = 50'000'000;

}  // namespace contourmap
