#pragma once

#include "isolith/engine/bush.h"
#include "isolith/engine/line.h"

namespace isolith {

// False only when the line's even-odd test cannot hold for (x, y): outside
// its bounds in Y (exact: no edge spans y there), right of them in X (no
// crossing can lie right of the point), or left of them on a closed line
// (every edge spanning y crosses right of the point, an even number of
// them). X keeps a margin of a few units in the last place for the rounding
// of the crossing position, and no X test is made on coordinates so large
// that the crossing arithmetic could overflow.
bool MayContain(const GLine& line, double x, double y);

// Of nodes[0 .. count-1] the last whose first polygon contains the first
// vertex of `polygon`, or -1: the same node a plain search from the last
// entry to the first finds, with candidates skipped by their bounds.
template <class NodeAt>
int FindLastContaining(int count, NodeAt nodeAt, const GLine& polygon) {
    if (polygon.vertexCount < 1) {
        // Every line contains the first vertex of a line without vertices.
        for (int k = count - 1; k >= 0; --k)
            if (nodeAt(k)->FirstPolygon()) return k;
        return -1;
    }
    const double x = polygon.xs[0];
    const double y = polygon.ys[0];
    for (int k = count - 1; k >= 0; --k) {
        const GLine* candidate = nodeAt(k)->FirstPolygon();
        if (candidate && MayContain(*candidate, x, y) && candidate->ContainsPoint(x, y)) return k;
    }
    return -1;
}

}  // namespace isolith
