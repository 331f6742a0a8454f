#pragma once

#include <string>

#include "tools/contourmap/contour_result.h"
#include "tools/contourmap/options.h"

namespace contourmap {

enum class PictureKind { kPng, kJpeg };

// The picture kind from a file name's extension (.png, .jpg, .jpeg, any
// case); throws UsageError for anything else.
PictureKind PictureKindOf(const std::string& path);

// World rectangle of the map and the value range of the legend.
struct MapFrame {
    double xMin = 0.0, yMin = 0.0, xMax = 1.0, yMax = 1.0;
    double valueMin = 0.0, valueMax = 1.0;
};

// Draws the finished map off-screen through isolith (inside a
// ContourSession that holds the contoured grid) and writes it to file.
// Throws RunError when a call is refused or no picture of the right size
// was written.
void DrawMap(const MapFrame& frame, const ContourResult& result, const MapOptions& options, PictureKind kind,
             const std::string& file);

}  // namespace contourmap
