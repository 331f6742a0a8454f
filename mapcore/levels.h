#pragma once

#include <vector>

#include "isolith_map.h"

namespace mapcore {

// The colour scale holds at most 1256 colours, one per band, so a map has
// fewer levels than that; this is the program's own bound.
constexpr int kMaxLevels = ISOLITH_MAP_MAX_LEVELS;

// Levels at multiples of a round step (1, 2, 2.5 or 5 times a power of ten)
// strictly between minimum and maximum: count of them when a round step
// gives that many, else as near count as a round step gives (the coarser
// step when two are equally near). A range with no such
// multiple gets the single level (minimum + maximum) / 2; a flat one (its
// width within rounding noise of its values) the level minimum, which
// leaves the whole grid in one band.
std::vector<double> RoundLevels(double minimum, double maximum, int count);

// Every offset + k * interval strictly between minimum and maximum; the same
// fallbacks as above. Throws MapError for a
// non-positive interval or one that would give more than kMaxLevels levels.
std::vector<double> IntervalLevels(double minimum, double maximum, double interval, double offset = 0.0);

// The user's list, sorted ascending without repeats; throws MapError when
// it is empty or longer than kMaxLevels.
std::vector<double> ListLevels(std::vector<double> levels);

// The levels a map is contoured or drawn at: 1 to kMaxLevels finite values,
// strictly ascending; throws MapError for others.
void RequireMapLevels(const std::vector<double>& levels);

// Decimal places (0 to maxPlaces) that show every level without rounding;
// a level that is not 0 never counts as shown by a 0.
int DecimalsFor(const std::vector<double>& levels, int maxPlaces = 6);

// The decimals of every number that names a level, on the lines and in the
// legend alike: as many as the levels need ("300 m", "1000.001"), up to 15.
int LevelDecimals(const std::vector<double>& levels);

// Equally spaced levels, to a millionth of their span; the legend gives
// uneven ones boxes of equal height.
bool LevelsAreEven(const std::vector<double>& levels);

// Round axis ticks for the span from low to high: about count of them at a
// round step, the first at the smallest multiple of the step not below low.
struct TickPlan {
    double first = 0.0, step = 1.0;
    int intervals = 0;  // ticks after the first that still lie within the span
    int decimals = 0;   // places that show every tick exactly
};
TickPlan RoundTicks(double low, double high, int count);

}  // namespace mapcore
