#pragma once

namespace isolith {

// a / b, except that a divisor of exactly zero gives 0.0 instead of an
// infinity or a NaN.
inline double SafeDivide(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}

}  // namespace isolith
