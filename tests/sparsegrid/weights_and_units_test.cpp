// Whole runs whose weights vanish or whose coordinates come in other units:
// a node without a positive weight sum has no value and no count, and the
// values do not depend on the units, on both ways of evaluating (every
// sample a candidate, and twelve nearest).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run_wait.h"

namespace sparsegrid {
namespace {

struct Samples {
    std::vector<double> x, y, z, w;
    void Add(double xs, double ys, double value, double weight) {
        x.push_back(xs);
        y.push_back(ys);
        z.push_back(value);
        w.push_back(weight);
    }
};

struct Result {
    std::vector<double> values;
    std::vector<int> counts;
};

// 21 x 21 nodes on [0, 10]^2 times `scale`, with the defaults the setters
// leave, then k nearest (0: every sample) and the power.
Result Grid(const Samples& s, double scale, int k, double power) {
    std::vector<double> x, y, grid;
    for (double v : s.x) x.push_back(v * scale);
    for (double v : s.y) y.push_back(v * scale);
    for (int i = 0; i <= 20; ++i) grid.push_back(0.5 * i * scale);
    GInvDst g;
    const int n = static_cast<int>(x.size());
    EXPECT_EQ(g.SetDataWithWeights(n, x.data(), y.data(), s.z.data(), s.w.data()), n);
    EXPECT_EQ(g.SetGrid(21, grid.data(), 21, grid.data()), 441);
    if (k > 0) g.SetNearestPoints(k);
    g.SetPower(power);
    EXPECT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    Result r{std::vector<double>(441), std::vector<int>(441)};
    EXPECT_EQ(g.GetValues(r.values.data()), 441);
    EXPECT_EQ(g.GetNumbers(r.counts.data()), 441);
    return r;
}

Samples Scattered(int n, double value, double spread) {
    std::mt19937 random(12);
    std::uniform_real_distribution<double> place(0.0, 10.0), offset(-spread, spread);
    Samples s;
    for (int i = 0; i < n; ++i) s.Add(place(random), place(random), value + offset(random), 1.0);
    return s;
}

// Five samples of weight 0: no node has data.
TEST(WeightsAndUnits, SamplesOfWeightZeroGiveNoData) {
    Samples s;
    for (int i = 0; i < 5; ++i) s.Add(2.0 * i, 1.5 * i, 100.0 + 7.5 * i, 0.0);
    for (int k : {0, 3}) {
        Result r = Grid(s, 1.0, k, 2.0);
        for (std::size_t node = 0; node < 441; ++node) {
            ASSERT_EQ(r.counts[node], 0) << "k " << k << " node " << node;
            ASSERT_EQ(r.values[node], 0.0) << "k " << k << " node " << node;
        }
    }
}

// A surface of 90 to 110 with three samples of weight 0 on nodes: the nodes
// they sit on have no data instead of a crater to 0, and every other node
// keeps a value of the surface.
TEST(WeightsAndUnits, SamplesOfWeightZeroDigNoCrater) {
    Samples s = Scattered(80, 100.0, 10.0);
    for (double at : {3.0, 5.0, 7.5}) s.Add(at, at, 0.0, 0.0);
    for (int k : {0, 12}) {
        Result r = Grid(s, 1.0, k, 2.0);
        for (double at : {3.0, 5.0, 7.5}) {
            std::size_t node = static_cast<std::size_t>(2.0 * at) * 21 + static_cast<std::size_t>(2.0 * at);
            EXPECT_EQ(r.counts[node], 0) << "k " << k << " at " << at;
        }
        for (std::size_t node = 0; node < 441; ++node) {
            if (r.counts[node] == 0) continue;
            EXPECT_GE(r.values[node], 90.0) << "k " << k << " node " << node;
            EXPECT_LE(r.values[node], 110.0) << "k " << k << " node " << node;
        }
    }
}

struct UnitsCase {
    const char* name;
    double power;
    double scale;  // of the coordinates against [0, 10]
    int k;         // 0: every sample a candidate
};

void PrintTo(const UnitsCase& c, std::ostream* os) {
    *os << c.name;
}

class Units : public ::testing::TestWithParam<UnitsCase> {};

// The same data in other units: every node reached, with the value it has
// at scale 1 (within the rounding of the scaled coordinates).
TEST_P(Units, GiveTheSameValues) {
    const UnitsCase& c = GetParam();
    Samples s = Scattered(60, 100.0, 30.0);
    Result plain = Grid(s, 1.0, c.k, c.power);
    Result scaled = Grid(s, c.scale, c.k, c.power);
    for (std::size_t node = 0; node < 441; ++node) {
        ASSERT_GT(plain.counts[node], 0) << node;
        ASSERT_EQ(scaled.counts[node], plain.counts[node]) << node;
        ASSERT_LE(std::fabs(scaled.values[node] - plain.values[node]), 1e-12 * std::fabs(plain.values[node]))
            << "node " << node << ": " << scaled.values[node] << " vs " << plain.values[node];
    }
}

const UnitsCase kUnits[] = {
    {"TimesTenToTheTwentiethAtPowerTwo", 2.0, 1e20, 0},
    {"TimesTenToTheTwentiethAtPowerTwoTwelveNearest", 2.0, 1e20, 12},
    // Units of 10 km against metres: most plain inverse eighth powers in
    // metres lie below 1e-30.
    {"TimesTenThousandAtPowerEight", 8.0, 1e4, 0},
    {"TimesTenThousandAtPowerEightTwelveNearest", 8.0, 1e4, 12},
    {"TimesTenToTheMinusFortiethAtPowerTwo", 2.0, 1e-40, 0},
    {"TimesTenToTheHundredthAtPowerThreeTwelveNearest", 3.0, 1e100, 12},
};

INSTANTIATE_TEST_SUITE_P(Scales, Units, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<UnitsCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace sparsegrid
