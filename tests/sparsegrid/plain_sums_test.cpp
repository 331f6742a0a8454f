// Each vector build of the every-sample sums that this processor runs,
// against a plain loop: sample counts that leave tails after the pairs of
// vectors, one and two nodes, plateau, range mask and weights.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sparsegrid/kernels/avx2_build.h"
#include "sparsegrid/kernels/plain_sums.h"

namespace sparsegrid {

#ifdef SPARSEGRID_AVX2_BUILD
// A const object at namespace scope has internal linkage unless declared extern. These
// declarations also have to stay outside the unnamed namespace, where they would name different
// objects.
extern const PlainSumsFunction PlainSumsAvx2;
extern const PlainSumsFunction PlainSumsAvx512;
#endif

namespace {

// A build with `runs` false is skipped, because calling it would execute instructions the
// processor does not have.
struct Build {
    const char* name;
    PlainSumsFunction sums;
    bool runs;
};

std::vector<Build> Builds() {
    std::vector<Build> builds{{"chosen", ChoosePlainSums(), true}};
#ifdef SPARSEGRID_AVX2_BUILD
    builds.push_back({"AVX2", PlainSumsAvx2, ProcessorRunsAvx2Builds()});
    builds.push_back({"AVX-512", PlainSumsAvx512, ProcessorRunsAvx512Builds()});
#endif
    return builds;
}

TEST(PlainSums, EveryBuildAgreesWithAPlainLoop) {
    struct Case {
        std::size_t samples, nodes;
        double plateau, radius2;
        bool mask, unitWeights;
    };
    // 37 samples leave 5 after two pairs of eight-double vectors, 64 leave no tail, and 7 do not
    // fill even one such vector.
    const Case cases[] = {
        {37, 2, 0.0, 1e9, false, true}, {37, 1, 0.0, 1e9, false, false},  {64, 2, 0.5, 1e9, false, false},
        {23, 2, 0.0, 40.0, true, true}, {101, 1, 2.0, 60.0, true, false}, {7, 2, 0.0, 1e9, false, true},
    };
    std::mt19937 random(17);
    std::uniform_real_distribution<double> place(0.0, 10.0), value(1.0, 9.0), weight(0.5, 2.0);
    for (const Case& c : cases) {
        std::vector<double> xs(c.samples), dy2(c.samples), weights(c.samples), weighted(c.samples);
        for (std::size_t i = 0; i < c.samples; ++i) {
            xs[i] = place(random);
            const double dy = place(random) - 5.0;
            // The added 0.01 keeps the squared distance above zero, so the divisions below stay
            // finite even when node and sample share an x.
            dy2[i] = dy * dy + 0.01;
            weights[i] = c.unitWeights ? 1.0 : weight(random);
            weighted[i] = value(random) * weights[i];
        }
        const double nodes[2] = {4.5, 6.25};
        PlainSums want[2] = {};
        for (std::size_t n = 0; n < c.nodes; ++n) {
            for (std::size_t i = 0; i < c.samples; ++i) {
                const double dx = nodes[n] - xs[i];
                // The plateau is a floor on the squared distance, not on the distance: with 2.0, a
                // squared distance of 1.2 counts as 2.0.
                const double d2 = std::fmax(dx * dx + dy2[i], c.plateau);
                // A sample exactly at the bound stays in. Without the mask the radius plays no
                // part.
                if (c.mask && d2 > c.radius2) continue;
                want[n].weight += weights[i] / d2;
                want[n].value += weighted[i] / d2;
                ++want[n].count;
            }
        }
        const PlainColumns columns{xs.data(), dy2.data(), weights.data(), weighted.data(), c.samples, c.unitWeights};
        for (const Build& build : Builds()) {
            if (!build.runs) continue;
            // `plain` goes in as true and must come back true, as these inputs are all of ordinary
            // size.
            PlainSums got[2] = {{0.0, 0.0, 0, true}, {0.0, 0.0, 0, true}};
            build.sums(columns, nodes, c.nodes, c.plateau, c.radius2, c.mask, got);
            for (std::size_t n = 0; n < c.nodes; ++n) {
                SCOPED_TRACE(::testing::Message() << build.name << ", " << c.samples << " samples, node " << n);
                // The vector builds may add in another order and so round differently, hence a
                // relative margin; counts must match exactly. Weights and values are positive, so
                // the margin cannot turn negative, and a sum with no sample in range must be
                // exactly 0.
                EXPECT_NEAR(got[n].weight, want[n].weight, 1e-13 * want[n].weight);
                EXPECT_NEAR(got[n].value, want[n].value, 1e-13 * want[n].value);
                EXPECT_EQ(got[n].count, want[n].count);
                EXPECT_TRUE(got[n].plain);
            }
        }
    }
}

}  // namespace
}  // namespace sparsegrid
