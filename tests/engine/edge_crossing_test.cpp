// Crossings of edges whose ends lie so far apart that the direct formula
// overflows, and the bits of every crossing the direct formula gets finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "isolith/engine/edge_crossing.h"

namespace isolith {
namespace {

// The crossing as it has always been computed, for regular crossings.
double DirectPosition(double a, double atA, double b, double atB, double z) {
    const double lo = std::min(a, b), hi = std::max(a, b), d = hi - lo;
    if (!(d > 1e-12)) return (atA + atB) * 0.5;
    return a <= b ? (hi - z) * (atA - atB) / d + atB : (hi - z) * (atB - atA) / d + atA;
}

std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof x);
    return bits;
}

void ExpectBetween(double position, double atA, double atB) {
    EXPECT_TRUE(std::isfinite(position)) << atA << " " << atB;
    EXPECT_GE(position, std::min(atA, atB));
    EXPECT_LE(position, std::max(atA, atB));
}

TEST(EdgeCrossing, FarApartEndsGiveACrossingBetweenThem) {
    const struct {
        double a, atA, b, atB, z;
        double expected;  // NaN: only between the ends
    } cases[] = {
        {0, -1e308, 2, 1e308, 1, 0.0},                 // halfway: the middle
        {2, -1e308, 0, 1e308, 1, 0.0},                 // descending
        {0, -1e308, 4, 1e308, 1, -5e307},              // a quarter of the way
        {0, DBL_MAX, 4, -DBL_MAX, 3, NAN},             // the largest doubles both ways
        {0, -DBL_MAX, 1, DBL_MAX, 1e-300, NAN},        // next to a: hard against it
        {1, 1e308, 1 + 1e-13, 1e308, 1, 1e308},        // nearly equal values: the middle of the ends
        {1, 1.5e308, 1 + 1e-13, 1.7e308, 1, 1.6e308},  // whose sum overflows
        {-1e308, -1e308, 1e308, 1e308, 0, 0.0},        // values and positions overflow alike
    };
    for (const auto& c : cases) {
        double position = 0, kind = 0;
        ASSERT_TRUE(EdgeCrossing({c.a, true, c.atA}, {c.b, true, c.atB}, c.z, position, kind)) << c.atA;
        EXPECT_EQ(kind, kRegularCrossing);
        ExpectBetween(position, c.atA, c.atB);
        if (!std::isnan(c.expected)) {
            EXPECT_DOUBLE_EQ(position, c.expected) << c.atA << " " << c.atB;
        }
    }
}

// Magnitudes from tiny to the largest double, either sign.
double AnyMagnitude(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-300, 1023);
    return std::ldexp(mantissa(rng), exponent(rng));
}

TEST(EdgeCrossing, DirectFormulaBitsStayWhereverTheyAreFinite) {
    std::mt19937_64 rng(20261225);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int direct = 0, weighted = 0;
    for (int i = 0; i < 1000000; ++i) {
        // Half the edges of ordinary grids, half of any magnitude.
        const bool ordinary = i % 2 == 0;
        const double atA = ordinary ? unit(rng) * 1000 : AnyMagnitude(rng);
        const double atB = ordinary ? atA + unit(rng) * 10 : AnyMagnitude(rng);
        const double a = ordinary ? unit(rng) * 100 : AnyMagnitude(rng);
        const double b = ordinary ? unit(rng) * 100 : AnyMagnitude(rng);
        const double lo = std::min(a, b), hi = std::max(a, b);
        const double z = lo + (hi - lo) * unit(rng);
        if (!(lo <= z && z < hi)) continue;
        double position = 0, kind = 0;
        ASSERT_TRUE(EdgeCrossing({a, true, atA}, {b, true, atB}, z, position, kind));
        const double expected = DirectPosition(a, atA, b, atB, z);
        if (std::isfinite(expected)) {
            ++direct;
            ASSERT_EQ(BitsOf(position), BitsOf(expected)) << a << " " << atA << " " << b << " " << atB << " " << z;
        } else {
            ++weighted;
            ExpectBetween(position, atA, atB);
        }
    }
    // Both ways were taken often.
    EXPECT_GT(direct, 500000);
    EXPECT_GT(weighted, 10000);
}

}  // namespace
}  // namespace isolith
