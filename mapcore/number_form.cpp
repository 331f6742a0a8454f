#include "mapcore/number_form.h"

#include <cmath>

#include "mapcore/levels.h"

namespace mapcore {
namespace {

constexpr double kGeneralFormLimit = 1e-5;

// Significant digits that show every level exactly: the decimals of the
// levels' mantissas, plus the digit before the point. 0 needs none.
int SignificantDigits(const std::vector<double>& levels) {
    std::vector<double> mantissas;
    for (double level : levels)
        if (level != 0.0 && std::isfinite(level))
            mantissas.push_back(std::fabs(level) / std::pow(10.0, std::floor(std::log10(std::fabs(level)))));
    return mantissas.empty() ? 1 : DecimalsFor(mantissas, 14) + 1;
}

}  // namespace

NumberForm LevelNumberForm(const std::vector<double>& levels, double lower, double upper) {
    if (lower > -kGeneralFormLimit && upper < kGeneralFormLimit) return {true, SignificantDigits(levels)};
    return {false, LevelDecimals(levels)};
}

}  // namespace mapcore
