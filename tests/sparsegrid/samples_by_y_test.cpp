// The samples sorted by y: one order (equal y in stored order) whatever the
// number of threads that sort them and however the count splits into pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "sparsegrid/bands/samples_by_y.h"

namespace sparsegrid {
namespace {

TEST(SamplesByY, SortedByYThenStoredPositionOnAnyThreadCount) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> lattice(0, 6);
    std::uniform_real_distribution<double> anywhere(-3.0, 3.0);
    // Fewer samples than pieces, none, one, and counts that split unevenly;
    // most y on a lattice, so that many are equal.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{17}, std::size_t{1001}}) {
        std::vector<Sample> samples(n);
        for (std::size_t i = 0; i < n; ++i) {
            double y = i % 4 == 0 ? anywhere(random) : lattice(random) * 0.5;
            samples[i] = {anywhere(random), y, anywhere(random), 1.0 + static_cast<double>(i % 3)};
        }
        std::vector<std::size_t> want(n);
        std::iota(want.begin(), want.end(), std::size_t{0});
        std::stable_sort(want.begin(), want.end(),
                         [&](std::size_t a, std::size_t b) { return samples[a].y < samples[b].y; });
        for (int threads : {1, 2, 3, 16}) {
            SCOPED_TRACE(::testing::Message() << n << " samples on " << threads << " threads");
            const SamplesByY sorted(samples, threads);
            ASSERT_EQ(sorted.Size(), n);
            for (std::size_t r = 0; r < n; ++r) {
                const Sample& s = samples[want[r]];
                ASSERT_EQ(sorted.Orders()[r], static_cast<double>(want[r]));
                ASSERT_EQ(sorted.Xs()[r], s.x);
                ASSERT_EQ(sorted.Ys()[r], s.y);
                ASSERT_EQ(sorted.Weights()[r], s.weight);
                ASSERT_EQ(sorted.WeightedValues()[r], s.value * s.weight);
            }
        }
    }
}

}  // namespace
}  // namespace sparsegrid
