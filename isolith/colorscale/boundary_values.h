#pragma once

namespace isolith {

// Writes boundary 0 = lower and, for k = 1 ... count, boundary k = boundary
// k-1 + (upper - lower) / count. The step is accumulated rather than computed
// as lower + k * step, so later boundaries carry the rounding of the earlier
// ones. A count of 0 or less writes boundary 0 only. The caller guarantees
// room for count + 1 values.
void FillBoundaryValues(double lower, double upper, int count, double* boundaries);

}  // namespace isolith
