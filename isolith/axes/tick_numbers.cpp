#include "isolith/axes/tick_numbers.h"

#include <cmath>

namespace isolith {

int DecimalsOf(double a, double b) {
    double d = std::fabs(a - b);
    if (d < 1e-30 || d >= 1.0) return 0;
    int count = 0;
    // d >= 1e-30 here, so this ends after at most 31 multiplications; a NaN
    // difference fails the test at once.
    while (d < 1.0) {
        d *= 10.0;
        ++count;
    }
    return count;
}

double NiceNumber(double a, double b) {
    if (std::fabs(a - b) < 1e-10) return a;
    if (a * b < 0.0) return 0.0;
    // No value between infinite or undefined ends has few digits.
    if (!std::isfinite(a) || !std::isfinite(b)) return a;

    // The scaled ends are truncated as doubles: they are whole numbers all the
    // same, and an axis at 1e12 does not overflow an integer.
    double m = 1.0;
    double ia = std::trunc(a);
    double ib = std::trunc(b);
    while (ia == ib && m <= 1e9) {
        m *= 10.0;
        ia = std::trunc(m * a);
        ib = std::trunc(m * b);
    }
    // Coarsen until the ends agree; r keeps the end of the previous, finer
    // scale. m shrinks by ten each time, so both ends reach 0 for finite a, b.
    double r = ia;
    while (ia < ib) {
        m *= 0.1;
        r = a < 0.0 ? ia : ib;
        ia = std::trunc(m * a);
        ib = std::trunc(m * b);
    }
    return r * 0.1 / m;
}

int PlacesToWrite(double value, int maxPlaces) {
    if (!std::isfinite(value) || value == 0.0) return 0;
    const double tolerance = 1e-9 * std::fabs(value);
    double scale = 1.0;
    for (int places = 0; places < maxPlaces; ++places) {
        const double scaled = value * scale;
        if (std::fabs(scaled - std::round(scaled)) <= tolerance * scale) return places;
        scale *= 10.0;
    }
    return maxPlaces;
}

}  // namespace isolith
