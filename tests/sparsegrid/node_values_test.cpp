// The value and count of single nodes: closeness tests, ties, plateau, weights.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "sparsegrid/nodes/node_evaluator.h"
#include "sparsegrid/reference_gridder.h"

namespace sparsegrid {
namespace {

struct Case {
    const char* name;
    std::vector<Sample> samples;
    Settings settings;
    double x, y;
    double value;
    int count;
};

Settings With(int k, double power, double radius, double tolerance, double plateau = 0.0) {
    Settings s;
    s.nearestPoints = k;
    s.power = power;
    s.searchRadius = radius;
    s.tolerance = tolerance;
    s.plateau = plateau;
    return s;
}

const std::vector<Sample> kPair = {{0, 0, 1, 1}, {2, 0, 3, 1}};
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const Case kCases[] = {
    {"Midway", kPair, With(2, 2.0, 100, 0.1), 1.0, 0, 2.0, 2},
    {"InverseSquare", kPair, With(2, 2.0, 100, 0.1), 0.5, 0, (1 / 0.25 + 3 / 2.25) / (1 / 0.25 + 1 / 2.25), 2},
    {"PowerOne", kPair, With(2, 1.0, 100, 0.1), 0.5, 0, (1 / 0.5 + 3 / 1.5) / (1 / 0.5 + 1 / 1.5), 2},
    {"OnNodeOnly", kPair, With(2, 2.0, 100, 0.1), 0.05, 0, 1.0, 1},
    {"OnNodeOnlyOtherPower", kPair, With(2, 1.5, 100, 0.1), 0.05, 0, 1.0, 1},
    {"OnNodeIsStrict", kPair, With(2, 2.0, 100, 0.5), 0.5, 0, (1 / 0.25 + 3 / 2.25) / (1 / 0.25 + 1 / 2.25), 2},
    {"TwoOnNodeWeighted", {{0, 0, 1, 1}, {0.01, 0, 4, 3}, {1, 0, 100, 1}}, With(3, 2.0, 100, 0.1), 0, 0, 3.25, 2},
    {"FirstStoredWinsTie", {{-1, 0, 7, 1}, {1, 0, 9, 1}}, With(1, 2.0, 100, 0.1), 0, 0, 7.0, 1},
    {"LaterEqualToLargestStaysOut",
     {{3, 0, 30, 1}, {1, 0, 10, 1}, {0, 2, 20, 1}, {0, -2, 99, 1}},
     With(2, 2.0, 100, 0.1),
     0,
     0,
     (10 / 1.0 + 20 / 4.0) / (1 / 1.0 + 1 / 4.0),
     2},
    {"NearestTwoOfThree",
     {{3, 0, 30, 1}, {1, 0, 10, 1}, {2, 0, 20, 1}},
     With(2, 2.0, 100, 0.1),
     0,
     0,
     (10 / 1.0 + 20 / 4.0) / (1 / 1.0 + 1 / 4.0),
     2},
    {"RadiusBelowEverySample", kPair, With(2, 2.0, 0.4, 0.1), 1.0, 0, 0.0, 0},
    {"RadiusIsInclusive", kPair, With(2, 2.0, 1.0, 0.1), 1.0, 0, 2.0, 2},
    {"RadiusIsInclusiveOtherPower", kPair, With(2, 3.0, 1.0, 0.1), 1.0, 0, 2.0, 2},
    // 1.72^2 + 0.668^2 rounds to R^2 exactly; fused into one rounding it would
    // lie beyond. Eight samples near the row, all candidates: the vector sums
    // test the range.
    {"RadiusIsInclusiveAsSquaresRound",
     {{1.72, 0.668, 4, 1},
      {1, 0, 2, 1},
      {5, 0, 1, 1},
      {-5, 0, 1, 1},
      {5, 1, 1, 1},
      {-5, 1, 1, 1},
      {5, -1, 1, 1},
      {-5, -1, 1, 1}},
     With(8, 2.0, 1.8451623234826793, 0.1),
     0,
     0,
     (4 / 3.404624 + 2 / 1.0) / (1 / 3.404624 + 1 / 1.0),
     2},
    {"OutOfRangeNeitherAddsNorCounts", kPair, With(2, 2.0, 1.4, 0.1), 0.5, 0, 1.0, 1},
    {"Plateau", {{1, 0, 10, 1}, {3, 0, 20, 1}}, With(2, 2.0, 100, 0.0, 4.0), 0, 0, 170.0 / 13.0, 2},
    {"PlateauMakesTiesStoredOrderDecides",
     {{0.5, 0, 10, 1}, {0.1, 0, 20, 1}},
     With(1, 2.0, 100, 0.0, 1.0),
     0,
     0,
     10.0,
     1},
    {"ZeroWeightStillCounts", {{1, 0, 10, 0}, {2, 0, 20, 1}}, With(2, 2.0, 100, 0.1), 0, 0, 20.0, 2},
    // No positive weight sum, no value: counted as a node no sample reaches.
    {"AllWeightsZero", {{1, 0, 10, 0}, {2, 0, 20, 0}}, With(2, 2.0, 100, 0.1), 0, 0, 0.0, 0},
    {"OnNodeWeightsZero", {{0, 0, 10, 0}, {2, 0, 20, 1}}, With(2, 2.0, 100, 0.1), 0, 0, 0.0, 0},
    {"WeightsSumBelowZero", {{1, 0, 10, -2}, {2, 0, 20, 1}}, With(2, 2.0, 100, 0.1), 0, 0, 0.0, 0},
    {"NoSamples", {}, With(5, 2.0, 100, 0.1), 0, 0, 0.0, 0},
    {"NearestPointsBelowOneActsAsOne", kPair, With(0, 2.0, 100, 0.1), 0.5, 0, 1.0, 1},
    {"NegativeNearestPointsActsAsOne", kPair, With(-3, 1.0, 100, 0.1), 1.9, 0, 3.0, 1},
    // A tolerance of 0 or below puts nothing on the node, whatever the power.
    {"NegativeToleranceSquares", kPair, With(2, 2.0, 100, -0.6), 0.5, 0, (1 / 0.25 + 3 / 2.25) / (1 / 0.25 + 1 / 2.25),
     2},
    {"NegativeRadiusSquares", kPair, With(2, 2.0, -5.0, 0.1), 1.0, 0, 0.0, 0},
    {"NegativeRadiusStillTakesOnNode", kPair, With(2, 2.0, -5.0, 0.1), 0.05, 0, 1.0, 1},
    // A sample exactly at the node with no tolerance: the mean of such samples.
    {"CoincidentWithoutTolerance", {{0, 0, 6, 1}, {0, 0, 8, 3}, {1, 0, 100, 1}}, With(3, 2.0, 100, 0.0), 0, 0, 7.5, 2},
    {"CoincidentOtherPower", {{0, 0, 6, 1}, {1, 0, 100, 1}}, With(2, 1.5, 100, 0.0), 0, 0, 6.0, 1},
    // Nearly coincident is not coincident: its factor is 1, the other's 1e-320
    // relative to it, which adds nothing to the value but still counts.
    {"NearlyCoincidentTakesItsFactor", {{1e-160, 0, 6, 1}, {1, 0, 100, 1}}, With(2, 2.0, 100, 0.0), 0, 0, 6.0, 2},
    {"TinyWeightsStillGiveAValue", {{1, 0, 10, 1e-40}, {2, 0, 20, 1e-40}}, With(2, 2.0, 100, 0.1), 0, 0, 12.0, 2},
    {"NotANumberSampleNeverTakesPart", {{kNaN, 0, 50, 1}, {1, 0, 10, 1}}, With(1, 2.0, 100, 0.1), 0, 0, 10.0, 1},
    {"InfiniteSampleOutOfRange", {{kInf, 0, 50, 1}, {1, 0, 10, 1}}, With(2, 2.0, 100, 0.1), 0, 0, 10.0, 1},
    {"InfiniteRadiusCountsFarSamples", {{kInf, 0, 50, 1}, {1, 0, 10, 1}}, With(2, 2.0, kInf, 0.1), 0, 0, 10.0, 2},
    {"NodeNotANumber", kPair, With(2, 2.0, 100, 0.1), kNaN, 0, 0.0, 0},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class NodeValues : public ::testing::TestWithParam<Case> {};

TEST_P(NodeValues, MatchTheRules) {
    const Case& c = GetParam();
    const std::vector<double> column = {c.x};
    SearchTables tables(c.samples, c.settings, 1);
    NodeEvaluator evaluator(tables, c.settings, column);
    NodeResult r = evaluator.EvaluateRow(c.y, nullptr)[0];
    EXPECT_DOUBLE_EQ(r.value, c.value);
    EXPECT_EQ(r.count, c.count);
    NodeResult reference = testing::ReferenceNode(c.samples, c.settings, c.x, c.y);
    EXPECT_DOUBLE_EQ(reference.value, c.value);
    EXPECT_EQ(reference.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Nodes, NodeValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Both ways of evaluating (k at least the sample count, and k below it) on
// the same cases: k = 2 with 3 samples and k = 3 with 3 samples.
TEST(NodeValues, BothPathsAgreeOnTheOnNodeRule) {
    const std::vector<Sample> samples = {{0, 0, 1, 1}, {2, 0, 3, 1}, {5, 5, 9, 1}};
    for (int k : {2, 3}) {
        const std::vector<double> column = {0.05};
        const Settings settings = With(k, 2.0, 100, 0.1);
        SearchTables tables(samples, settings, 1);
        NodeEvaluator evaluator(tables, settings, column);
        NodeResult r = evaluator.EvaluateRow(0, nullptr)[0];
        EXPECT_EQ(r.value, 1.0);
        EXPECT_EQ(r.count, 1);
    }
}

}  // namespace
}  // namespace sparsegrid
