#pragma once

#include <memory>

#include "isolith/engine/contour_result.h"
#include "isolith/engine/grid.h"
#include "isolith/engine/tracer_pool.h"

namespace isolith {

// Traces each of the count levels (copied; count >= 1) over the grid, places
// the polygons in a new tree and lists polygons and pieces for the queries.
// baseColorId is the colour id of the first level's depressions. A
// calculation that runs out of storage anywhere leaves nothing: the result
// it returns has no levels, no tree and no lists (ContoursCount() is -1), so
// that no partial picture passes for a finished one. The tracers come from
// the pool and are kept there for the next calculation. Reads the grid only,
// so calculations over distinct grids may run at once.
ContourResult CalculateContours(const GridModel& grid, int count, const double* levels, int baseColorId,
                                TracerPool& tracers);

}  // namespace isolith
