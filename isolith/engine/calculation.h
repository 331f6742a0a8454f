#pragma once

#include <memory>

#include "isolith/engine/contour_result.h"
#include "isolith/engine/grid.h"

namespace isolith {

// A copy of count levels for a calculation; null when count < 1, levels is
// null or the copy cannot be had.
std::unique_ptr<double[]> CopyLevels(int count, const double* levels);

// Traces each of the count levels over the grid, places the polygons in a
// new tree and lists polygons and pieces for the queries. baseColorId is the
// colour id of the first level's depressions. Storage that runs out ends the
// pass and keeps what was placed; a list that cannot be made stays null.
// Reads the grid only, so calculations over distinct grids may run at once.
ContourResult CalculateContours(const GridModel& grid, std::unique_ptr<double[]> levels, int count, int baseColorId);

}  // namespace isolith
