/*
 * Checks how contour levels and axis ticks are chosen, from a wished count, a fixed interval or a
 * given list, and how many decimals print them. Levels made from a range lie strictly inside it
 * unless it is flat, while ticks may sit on its ends. Results are compared exactly, so rounding
 * noise in a level fails a test. Input that gives no usable levels throws MapError.
 */
#include "mapcore/levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mapcore/map_error.h"

namespace mapcore {
namespace {

TEST(Levels, RoundLevelsUseRoundStepsStrictlyInsideTheRange) {
    // The count is a wish, and the round step whose number of levels comes nearest wins: for 0 to
    // 100 and 15, step 5 gives 19 levels (4 off) and step 10 gives 9 (6 off).
    struct Case {
        double minimum, maximum;
        int count;
        std::vector<double> levels;
    } cases[] = {
        {0.0, 100.0, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {3.7, 97.2, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {0.0, 1.0, 4, {0.2, 0.4, 0.6, 0.8}},  // exactly four where a round step gives them
        {0.0, 1.0, 3, {0.25, 0.5, 0.75}},
        {-0.35, 0.35, 3, {-0.25, 0.0, 0.25}},
        {0.1, 0.75, 6, {0.2, 0.3, 0.4, 0.5, 0.6, 0.7}},
        {0.0, 100.0, 15, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}},  // 19, not 9
        {0.1, 0.75, 13, {0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7}},
        {1013.2, 1031.9, 5, {1015, 1020, 1025, 1030}},
        {5.0, 5.0, 10, {5.0}},
        {2.9999999999999991, 3.0000000000000013, 10, {2.9999999999999991}},  // a flat grid's noise
        {1.0, 1.04, 1, {1.02}},
    };
    // The doubles must match to the last bit. Adding up steps would not do: 0.2 + 0.1 is
    // 0.30000000000000004, not the 0.3 expected.
    for (const Case& c : cases) EXPECT_EQ(RoundLevels(c.minimum, c.maximum, c.count), c.levels) << c.minimum;
}

// Levels are multiples of the interval, with both ends left out. Where no multiple falls inside,
// as with 5 in 1 to 2, the middle 1.5 stands in.
TEST(Levels, IntervalLevelsAndTheirBound) {
    EXPECT_EQ(IntervalLevels(-12.0, 31.0, 10.0), (std::vector<double>{-10, 0, 10, 20, 30}));
    EXPECT_EQ(IntervalLevels(0.0, 30.0, 10.0), (std::vector<double>{10, 20}));
    EXPECT_EQ(IntervalLevels(1.0, 2.0, 5.0), (std::vector<double>{1.5}));
    EXPECT_EQ(IntervalLevels(7.0, 7.0, 1.0), (std::vector<double>{7.0}));
    EXPECT_THROW(IntervalLevels(0.0, 1e6, 1.0), MapError);
    EXPECT_THROW(IntervalLevels(0.0, 1.0, 0.0), MapError);
    // A range wider than a double holds has no step to divide it.
    EXPECT_THROW(IntervalLevels(-1e308, 1e308, 1e300), MapError);
    // A count beyond a long long is printed, not converted.
    std::string message;
    // Caught by hand to read the text. If nothing is thrown, the message stays empty and the
    // comparison below fails.
    try {
        IntervalLevels(0.0, 1e290, 1e-10);
    } catch (const MapError& error) {
        message = error.what();
    }
    EXPECT_EQ(message,
              "an interval of 1e-10 gives about 1e+300 levels; at most " + std::to_string(kMaxLevels) + " are allowed");
    EXPECT_THROW(RoundLevels(-1e308, 1e308, 10), MapError);
}

TEST(Levels, ListIsSortedWithoutRepeats) {
    EXPECT_EQ(ListLevels({3, 1, 2, 3}), (std::vector<double>{1, 2, 3}));
    EXPECT_THROW(ListLevels({}), MapError);
}

TEST(Levels, DecimalsShowEveryLevel) {
    EXPECT_EQ(DecimalsFor({10, 20, 30}), 0);
    EXPECT_EQ(DecimalsFor({0.25, 0.5}), 2);
    // 0.1 * 3 is 0.30000000000000004 in a double, and that noise must not ask for more places than
    // 0.3 needs.
    EXPECT_EQ(DecimalsFor({0.1 * 3, 0.7}), 1);
    EXPECT_EQ(DecimalsFor({1.0 / 3.0}), 6);
    // Small levels are not all shown as 0; more places where asked for.
    EXPECT_EQ(DecimalsFor({1e-7, 2e-7}), 6);
    // The second argument is the most places allowed. Without it the answer stops at 6, as for 1/3
    // above.
    EXPECT_EQ(DecimalsFor({1e-7, 2e-7}, 15), 7);
    EXPECT_EQ(DecimalsFor({-1e-7, 0.0, 1e-7}, 15), 7);
    EXPECT_EQ(DecimalsFor({1000.001, 1000.002}, 15), 3);
    EXPECT_EQ(DecimalsFor({5e6, 5.1e6}, 15), 0);
    // Large values keep the places that tell them apart.
    EXPECT_EQ(DecimalsFor({10760000.1, 10760000.2}, 15), 1);
    EXPECT_EQ(DecimalsFor({100000.25}, 15), 2);
    EXPECT_EQ(DecimalsFor({10760000, 10760001}, 15), 0);
    EXPECT_EQ(DecimalsFor({10760000.1 * 3, 0.7 + 10760000}, 15), 1);
}

TEST(Levels, EvenLevelsAreEquallySpacedToAMillionthOfTheirSpan) {
    const struct {
        std::vector<double> levels;
        bool even;
    } cases[] = {
        {{100, 200, 300}, true},     {{5e6, 5.1e6, 5.2e6}, true},
        {{1e-7, 2e-7, 3e-7}, true},  {{0.1, 0.2, 0.30000000000000004}, true},
        {{1, 2, 5, 10, 100}, false}, {{7}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelsAreEven(c.levels), c.even) << c.levels.size();
}

// The intervals are the gaps, not the ticks: 0.02 to 11.98 at step 2 has ticks 2, 4, 6, 8 and 10,
// so 4 intervals.
TEST(Levels, RoundTicksStartAtTheFirstMultipleInside) {
    struct Case {
        double low, high;
        int count;
        double first, step;
        int intervals, decimals;
    } cases[] = {
        {0.02, 11.98, 8, 2, 2, 4, 0},        {0.0, 9.0, 10, 0, 1, 9, 0},
        {-0.35, 0.35, 3, -0.25, 0.25, 2, 2}, {500012.5, 500987.5, 5, 500200, 200, 3, 0},
        {3.0, 3.0, 5, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        TickPlan plan = RoundTicks(c.low, c.high, c.count);
        EXPECT_EQ(plan.first, c.first) << c.low;
        EXPECT_EQ(plan.step, c.step) << c.low;
        EXPECT_EQ(plan.intervals, c.intervals) << c.low;
        EXPECT_EQ(plan.decimals, c.decimals) << c.low;
    }
    // A first tick at zero prints as 0, not -0.
    EXPECT_FALSE(std::signbit(RoundTicks(0.0, 12.0, 6).first));
}

}  // namespace
}  // namespace mapcore
