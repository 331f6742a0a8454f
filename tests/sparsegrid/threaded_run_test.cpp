// A run split among threads: bit-identical results for any thread count,
// on every way a node can be computed; progress that only grows and ends
// where a node-by-node run ends; cancel in every band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "sparsegrid/job_threads.h"
#include "sparsegrid/reference_gridder.h"
#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run/progress_tally.h"
#include "sparsegrid/run_wait.h"
#include "sparsegrid/slow_job.h"

namespace sparsegrid {
namespace {

// The list includes 1, so the single-thread run is also repeated against itself. The 45 rows do
// not divide evenly by 2 or 16, which leaves bands of unequal size.
constexpr int kThreadCounts[] = {1, 2, 3, 16};

using testing::JobThreads;

struct Grid {
    std::vector<double> values;
    std::vector<int> counts;
};

// A case: samples, a grid of many bands' rows and the settings that choose
// the way through the library.
struct RunCase {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char* name;
    int k;  // 0: every sample a candidate
    double power, radius, plateau;
    bool lattice;   // samples and nodes on one lattice: ties of distance and of x
    bool validity;  // every third node left out
};

// 1395 nodes. The validity pattern in MakeInputs and the buffers in RunWithThreads both rely on
// this size.
constexpr int kColumns = 31, kRows = 45;

struct Inputs {
    std::vector<Sample> samples;
    std::vector<double> xs, ys;
    std::vector<int> validity;
};

// The fixed seed gives a case the same inputs each time. Braced initialisers are evaluated left to
// right, so x, y and value are drawn in a set order.
Inputs MakeInputs(const RunCase& c) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0.0, 30.0), value(1.0, 10.0);
    std::uniform_int_distribution<int> step(0, 60);
    Inputs in;
    in.samples.resize(1500);
    for (Sample& s : in.samples) {
        s = c.lattice ? Sample{step(random) * 0.5, step(random) * 0.5, value(random), 1.0}
                      : Sample{place(random), place(random), value(random), 1.0};
    }
    // Column 11 is at -1 + 11 = 10. Row 16 is at -2 + 16 * 0.75 = 10, and on the lattice row 10 is
    // at 5 + 10 * 0.5 = 10. The on-node path is therefore taken with either spacing, unless
    // validity leaves the node out.
    in.samples[3] = {10.0, 10.0, 1.0, 1.0};  // on a node
    for (int i = 0; i < kColumns; ++i) in.xs.push_back(-1.0 + i);
    // Off the lattice the rows run from -2 to 31, past the samples on both sides, so edge rows
    // have neighbours on one side only.
    for (int j = 0; j < kRows; ++j) in.ys.push_back(c.lattice ? j * 0.5 + 5.0 : -2.0 + j * 0.75);
    if (c.validity) {
        // Leaves out nodes 1, 4, 7 and so on. Since 31 is not a multiple of 3 the gaps shift from
        // row to row: row 0 starts by losing column 1, row 1 loses column 0.
        for (int n = 0; n < kColumns * kRows; ++n) in.validity.push_back(n % 3 != 1);
    }
    return in;
}

Settings SettingsOf(const RunCase& c, const Inputs& in) {
    Settings s;
    // The sample count as k makes every sample a candidate, for the library and the plain pass
    // alike.
    s.nearestPoints = c.k > 0 ? c.k : static_cast<int>(in.samples.size());
    s.power = c.power;
    s.searchRadius = c.radius;
    s.plateau = c.plateau;
    s.tolerance = 0.1;
    s.missingValue = -99.0;
    return s;
}

