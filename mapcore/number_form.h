#pragma once

#include <vector>

namespace mapcore {

// How a map writes every number that names a level, on its lines and in its
// legend alike, so that one level reads the same in both.
struct NumberForm {
    // printf's general form (%g) with `places` significant digits; else
    // fixed-point with `places` decimals.
    bool general = false;
    int places = 0;
};

// isolith's legend writes its numbers in the general form when both of its
// limits lie strictly within +-1e-5 (isolith_ext.h), and in fixed-point form
// otherwise; the labels follow it. In the general form the places are the
// significant digits the levels need ("3.5e-06"), else the decimals they
// need (LevelDecimals). Plain function: any thread.
NumberForm LevelNumberForm(const std::vector<double>& levels, double lower, double upper);

}  // namespace mapcore
