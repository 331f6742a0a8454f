#include "mapcore/levels.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "mapcore/map_error.h"

namespace mapcore {
namespace {

double NiceStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double mantissa : {1.0, 2.0, 2.5, 5.0})
        if (mantissa * power >= raw * (1.0 - 1e-12)) return mantissa * power;
    return 10.0 * power;
}

// k * step written with as few digits as the step needs, so that 0.1 * 3 is
// the 0.3 the user reads in the legend.
double Snap(double value, double step) {
    const int places = std::clamp(static_cast<int>(-std::floor(std::log10(step))) + 2, 0, 15);
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale + 0.0;  // + 0.0 turns -0 into 0, which prints without a sign
}

// Ranges this small against their values are noise of the arithmetic (a
// flat surface gridded comes back as 3 +- 1e-15). Such a grid gets its
// minimum as the one level, which puts every node in one band instead of
// tracing the noise.
bool IsFlat(double minimum, double maximum) {
    return !(maximum - minimum > 1e-9 * std::max(std::fabs(minimum), std::fabs(maximum)));
}

std::vector<double> MultiplesInside(double minimum, double maximum, double step) {
    std::vector<double> levels;
    // Counting with an int keeps the loop finite whatever the doubles do.
    const double first = std::floor(minimum / step) + 1.0;
    const double count = std::min(std::ceil(maximum / step) - first + 1.0, double(kMaxLevels) + 1.0);
    for (int i = 0; i < count; ++i) {
        double level = Snap((first + i) * step, step);
        if (level > minimum && level < maximum) levels.push_back(level);
    }
    if (levels.empty()) levels.push_back(0.5 * (minimum + maximum));
    return levels;
}

std::string Shortest(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Levels are chosen on the difference of the grid's ends, which must exist.
void RequireFiniteRange(double minimum, double maximum) {
    if (!std::isfinite(maximum - minimum))
        throw MapError("the values range from " + Shortest(minimum) + " to " + Shortest(maximum) +
                       ", wider than levels can be chosen for; give the levels as a list");
}

}  // namespace

std::vector<double> RoundLevels(double minimum, double maximum, int count) {
    RequireFiniteRange(minimum, maximum);
    if (IsFlat(minimum, maximum)) return {minimum};
    if (count < 1) return {0.5 * (minimum + maximum)};
    // The round steps near the plain division, each giving its own number of
    // multiples inside the range: the one whose number is nearest the count
    // wins, the coarser of two equally near.
    const double power = std::pow(10.0, std::floor(std::log10((maximum - minimum) / count)));
    std::vector<double> best;
    for (double scale : {power * 10.0, power, power / 10.0}) {
        for (double mantissa : {5.0, 2.5, 2.0, 1.0}) {
            const double step = mantissa * scale;
            if ((maximum - minimum) / step > kMaxLevels) continue;
            std::vector<double> levels = MultiplesInside(minimum, maximum, step);
            const auto distance = [count](const std::vector<double>& l) {
                return std::abs(static_cast<long long>(l.size()) - count);
            };
            if (best.empty() || distance(levels) < distance(best)) best = std::move(levels);
        }
    }
    return best.empty() ? MultiplesInside(minimum, maximum, NiceStep((maximum - minimum) / count)) : best;
}

std::vector<double> IntervalLevels(double minimum, double maximum, double interval, double offset) {
    if (!(interval > 0.0)) throw MapError("the interval must be positive");
    RequireFiniteRange(minimum, maximum);
    if (IsFlat(minimum, maximum)) return {minimum};
    const double count = (maximum - minimum) / interval;
    if (count > kMaxLevels)
        throw MapError("an interval of " + Shortest(interval) + " gives about " + Shortest(count) +
                       " levels; at most " + std::to_string(kMaxLevels) + " are allowed");
    // The multiples are found on the range shifted by the offset, so that they
    // are as round as the interval itself before the offset is added back.
    std::vector<double> levels = MultiplesInside(minimum - offset, maximum - offset, interval);
    for (double& level : levels) level += offset;
    return levels;
}

std::vector<double> ListLevels(std::vector<double> levels) {
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    if (levels.empty()) throw MapError("the list of levels is empty");
    if (static_cast<int>(levels.size()) > kMaxLevels)
        throw MapError("a list holds at most " + std::to_string(kMaxLevels) + " levels");
    return levels;
}

void RequireMapLevels(const std::vector<double>& levels) {
    if (levels.empty() || static_cast<int>(levels.size()) > kMaxLevels)
        throw MapError("a map needs 1 to " + std::to_string(kMaxLevels) + " levels");
    if (!std::all_of(levels.begin(), levels.end(), [](double v) { return std::isfinite(v); }) ||
        std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<double>()) != levels.end())
        throw MapError("the levels must be finite and strictly ascending");
}

TickPlan RoundTicks(double low, double high, int count) {
    TickPlan plan;
    if (IsFlat(low, high) || count < 1) {
        plan.first = low;
        plan.decimals = DecimalsFor({low});
        return plan;
    }
    plan.step = NiceStep((high - low) / count);
    plan.first = Snap(std::ceil(low / plan.step - 1e-9) * plan.step, plan.step);
    plan.intervals = static_cast<int>(std::floor((high - plan.first) / plan.step + 1e-9));
    plan.decimals = DecimalsFor({plan.first, plan.step});
    return plan;
}

int DecimalsFor(const std::vector<double>& levels, int maxPlaces) {
    for (int places = 0; places < maxPlaces; ++places) {
        const double scale = std::pow(10.0, places);
        bool exact = std::all_of(levels.begin(), levels.end(), [&](double v) {
            double scaled = v * scale;
            const double rounded = std::round(scaled);
            // Levels of 1e-7 would otherwise all read 0.
            if (rounded == 0.0 && v != 0.0) return false;
            // Within a millionth of the last place, or within the few ulps
            // by which arithmetic misses a decimal. A slack relative to the
            // value would take 10760000.1 for 10760000.
            return std::fabs(scaled - rounded) <= 1e-6 + 8.0 * DBL_EPSILON * std::fabs(scaled);
        });
        if (exact) return places;
    }
    return maxPlaces;
}

int LevelDecimals(const std::vector<double>& levels) {
    return DecimalsFor(levels, 15);
}

bool LevelsAreEven(const std::vector<double>& levels) {
    if (levels.size() < 3) return true;
    double shortest = levels[1] - levels[0], longest = shortest;
    for (std::size_t k = 2; k < levels.size(); ++k) {
        shortest = std::min(shortest, levels[k] - levels[k - 1]);
        longest = std::max(longest, levels[k] - levels[k - 1]);
    }
    return longest - shortest <= 1e-6 * (levels.back() - levels.front());
}

}  // namespace mapcore