Grid RunWithThreads(const Inputs& in, const Settings& s, int threads) {
    // Declared first so that it stays in scope until the run has ended.
    JobThreads count(threads);
    std::vector<double> x, y, z;
    for (const Sample& sample : in.samples) {
        x.push_back(sample.x);
        y.push_back(sample.y);
        z.push_back(sample.value);
    }
    GInvDst g;
    const int n = static_cast<int>(x.size());
    // No weights are passed here, while the plain pass multiplies by Sample::weight. The two agree
    // because MakeInputs sets each weight to 1.
    EXPECT_EQ(g.SetData(n, x.data(), y.data(), z.data()), n);
    EXPECT_EQ(
        g.SetGridEx(kColumns, in.xs.data(), kRows, in.ys.data(), in.validity.empty() ? nullptr : in.validity.data()),
        kColumns * kRows);
    g.SetNearestPoints(s.nearestPoints);
    g.SetPower(s.power);
    g.SetSearchRadius(s.searchRadius);
    g.SetTolerance(s.tolerance);
    g.SetPlateau(s.plateau);
    g.SetMissingValue(s.missingValue);
    EXPECT_EQ(g.CalculateInThread(), 0);
    // The results are read only after the run has ended, as the call above returns while workers
    // may still be busy.
    testing::WaitForRun(g);
    Grid grid{std::vector<double>(kColumns * kRows), std::vector<int>(kColumns * kRows)};
    EXPECT_EQ(g.GetValues(grid.values.data()), kColumns * kRows);
    EXPECT_EQ(g.GetNumbers(grid.counts.data()), kColumns * kRows);
    return grid;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and it lets a NaN match a NaN of the same
// bits.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ThreadedRun, EveryThreadCountGivesTheSameBitsAndAgreesWithThePlainPass) {
    const RunCase cases[] = {
        {"every sample, defaults", 0, 2.0, 1e9, 0.0, false, false},
        {"every sample, radius and validity", 0, 2.0, 6.0, 0.0, false, true},
        {"every sample, power 1.5 and plateau", 0, 1.5, 1e9, 0.5, false, false},
        {"twelve nearest", 12, 2.0, 1e9, 0.0, false, false},
        {"twelve nearest within 2, validity", 12, 2.0, 2.0, 0.0, false, true},
        {"five nearest on a lattice", 5, 2.0, 1e9, 0.0, true, false},
        {"five nearest, power 3 and plateau on a lattice", 5, 3.0, 4.0, 0.25, true, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Inputs in = MakeInputs(c);
        const Settings s = SettingsOf(c, in);
        const Grid one = RunWithThreads(in, s, 1);
        const testing::ReferenceGrid want = testing::ReferenceRun(in.samples, s, in.xs, in.ys, in.validity);
        for (std::size_t n = 0; n < one.values.size(); ++n) {
            // The plain pass adds in another order, so only closeness is asked for here; bit
            // equality is kept for runs of the library against each other. An expected 0 leaves no
            // slack, and a NaN fails the comparison.
            EXPECT_LE(std::fabs(one.values[n] - want.values[n]), 1e-12 * std::fabs(want.values[n])) << "node " << n;
            EXPECT_EQ(one.counts[n], want.counts[n]) << "node " << n;
        }
        for (int threads : kThreadCounts) {
            const Grid other = RunWithThreads(in, s, threads);
            // Counted and checked once, so a broken thread count gives one failure instead of up
            // to 1395.
            std::size_t differing = 0;
            for (std::size_t n = 0; n < one.values.size(); ++n) {
                differing += !SameBits(other.values[n], one.values[n]) || other.counts[n] != one.counts[n];
            }
            EXPECT_EQ(differing, 0u) << threads << " threads";
        }
    }
}

TEST(ThreadedRun, CancelStopsEveryBandAtARowAndKeepsTheFirstRow) {
    testing::SlowJob job;
    for (int threads : {1, 4}) {
        JobThreads count(threads);
        GInvDst g;
        const int n = job.Samples(), rows = testing::SlowJob::kRows;
        g.SetData(n, job.x.data(), job.y.data(), job.z.data());
        g.SetGrid(rows, job.grid.data(), rows, job.grid.data());
        g.SetPower(testing::SlowJob::kPower);
        // Marks rows that were not computed. The job's z lie between 1 and 2, so no weighted mean
        // of them can be -5.
        g.SetMissingValue(-5.0);
        ASSERT_EQ(g.CalculateInThread(), 0);
        // Comes straight after the start, while nearly all rows are still to do. Row 0 must be
        // there all the same.
        g.Cancel();
        testing::WaitForRun(g);
        std::vector<double> values(static_cast<std::size_t>(rows) * rows);
        ASSERT_EQ(g.GetValues(values.data()), rows * rows);
        int computed = 0;
        for (int j = 0; j < rows; ++j) {
            const auto first = values.begin() + j * rows;
            const bool done = *first != -5.0;
            // Whole rows or nothing: a cancel is looked at between rows.
            EXPECT_EQ(std::count(first, first + rows, -5.0), done ? 0 : rows) << threads << " threads, row " << j;
            if (j == 0) {
                EXPECT_TRUE(done) << threads << " threads";
            }
            computed += done;
        }
        // Holds only while the job is slow enough for the cancel to arrive before the last row; a
        // much faster SlowJob would break it.
        EXPECT_LT(computed, rows) << threads << " threads";
    }
}

TEST(ThreadedRun, ProgressOnlyGrowsAndEndsWhereANodeByNodeRunEnds) {
    testing::SlowJob job;
    JobThreads count(4);
    GInvDst g;
    const int n = job.Samples(), rows = testing::SlowJob::kRows;
    g.SetData(n, job.x.data(), job.y.data(), job.z.data());
    // 2500 nodes, whose steps sum to just below 1000.
    g.SetGrid(rows, job.grid.data(), rows, job.grid.data());
    ASSERT_EQ(ProgressTally::SerialEnd(static_cast<std::size_t>(rows * rows)), 999);
    g.SetPower(testing::SlowJob::kPower);
    ASSERT_EQ(g.CalculateInThread(), 0);
    // Only changes are kept: a poll as fast as the machine allows would fill a
    // 32-bit process's memory with repeats of one figure on a slow run.
    std::vector<int> seen{g.Progress()};
    auto poll = [&] {
        const int now = g.Progress();
        if (now != seen.back()) seen.push_back(now);
    };
    while (!g.Finished()) poll();
    // The last figure may be written between the final poll in the loop and the finished flag, so
    // it is read once more.
    poll();
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 999);
}

TEST(ProgressTally, FiguresGrowFromThisRunOnlyAndTheEndIsTheSerialSum) {
    struct Case {
        std::size_t nodes;
        int serialEnd;
    };
    // With 4 nodes the step 1000 / 4 = 250 is exact and the sum reaches 1000. A step such as 1000
    // / 6 is rounded, and a sum just short of 1000 is cut to 999.
    for (Case c : {Case{4, 1000}, Case{6, 999}, Case{2500, 999}, Case{250000, 1000}}) {
        EXPECT_EQ(ProgressTally::SerialEnd(c.nodes), c.serialEnd) << c.nodes << " nodes";
    }
    std::atomic<int> word{1000};  // the last run's end
    ProgressTally tally(200, word);
    // 20 of 200 nodes is 20 * 1000 / 200 = 100, which replaces the old 1000 instead of adding to
    // it. At 199 nodes the figure is 995.
    tally.Add(20);
    EXPECT_EQ(word.load(), 100);
    tally.Add(179);
    EXPECT_EQ(word.load(), 995);
    tally.Add(1);  // every node done, but below the end until Complete
    EXPECT_EQ(word.load(), 999);
    tally.Complete(ProgressTally::SerialEnd(200));
    EXPECT_EQ(word.load(), 1000);
    EXPECT_EQ(tally.Done(), 200u);
}

}  // namespace
}  // namespace sparsegrid
