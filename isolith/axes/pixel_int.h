#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace isolith {

// Truncation toward zero that stays defined for every double: values beyond
// the int range saturate at its ends and NaN gives 0. Pixel rules truncate
// reals that may come from far or infinite world coordinates.
inline int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Pixel sums and differences are taken in 64 bits and brought back here, so
// that a coordinate already saturated at the int range cannot overflow.
inline int SaturateToInt(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int PixelSum(int a, std::int64_t b) { return SaturateToInt(a + b); }

}  // namespace isolith
