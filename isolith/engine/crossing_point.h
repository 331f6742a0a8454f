#pragma once

namespace isolith {

// Where a level crosses a cell edge. Kind 1.0 marks a regular crossing
// between two nodes with data, -1.0 a boundary point placed on the one node
// with data where its neighbour along the edge has none.
struct CrossingPoint {
    double x;
    double y;
    double kind;
};

constexpr double kRegularCrossing = 1.0;
constexpr double kBoundaryPoint = -1.0;

}  // namespace isolith
