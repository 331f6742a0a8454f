#include "isolith/engine/containment.h"

#include <algorithm>
#include <cmath>

namespace isolith {

bool MayContain(const GLine& line, double x, double y) {
    if (line.vertexCount < 3) return false;
    const WorldRect& b = line.bounds;
    if (y < b.yMin || y > b.yMax) return false;
    const double largest = std::max({std::fabs(b.xMin), std::fabs(b.xMax), std::fabs(b.yMin), std::fabs(b.yMax)});
    if (!(largest < 1e150)) return true;
    const double margin = 1e-13 * largest + 1e-300;
    if (x > b.xMax + margin) return false;
    if (x < b.xMin - margin && line.IsClosed()) return false;
    return true;
}

}  // namespace isolith
