// Randomised cases against the plain reference: several k, R, tolerance,
// plateau, power and weight settings, with samples and nodes on a lattice so
// that equal distances and distances equal to R or the tolerance occur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/nodes/node_evaluator.h"
#include "sparsegrid/reference_gridder.h"
#include "sparsegrid/run_wait.h"

namespace sparsegrid {
namespace {

struct RandomCase {
    std::vector<Sample> samples;
    Settings settings;
};

RandomCase MakeCase(std::mt19937& random) {
    // Picks one option with equal chance, so an option listed twice comes up twice as often: power
    // 2.0 in two draws of five. The list must not be empty, or size() - 1 would wrap around.
    auto pick = [&](std::initializer_list<double> options) {
        std::uniform_int_distribution<std::size_t> at(0, options.size() - 1);
        return *(options.begin() + static_cast<std::ptrdiff_t>(at(random)));
    };
    std::uniform_int_distribution<int> count(1, 60), lattice(0, 12);
    std::uniform_real_distribution<double> value(1.0, 10.0), weight(0.5, 2.0), anywhere(0.0, 6.0);
    RandomCase c;
    int n = count(random);
    double weights = pick({0, 1, 2});  // all 1, random, random with zeros
    bool onLattice = pick({0, 1}) == 1;
    for (int i = 0; i < n; ++i) {
        Sample s;
        // Lattice samples lie at 0, 0.5, ... 6 in both directions, the same half steps the tests
        // place many of their nodes on, so samples can fall exactly on nodes.
        s.x = onLattice ? lattice(random) * 0.5 : anywhere(random);
        s.y = onLattice ? lattice(random) * 0.5 : anywhere(random);
        s.value = value(random);
        // With zeros asked for, samples 0, 4, 8 and so on weigh nothing. Sample 0 is among them,
        // so a case of one sample then has no positive weight at all.
        s.weight = weights == 0 ? 1.0 : (weights == 2 && i % 4 == 0) ? 0.0 : weight(random);
        c.samples.push_back(s);
    }
    int k = static_cast<int>(pick({0, 1, 2, 3, 5, 12}));
    // Half of the cases take k close to the sample count instead: one below it, equal to it or
    // three above. That covers both ways of evaluating, which part at k equal to the count. One
    // sample with -1 gives k = 0.
    k = pick({0, 1}) == 1 ? k : n + static_cast<int>(pick({-1, 0, 3}));
    c.settings.nearestPoints = k;
    c.settings.power = pick({2.0, 2.0, 1.0, 1.5, 3.0});
    // 1.5, 1.0 and 0.5 are whole numbers of lattice steps, so samples can lie exactly at the
    // radius, where they must still count.
    c.settings.searchRadius = pick({1e6, 8.5, 1.5, 1.0, 0.5});
    // 0.5 is one lattice step: a neighbour at exactly that distance is not on the node, since that
    // test is strict.
    c.settings.tolerance = pick({0.0, 0.1, 0.25, 0.5});
    // The plateau applies to squared distances. 0.25 is one lattice step squared, so a sample on
    // the node is raised to tie with its neighbours one step away, and stored order decides which
    // are taken.
    c.settings.plateau = pick({0.0, 0.0, 0.25, 1.0});
    c.settings.missingValue = -99.0;
    return c;
}

// The margin is relative: a wanted value of 5 allows a difference of 5e-12. A wanted 0 must be met
// exactly. Not-a-number on either side fails, since both comparisons are then false.
void ExpectClose(double got, double want, const char* what) {
    if (want == 0.0) {
        EXPECT_EQ(got, 0.0) << what;
    } else {
        EXPECT_LE(std::fabs(got - want), 1e-12 * std::fabs(want)) << what << ": " << got << " vs " << want;
    }
}

TEST(ReferenceComparison, NodesAgreeWithThePlainPass) {
    std::mt19937 random(2024);
    for (int trial = 0; trial < 400; ++trial) {
        RandomCase c = MakeCase(random);
        std::vector<double> xs;
        // 17 columns from -1 to 7, reaching beyond the samples on both sides. Every third trial
        // moves them by 0.05, so that lattice samples lie off the node yet within the tolerances
        // of 0.1 and more.
        for (int i = -2; i <= 14; ++i) xs.push_back(i * 0.5 + (trial % 3 == 0 ? 0.05 : 0.0));
        SearchTables tables(c.samples, c.settings, 1);
        NodeEvaluator evaluator(tables, c.settings, xs);
        // Two half steps at a time: nine rows at -1, 0, ... 7.
        for (int j = -2; j <= 14; j += 2) {
            double y = j * 0.5;
            const std::vector<NodeResult>& row = evaluator.EvaluateRow(y, nullptr);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                double x = xs[i];
                NodeResult got = row[i];
                NodeResult want = testing::ReferenceNode(c.samples, c.settings, x, y);
                SCOPED_TRACE(::testing::Message() << "trial " << trial << " node " << x << ", " << y << " k "
                                                  << c.settings.nearestPoints << " of " << c.samples.size());
                ExpectClose(got.value, want.value, "value");
                EXPECT_EQ(got.count, want.count);
                // Stops at the first node that differs. The trials cover 400 x 9 x 17 = 61200
                // nodes, and one fault could otherwise repeat its message for thousands of them.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Far beyond everyday data: weights of 1e300 and 1e-300, a sample 1e-160 from
// a node, coordinates of 1e-100 and 1e100. The shortcuts must step aside and
// leave the plain pass.
TEST(ReferenceComparison, ExtremeMagnitudesAgreeWithThePlainPass) {
    struct Case {
        double weightScale, nearOffset, coordinateScale;
    };
    for (Case extreme :
         {Case{1e300, 0.5, 1.0}, Case{1e-300, 0.5, 1e-100}, Case{1.0, 1e-160, 1.0}, Case{1e200, 0.5, 1e100}}) {
        std::mt19937 random(9);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<Sample> samples(40);
        for (Sample& s : samples) {
            // Values stay between 1 and 2 while weights and places are scaled, so the wanted
            // averages remain ordinary numbers even where the sums behind them are extreme.
            s = {unit(random) * extreme.coordinateScale, unit(random) * extreme.coordinateScale, 1.0 + unit(random),
                 extreme.weightScale * (0.5 + unit(random))};
        }
        samples[7].x = 0.5 * extreme.coordinateScale + extreme.nearOffset;
        samples[7].y = 0.5 * extreme.coordinateScale;
        Settings settings;
        // k equals the sample count, which makes each sample a candidate at both nodes.
        settings.nearestPoints = 40;
        // The radius grows with the coordinates. Two points of the scaled unit square are at most
        // about 1.42 scales apart, well inside 10, so the range does not cut off samples drawn
        // there.
        settings.searchRadius = 10.0 * extreme.coordinateScale;
        settings.tolerance = 0.0;
        const std::vector<double> xs = {0.25 * extreme.coordinateScale, 0.5 * extreme.coordinateScale};
        SearchTables tables(samples, settings, 1);
        NodeEvaluator evaluator(tables, settings, xs);
        const std::vector<NodeResult>& row = evaluator.EvaluateRow(0.5 * extreme.coordinateScale, nullptr);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            NodeResult want = testing::ReferenceNode(samples, settings, xs[i], 0.5 * extreme.coordinateScale);
            ExpectClose(row[i].value, want.value, "value");
            EXPECT_EQ(row[i].count, want.count);
        }
    }
}

// Many samples, few nearest: the way through pieces of rows and buckets, at scale.
TEST(ReferenceComparison, ManySamplesFewNearestAgreeWithThePlainPass) {
    std::mt19937 random(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Sample> samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A tenth of them in a tight cluster, some on top of each other.
        double spread = i % 10 == 0 ? 2.0 : 40.0;
        // Every fiftieth sample is also a tenth one, so these 40 share x = 20 with y below 2. The
        // node column at 20 runs straight through them.
        samples[i] = {i % 50 == 0 ? 20.0 : spread * unit(random), spread * unit(random), unit(random), 1.0};
    }
    std::vector<double> xs;
    // Columns at whole numbers from -2 to 42, two beyond the samples' square on each side.
    for (int i = 0; i < 45; ++i) xs.push_back(-2.0 + i);
    for (int k : {1, 12, 40}) {
        // About 1800 samples on 40 x 40 make some 1.1 per unit area, so a circle of radius 3 holds
        // around 32. Away from the cluster and the edges, k = 1 and 12 are then mostly limited by
        // k, and k = 40 mostly by the radius.
        for (double radius : {3.0, 1e9}) {
            Settings settings;
            settings.nearestPoints = k;
            settings.searchRadius = radius;
            settings.tolerance = 0.1;
            SearchTables tables(samples, settings, 1);
            NodeEvaluator evaluator(tables, settings, xs);
            for (int j = -2; j < 43; j += 3) {
                const std::vector<NodeResult>& row = evaluator.EvaluateRow(j, nullptr);
                for (std::size_t i = 0; i < xs.size(); ++i) {
                    NodeResult want = testing::ReferenceNode(samples, settings, xs[i], j);
                    SCOPED_TRACE(::testing::Message()
                                 << "k " << k << " R " << radius << " node " << xs[i] << ", " << j);
                    ExpectClose(row[i].value, want.value, "value");
                    EXPECT_EQ(row[i].count, want.count);
                }
            }
        }
    }
}

// Samples and nodes on one lattice, so that distances tie and fall exactly on
// the edges of a row's window; columns out of order and rows that go up, down
// and jump, so that the window and the band slide both ways.
TEST(ReferenceComparison, LatticeNodesInAnyOrderAgreeWithThePlainPass) {
    std::mt19937 random(41);
    std::uniform_int_distribution<int> lattice(0, 40);
    std::uniform_real_distribution<double> value(1.0, 10.0), weight(0.5, 2.0);
    std::vector<Sample> samples(400);
    // Places run from 0 to 20 in half steps. The braces evaluate left to right, so x, y, value and
    // weight are drawn in that order.
    for (Sample& s : samples) s = {lattice(random) * 0.5, lattice(random) * 0.5, value(random), weight(random)};
    // 15.25 and 10.75 lie midway between two lattice columns, so samples to the left and right
    // tie. -1 lies outside the samples and 20 on their edge.
    const std::vector<double> xs = {10, 10.5, 3, 3.5, 4, 20, -1, 9.5, 0, 15.25, 11, 10.75};
    // At y = 25 the nearest possible sample is 5 away: radius 1 finds nothing there, and the rows
    // after it must recover from that empty row.
    const std::vector<double> ys = {0, 0.5, 1, 1.5, 1, 0.5, 12, 12.5, 25, 7.25, 7.5, 2};
    for (int k : {1, 4, 12}) {
        for (double power : {2.0, 1.5}) {
            for (double plateau : {0.0, 0.25}) {
                // A radius of 1.0 is two lattice steps, which puts samples exactly on the bound
                // for nodes that are on the lattice too.
                for (double radius : {1.0, 1e9}) {
                    Settings settings;
                    settings.nearestPoints = k;
                    settings.power = power;
                    settings.plateau = plateau;
                    settings.searchRadius = radius;
                    // Also the distance from column 15.25 to lattice columns 15 and 15.5: on a
                    // lattice row, such samples sit exactly at the tolerance and so are not on the
                    // node.
                    settings.tolerance = 0.25;
                    SearchTables tables(samples, settings, 1);
                    NodeEvaluator evaluator(tables, settings, xs);
                    for (double y : ys) {
                        const std::vector<NodeResult>& row = evaluator.EvaluateRow(y, nullptr);
                        for (std::size_t i = 0; i < xs.size(); ++i) {
                            NodeResult want = testing::ReferenceNode(samples, settings, xs[i], y);
                            SCOPED_TRACE(::testing::Message()
                                         << "k " << k << " power " << power << " plateau " << plateau << " R " << radius
                                         << " node " << xs[i] << ", " << y);
                            ExpectClose(row[i].value, want.value, "value");
                            EXPECT_EQ(row[i].count, want.count);
                        }
                    }
                }
            }
        }
    }
}

struct AllCandidatesCase {
    double radius, tolerance, plateau;
    bool unitWeights;
};

// Every sample a candidate: random samples on [0, 40]^2 with some on nodes
// (two on one), against the plain pass on the rows `ys`.
void ExpectAllCandidatesAgree(std::size_t sampleCount, const std::vector<double>& ys, AllCandidatesCase c) {
    // The columns -3 and 44 lie outside the samples' square, so distances there are long and
    // one-sided.
    const std::vector<double> xs = {-3, 4, 11.5, 20, 27.25, 35, 44};
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0.0, 40.0), value(1.0, 10.0), weight(0.5, 2.0);
    std::vector<Sample> samples(sampleCount);
    for (Sample& s : samples) s = {place(random), place(random), value(random), c.unitWeights ? 1.0 : weight(random)};
    // Samples 100, 1500 and 2000 are overwritten, so the sample count must be above 2000. The
    // first two meet at node (20, 17), one on it and one 0.01 beside it. With a tolerance of 0.1
    // both are on the node, and the two alone would average (5 + 7) / 2 = 6 with a count of 2.
    samples[100] = {20, 17, 5.0, 1.0};
    samples[1500] = {20.01, 17, 7.0, 1.0};
    // Exactly on node (4, 39), which is reached only when 39 is among the rows.
    samples[2000] = {4, 39, 2.0, 1.0};
    Settings settings;
    settings.nearestPoints = static_cast<int>(samples.size());
    settings.searchRadius = c.radius;
    settings.tolerance = c.tolerance;
    settings.plateau = c.plateau;
    SearchTables tables(samples, settings, 1);
    NodeEvaluator evaluator(tables, settings, xs);
    for (double y : ys) {
        const std::vector<NodeResult>& row = evaluator.EvaluateRow(y, nullptr);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            NodeResult want = testing::ReferenceNode(samples, settings, xs[i], y);
            SCOPED_TRACE(::testing::Message()
                         << sampleCount << " samples, R " << c.radius << " tolerance " << c.tolerance << " plateau "
                         << c.plateau << " node " << xs[i] << ", " << y);
            ExpectClose(row[i].value, want.value, "value");
            EXPECT_EQ(row[i].count, want.count);
        }
    }
}

// A sample count that leaves a tail after the pairs of vectors; nodes with
// every sample in range beside nodes that must test the range; plateau and weights.
TEST(ReferenceComparison, ManySamplesAllCandidatesAgreeWithThePlainPass) {
    // With radius 45, node (20, 17) has the whole square in range, its farthest corner being about
    // 30.5 away. Node (44, -2) is about 60.8 from corner (0, 40) and has to test each distance.
    for (AllCandidatesCase c : {AllCandidatesCase{1e9, 0.1, 0.0, true}, AllCandidatesCase{15, 0.1, 0.0, false},
                                AllCandidatesCase{45, 0.1, 0.0, true}, AllCandidatesCase{1e9, 0.0, 0.3, false},
                                AllCandidatesCase{30, 0.5, 0.2, true}}) {
        // 2103 is 131 x 16 + 7 and also 262 x 8 + 7, so 7 samples are left over for pairs of
        // eight-double and of four-double vectors alike.
        ExpectAllCandidatesAgree(2103, {-2, 17, 39}, c);
    }
}

// More samples near a row than one block of the every-sample sums takes: the
// blocks' sums and counts add up.
TEST(ReferenceComparison, SamplesBeyondOneBlockAgreeWithThePlainPass) {
    // 4103 leaves 7 after 256 x 16 samples, so the last block has a tail as well. Row 17 holds the
    // two samples set at node (20, 17).
    for (AllCandidatesCase c : {AllCandidatesCase{1e9, 0.1, 0.0, true}, AllCandidatesCase{45, 0.1, 0.0, false}}) {
        ExpectAllCandidatesAgree(4103, {17}, c);
    }
}

// Whole runs through the gridder: node order, validity and missing value too.
TEST(ReferenceComparison, RunsAgreeWithThePlainPass) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int> flag(0, 3);
    for (int trial = 0; trial < 40; ++trial) {
        RandomCase c = MakeCase(random);
        std::vector<double> x, y, z, w;
        for (const Sample& s : c.samples) {
            x.push_back(s.x);
            y.push_back(s.y);
            z.push_back(s.value);
            w.push_back(s.weight);
        }
        // Columns need not be sorted.
        const std::vector<double> xs = trial % 3 == 0 ? std::vector<double>{2, -1, 7, 0.5, 2.25, 0, 6}
                                                      : std::vector<double>{-1, 0, 0.5, 2, 2.25, 6, 7};
        // Rows run downwards and unevenly. With the seven columns they make 28 nodes, a number
        // written out below, so the sizes here and the literals there must change together.
        const std::vector<double> ys = {6, 3, 0.5, 0};
        std::vector<int> validity(xs.size() * ys.size());
        for (int& v : validity) v = flag(random);
        GInvDst g;
        ASSERT_EQ(g.SetDataWithWeights(static_cast<int>(x.size()), x.data(), y.data(), z.data(), w.data()),
                  static_cast<int>(x.size()));
        // Odd trials pass the random flags, even ones none at all.
        ASSERT_EQ(g.SetGridEx(7, xs.data(), 4, ys.data(), trial % 2 ? validity.data() : nullptr), 28);
        // The reference must see the same as the gridder: an empty vector stands for the null
        // pointer passed above.
        if (trial % 2 == 0) validity.clear();
        // The reference takes `c.settings` whole, while the gridder is told each value through its
        // own setter. A setting left out here would stay at the gridder's default and make the two
        // differ.
        g.SetNearestPoints(c.settings.nearestPoints);
        g.SetPower(c.settings.power);
        g.SetSearchRadius(c.settings.searchRadius);
        g.SetTolerance(c.settings.tolerance);
        g.SetPlateau(c.settings.plateau);
        g.SetMissingValue(c.settings.missingValue);
        ASSERT_EQ(g.CalculateInThread(), 0);
        // The run goes on in another thread after CalculateInThread returns, so the results may be
        // read only after this wait.
        testing::WaitForRun(g);
        // The getters receive a bare pointer without a length, so both buffers must hold all 28
        // nodes.
        std::vector<double> values(28);
        std::vector<int> counts(28);
        ASSERT_EQ(g.GetValues(values.data()), 28);
        ASSERT_EQ(g.GetNumbers(counts.data()), 28);
        testing::ReferenceGrid want = testing::ReferenceRun(c.samples, c.settings, xs, ys, validity);
        // Nodes are compared by their flat index, so right values in the wrong order fail too.
        // Both sides were given the missing value -99, so a node that holds it on one side must
        // hold it on the other.
        for (std::size_t node = 0; node < values.size(); ++node) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " node " << node);
            ExpectClose(values[node], want.values[node], "value");
            EXPECT_EQ(counts[node], want.counts[node]);
        }
    }
}

}  // namespace
}  // namespace sparsegrid
