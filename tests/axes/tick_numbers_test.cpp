/*
 * Checks the arithmetic behind tick numbers: choosing a round value within a range, counting the
 * decimals that a difference needs, and counting the places that write a value. The functions keep
 * no state between calls, so each table row stands alone.
 */
#include "isolith/axes/tick_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace isolith {
namespace {

struct NiceCase {
    double a, b, expected;
};

TEST(NiceNumber, ValueWithFewestDigitsBetweenTheEnds) {
    // From 12.5 to 25 the single digit of 20 wins. Among equally short values the one farthest
    // from zero is taken, as 9 in 4.8 to 9.6, while a range with zero inside gives 0.
    const NiceCase cases[] = {
        {0, 5, 5},          {12.5, 25, 20}, {4.8, 9.6, 9},          {1000, 1001.2, 1001},
        {-50, -45, -50},    {-3, 7, 0},     {0.1, 0.2, 0.2},        {0, 0.05, 0.05},
        {0.125, 0.25, 0.2}, {3, 3, 3},      {1e12, 1.5e12, 1.5e12}, {1e12, 1.025e12, 1.02e12},
    };
    for (const NiceCase& c : cases) {
        EXPECT_NEAR(NiceNumber(c.a, c.b), c.expected, 1e-12 * std::fabs(c.expected)) << c.a << " " << c.b;
    }
}

TEST(NiceNumber, EndsBeyondTheIntegerRangeOrInfiniteStayDefined) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NiceNumber(-inf, inf), 0.0);
    EXPECT_EQ(NiceNumber(inf, inf), inf);
    EXPECT_EQ(NiceNumber(5.0, inf), 5.0);
    EXPECT_TRUE(std::isnan(NiceNumber(std::nan(""), 1.0)));
    EXPECT_NEAR(NiceNumber(3e15, 3.5e15), 3.5e15, 1e-12 * 3.5e15);
    EXPECT_NEAR(NiceNumber(-1e300, -0.9e300), -1e300, 1e-12 * 1e300);
}

struct DecimalsCase {
    double a, b;
    int expected;
};

TEST(DecimalsOf, CountsTheTensADifferenceBelowOneNeeds) {
    // A difference is multiplied by ten until it reaches one: 0.05 becomes 0.5, then 5, hence 2.
    // The row with 1e-31 counts as no difference.
    const DecimalsCase cases[] = {
        {0, 0.05, 2},
        {0, 0.1, 1},
        {0.2, 0.3, 2} /* 0.0999... in doubles */,
        {0.7, 0.7999999999999999, 2},
        {0, 1, 0},
        {0, 20, 0},
        {5, 5, 0},
        {0, 1e-31, 0},
        {0, 1e-30, 30},
        {1, 0.5, 1},
        {0, std::nan(""), 0},
    };
    for (const DecimalsCase& c : cases) EXPECT_EQ(DecimalsOf(c.a, c.b), c.expected) << c.a << " " << c.b;
}

struct PlacesCase {
    double value;
    int expected;
};

TEST(PlacesToWrite, FewestPlacesThatWriteTheValue) {
    // The tail of 0.30000000000000004 is rounding noise and earns no places; 1e-40 stops at the
    // limit of 32.
    const PlacesCase cases[] = {
        {5, 0},     {-50, 0},  {0, 0},     {0.5, 1},       {0.05, 2},   {0.30000000000000004, 1},
        {-2.25, 2}, {1e12, 0}, {0.125, 3}, {1234.5678, 4}, {1e-40, 32}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const PlacesCase& c : cases) EXPECT_EQ(PlacesToWrite(c.value, 32), c.expected) << c.value;
}

}  // namespace
}  // namespace isolith
