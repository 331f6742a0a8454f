#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace isolith {

// Truncation toward zero that is defined for every double: beyond the int
// range it saturates at the range's ends, and NaN gives 0. Far or infinite
// world points thus land on an extreme pixel and are clipped, never wrap.
inline int SaturatingTrunc(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Brings a sum or difference of pixel values, taken in 64 bits, back into
// the int range.
inline int SaturatingInt(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Squared distance of two pixel points. The differences are exact in 64
// bits; the squares are taken in double because two saturated coordinates
// can be 2^32 apart and their square would overflow any integer type.
inline double SquaredPixelDistance(int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(std::int64_t{x2} - x1);
    const double dy = static_cast<double>(std::int64_t{y2} - y1);
    return dx * dx + dy * dy;
}

}  // namespace isolith
