#pragma once

#include <vector>

#include "isolith/engine/line.h"

namespace isolith {

// The edges of a line filed by horizontal slabs of its bounds, so that the
// even-odd test for a point only looks at the edges whose Y span can hold
// it. Each edge is tested with the very arithmetic of GLine::ContainsPoint
// and the result is a parity, which does not depend on the order of the
// edges: the answer is exactly ContainsPoint's.
class EdgeSlabs {
public:
    explicit EdgeSlabs(const GLine& line);
    bool Contains(const GLine& line, double x, double y) const;

private:
    int SlabOf(double y) const;

    double yMin = 0.0;
    double scale = 0.0;
    int slabCount = 1;
    std::vector<int> starts;  // slab s holds edges[starts[s] .. starts[s + 1] - 1]
    std::vector<int> edges;   // edge i runs from vertex i - 1 (the last for i = 0) to i
};

}  // namespace isolith
