#pragma once

#include "isolith/engine/crossing_point.h"

namespace isolith {

// One end of a cell edge: its value, whether it holds data and its
// coordinate along the edge.
struct EdgeEnd {
    double value;
    bool hasData;
    double at;
};

// Where level z crosses the edge from a to b: fills position and kind and
// returns true, or returns false when it does not cross. A boundary point
// sits on the one end with data that lies above z; a regular crossing needs
// lo <= z < hi, so a node equal to z counts as not above.
inline bool EdgeCrossing(const EdgeEnd& a, const EdgeEnd& b, double z, double& position, double& kind) {
    if ((a.value > z && b.value > z) || (a.value < z && b.value < z)) return false;
    if (!a.hasData) {
        if (!b.hasData || !(b.value > z)) return false;
        position = b.at;
        kind = kBoundaryPoint;
        return true;
    }
    if (!b.hasData) {
        if (!(a.value > z)) return false;
        position = a.at;
        kind = kBoundaryPoint;
        return true;
    }
    const bool ascending = a.value <= b.value;
    const double lo = ascending ? a.value : b.value;
    const double hi = ascending ? b.value : a.value;
    // Written so that a value that is not a number never crosses.
    if (!(lo <= z && z < hi)) return false;
    const double d = hi - lo;
    if (!(d > 1e-12))
        position = (a.at + b.at) * 0.5;
    else if (ascending)
        position = (hi - z) * (a.at - b.at) / d + b.at;
    else
        position = (hi - z) * (b.at - a.at) / d + a.at;
    kind = kRegularCrossing;
    return true;
}

}  // namespace isolith
