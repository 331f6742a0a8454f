/*
 * Fills the boundary table by repeated addition: limits 0 and 10 with a count of 4 give 0, 2.5, 5,
 * 7.5 and 10.
 */
#include "isolith/colorscale/boundary_values.h"

#include "isolith/canvas/safe_divide.h"

namespace isolith {

void FillBoundaryValues(double lower, double upper, int count, double* boundaries) {
    const double step = SafeDivide(upper - lower, count);
    boundaries[0] = lower;
    for (int k = 1; k <= count; ++k) boundaries[k] = boundaries[k - 1] + step;
}

}  // namespace isolith
