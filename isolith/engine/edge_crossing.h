#pragma once

#include <algorithm>
#include <cmath>

#include "isolith/engine/crossing_point.h"

namespace isolith {

// One end of a cell edge: its value, whether it holds data and its
// coordinate along the edge.
struct EdgeEnd {
    double value;
    bool hasData;
    double at;
};

// The point (hi - z) / (hi - lo) of the way from `from` to `to`, for ends so
// far apart (beyond half the largest double) that their difference
// overflows: each end is weighted instead, and the result is held between
// the two against the rounding of the weights.
inline double WeightedBetween(double from, double to, double hi, double lo, double z) {
    double t = (hi - z) / (hi - lo);
    if (std::isinf(hi - lo)) t = (hi * 0.5 - z * 0.5) / (hi * 0.5 - lo * 0.5);
    const double between = from * (1 - t) + to * t;
    return std::clamp(between, std::min(from, to), std::max(from, to));
}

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
    // Measured from the end holding hi.
    const double from = ascending ? b.at : a.at;
    const double to = ascending ? a.at : b.at;
    const bool close = !(d > 1e-12);
    position = close ? (a.at + b.at) * 0.5 : (hi - z) * (to - from) / d + from;
    // Only positions whose sum or difference overflows take the slower way,
    // so every other crossing keeps the bits of the direct formula.
    if (!std::isfinite(position) && std::isfinite(a.at) && std::isfinite(b.at))
        position = close ? a.at * 0.5 + b.at * 0.5 : WeightedBetween(from, to, hi, lo, z);
    kind = kRegularCrossing;
    return true;
}

}  // namespace isolith
