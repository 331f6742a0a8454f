#pragma once

#include <istream>
#include <string>

#include "tools/contourmap/grid_data.h"

namespace contourmap {

// Reads scattered samples: columns x, y, value and an optional weight,
// separated by commas, semicolons, tabs or blanks (the first line decides), an
// optional header row naming the columns, '#' comment lines. Throws InputError
// naming the file, line and field of the first problem, and when no sample is
// found. name is the file name used in messages.
Samples ReadCsvSamples(std::istream& in, const std::string& name);

// The gridder counts samples in an int; far below that, this program stops.
constexpr std::size_t kMaxSamples = 20'000'000;
Samples ReadCsvFile(const std::string& path);

}  // namespace contourmap
