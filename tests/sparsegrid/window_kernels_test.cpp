// Both builds of the lane loops (the baseline one and the one this processor
// takes) keep, drop and sum exactly what a plain loop over the places does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sparsegrid/kernels/window_kernels.h"

namespace sparsegrid {
namespace {

// Runs the kernels in the order a row needs them: measure, drop the farthest, then bound, nearest
// and sums over what is left. Each step works on the d2s the one before it wrote, so an early
// mismatch also upsets the later checks.
TEST(WindowKernels, BothBuildsMatchAPlainLoop) {
    std::mt19937 random(8);
    std::uniform_int_distribution<int> lattice(0, 8);
    std::uniform_real_distribution<double> weight(0.5, 2.0);
    for (const WindowKernels* kernels : {&BaselineWindowKernels(), &ChooseWindowKernels()}) {
        for (std::size_t places : {1, 5, 8, 13, 24}) {
            // Places on a lattice (ties, and distances equal to the bound),
            // then the padding a band keeps past its end.
            const std::size_t lanes = (places + kernels->step - 1) / kernels->step * kernels->step;
            // The padding lies at infinite x, so its distance exceeds any finite bound and it must
            // come out as dropped. With a step of 4, 5 places fill 8 lanes, 3 of them padding.
            std::vector<double> xs(lanes, INFINITY), dy2s(lanes, 0.0), orders(lanes, -1.0);
            std::vector<double> weights(lanes, 0.0), weighted(lanes, 0.0), d2s(lanes);
            for (std::size_t j = 0; j < places; ++j) {
                xs[j] = lattice(random) * 0.5;
                dy2s[j] = lattice(random) * 0.25;
                // Distinct for up to 31 places, as 7 and 31 share no factor, and not ascending: 0,
                // 7, 14, 21, 28, 4. The last in rank is thus often not the last in place.
                orders[j] = static_cast<double>((j * 7) % 31);
                weights[j] = weight(random);
                weighted[j] = weights[j] * lattice(random);
            }
            const double x = 2.0, plateau = 0.5, bound = 4.0;
            SCOPED_TRACE(::testing::Message() << "step " << kernels->step << ", " << places << " places");

            // A value measure cannot leave as a result, which shows that it is written even when
            // nothing is kept.
            double farthest = -1.0;
            std::size_t kept = kernels->measure(xs.data(), dy2s.data(), lanes, x, plateau, bound, d2s.data(), farthest);
            // -1 marks a dropped place; real squared distances are not negative.
            std::vector<double> want(lanes, -1.0);
            std::size_t wantKept = 0;
            double wantFarthest = 0.0;
            for (std::size_t j = 0; j < lanes; ++j) {
                double dx = x - xs[j];
                // Lattice distances are multiples of 0.25 and carry no rounding, so d2s can be
                // compared exactly. An offset of 0.5 with dy2 0 gives 0.25, raised to the plateau
                // 0.5.
                double d2 = std::max(plateau, dx * dx + dy2s[j]);
                if (d2 <= bound) {
                    want[j] = d2;
                    ++wantKept;
                    wantFarthest = std::max(wantFarthest, d2);
                }
            }
            EXPECT_EQ(d2s, want);
            EXPECT_EQ(kept, wantKept);
            EXPECT_EQ(farthest, wantFarthest);
            // With nothing kept there is no place to drop, and last would stay at lanes, past the
            // end of want.
            if (kept == 0) continue;

            // The farthest that was stored last goes.
            std::size_t last = lanes;
            for (std::size_t j = 0; j < lanes; ++j) {
                if (want[j] == wantFarthest && (last == lanes || orders[j] > orders[last])) last = j;
            }
            want[last] = -1.0;
            double wantNext = 0.0;
            for (double d2 : want) wantNext = std::max(wantNext, d2);
            farthest = kernels->dropLastRanked(orders.data(), lanes, 1, farthest, d2s.data());
            EXPECT_EQ(d2s, want);
            EXPECT_EQ(farthest, wantNext);

            double wantFrom = 0.0, wantWeight = 0.0, wantValue = 0.0, nearest = INFINITY;
            for (std::size_t j = 0; j < lanes; ++j) {
                if (want[j] < 0.0) continue;
                double dx = 3.0 - xs[j];
                // Measured from x = 3 without the plateau, unlike the distances in want.
                wantFrom = std::max(wantFrom, dx * dx + dy2s[j]);
                // No division by 0 can occur, since a kept distance is at least the plateau of
                // 0.5.
                wantWeight += weights[j] / want[j];
                wantValue += weighted[j] / want[j];
                nearest = std::min(nearest, want[j]);
            }
            EXPECT_EQ(kernels->farthestFrom(xs.data(), dy2s.data(), d2s.data(), lanes, 3.0), wantFrom);
            EXPECT_EQ(kernels->nearest(d2s.data(), lanes), nearest);  // infinity when none is left
            double w = -1.0, v = -1.0;
            ASSERT_TRUE(kernels->inverseSquareSums(weights.data(), weighted.data(), d2s.data(), lanes, plateau, bound,
                                                   farthest, w, v));
            // Lanes may add in another order than this loop, hence the small slack. If the only
            // kept place was dropped the slack is 0 and the sum must be exactly 0.
            EXPECT_NEAR(w, wantWeight, 1e-14 * wantWeight);
            EXPECT_NEAR(v, wantValue, 1e-14 * wantValue);
            // A kept distance outside [low, high] leaves the sums to the careful way.
            if (kept > 1) {
                // One place is left after the drop, and the nearest lies below a low limit of 1.5
                // times itself.
                EXPECT_FALSE(kernels->inverseSquareSums(weights.data(), weighted.data(), d2s.data(), lanes,
                                                        nearest * 1.5, bound, farthest, w, v));
            }
        }
    }
}

}  // namespace
}  // namespace sparsegrid
