// The band of a row holds exactly the samples within its bound on y, sorted
// by x, whichever way the rows and bounds move from one row to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "sparsegrid/bands/row_band.h"

namespace sparsegrid {
namespace {

TEST(RowBand, HoldsTheSamplesWithinTheBoundSortedByX) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> lattice(0, 20);
    std::uniform_real_distribution<double> anywhere(0.0, 10.0);
    std::vector<Sample> samples(300);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Half on a lattice: equal x and y, and y distances equal to the bound.
        bool onLattice = i % 2 == 0;
        samples[i] = {onLattice ? lattice(random) * 0.5 : anywhere(random),
                      onLattice ? lattice(random) * 0.5 : anywhere(random), 1.0, 1.0};
    }
    struct Row {
        double y, bound;
    };
    // Up, down, a jump, the same row twice, the bound growing, shrinking,
    // zero, and a band beyond every sample.
    const Row rows[] = {{0.0, 1.0}, {0.5, 1.0}, {1.0, 2.25}, {1.0, 2.25}, {0.5, 0.25}, {9.5, 1.0},
                        {3.0, 0.0}, {3.0, 4.0}, {2.75, 4.0}, {-30, 1.0},  {5.0, 1e6},  {4.0, 0.25}};
    const SamplesByY sorted(samples, 1);
    RowBand band(sorted);
    for (const Row& row : rows) {
        band.Gather(row.y, row.bound);
        SCOPED_TRACE(::testing::Message() << "row " << row.y << " bound " << row.bound);
        std::multiset<int> want, got;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double dy = row.y - samples[i].y;
            if (dy * dy <= row.bound) want.insert(static_cast<int>(i));
        }
        for (std::size_t p = 0; p < band.Size(); ++p) {
            auto i = static_cast<std::size_t>(band.Orders()[p]);
            got.insert(static_cast<int>(i));
            double dy = row.y - samples[i].y;
            ASSERT_EQ(band.Xs()[p], samples[i].x);
            ASSERT_EQ(band.Dy2s()[p], dy * dy);
            ASSERT_EQ(band.Weights()[p], samples[i].weight);
            ASSERT_EQ(band.WeightedValues()[p], samples[i].value * samples[i].weight);
            if (p > 0) {
                ASSERT_LE(band.Xs()[p - 1], band.Xs()[p]);
            }
        }
        EXPECT_EQ(got, want);
        for (std::size_t p = band.Size(); p < band.Size() + RowBand::kPadding; ++p) {
            EXPECT_EQ(band.Xs()[p], INFINITY);
            EXPECT_EQ(band.Weights()[p], 0.0);
        }
    }
}

}  // namespace
}  // namespace sparsegrid
