// The run on the worker thread: progress, finished flag, cancel, re-runs, and
// the refusals while a run is under way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sparsegrid/job_threads.h"
#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run_wait.h"
#include "sparsegrid/slow_job.h"

namespace sparsegrid {
namespace {

using testing::SlowJob;
using testing::WaitForRun;

// Settings go in before the start because a run refuses them. The same coordinates serve both
// axes, giving kRows by kRows nodes. A failed ASSERT leaves only this helper, and the calling test
// goes on.
void StartSlowJob(GInvDst& g, const SlowJob& job) {
    ASSERT_EQ(g.SetData(job.Samples(), job.x.data(), job.y.data(), job.z.data()), job.Samples());
    ASSERT_EQ(g.SetGrid(SlowJob::kRows, job.grid.data(), SlowJob::kRows, job.grid.data()),
              SlowJob::kRows * SlowJob::kRows);
    g.SetPower(SlowJob::kPower);
    // Marks the nodes a cancelled run did not reach; ComputedRows tells rows apart by this value.
    g.SetMissingValue(-5.0);
    ASSERT_EQ(g.CalculateInThread(), 0);
}

TEST(GridRun, ProgressEndsAtOneThousandOrByRoundingNineHundredNinetyNine) {
    struct Case {
        int nx, ny, progress;
    };
    // Progress adds an equal step per node. Four steps of 250 make exactly 1000, while six steps
    // of 1000 / 6 add up to just below 1000 and are cut to 999.
    for (Case c : {Case{2, 2, 1000}, Case{3, 2, 999}}) {
        GInvDst g;
        const double v[] = {0, 1, 2}, z[] = {1, 2, 3};
        g.SetData(3, v, v, z);
        g.SetGrid(c.nx, v, c.ny, v);
        ASSERT_EQ(g.CalculateInThread(), 0);
        WaitForRun(g);
        EXPECT_EQ(g.Progress(), c.progress);
        EXPECT_EQ(g.Finished(), 1);
    }
}

TEST(GridRun, RunWithoutGridEndsAtOnceWithAnEmptyResult) {
    GInvDst g;
    const double v[] = {0, 1};
    g.SetData(2, v, v, v);
    ASSERT_EQ(g.CalculateInThread(), 0);
    WaitForRun(g);
    // With no nodes there is nothing to write, so a null buffer is accepted and the answer is 0,
    // not the -1 of a refusal.
    EXPECT_EQ(g.GetValues(nullptr), 0);
    EXPECT_EQ(g.GetNumbers(nullptr), 0);
}

TEST(GridRun, RunWithoutSamplesGivesZeroEverywhere) {
    GInvDst g;
    const double v[] = {0, 1, 2};
    // The nodes go row by row, so the zero at index 2 blanks the third node of the first row,
    // which then keeps the initial missing value of -1.
    const int validity[] = {1, 1, 0, 1, 1, 1, 1, 1, 1};
    g.SetGridEx(3, v, 3, v, validity);
    ASSERT_EQ(g.CalculateInThread(), 0);
    WaitForRun(g);
    std::vector<double> values(9);
    // Filled with 7 so that a count of 0 has to come from the call.
    std::vector<int> counts(9, 7);
    ASSERT_EQ(g.GetValues(values.data()), 9);
    ASSERT_EQ(g.GetNumbers(counts.data()), 9);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(values[i], i == 2 ? -1.0 : 0.0);
        EXPECT_EQ(counts[i], 0);
    }
}

// Values of rows 0..m-1 are computed, the rest hold the missing value; m is returned.
int ComputedRows(const std::vector<double>& values, const std::vector<int>& counts) {
    int rows = 0;
    for (int j = 0; j < SlowJob::kRows; ++j) {
        // The first node decides for its row and the others must agree, so a half-computed row
        // fails. This holds only while no computed value is exactly -5.0.
        bool computed = values[static_cast<std::size_t>(j * SlowJob::kRows)] != -5.0;
        for (int i = 0; i < SlowJob::kRows; ++i) {
            auto node = static_cast<std::size_t>(j * SlowJob::kRows + i);
            EXPECT_EQ(values[node] != -5.0, computed) << "row " << j;
            EXPECT_EQ(counts[node] != 0, computed) << "row " << j;
        }
        if (computed) {
            // Once a row has been skipped, rows lags behind j: with rows 0 and 2 computed it is 1
            // when j is 2, and the check fails.
            EXPECT_EQ(rows, j) << "rows must be computed in order";
            ++rows;
        }
    }
    return rows;
}

TEST(GridRun, CancelStopsBetweenRowsAndTheNextRunStartsAfresh) {
    // One thread computes the rows in grid order (threaded_run_test.cpp has the bands).
    testing::JobThreads serial(1);
    SlowJob job;
    GInvDst g;
    StartSlowJob(g, job);
    EXPECT_EQ(g.Finished(), 0);
    EXPECT_EQ(g.Cancel(), 1);
    // Results are refused while the run is under way, so the wait has to come before they are
    // read.
    WaitForRun(g);
    std::vector<double> values(SlowJob::kRows * SlowJob::kRows);
    std::vector<int> counts(values.size());
    ASSERT_EQ(g.GetValues(values.data()), static_cast<int>(values.size()));
    ASSERT_EQ(g.GetNumbers(counts.data()), static_cast<int>(counts.size()));
    int rows = ComputedRows(values, counts);
    EXPECT_GE(rows, 1);
    // Depends on the job being slow enough for the cancel to arrive before the last row.
    EXPECT_LT(rows, SlowJob::kRows);

    // No setter is called in between: the samples, grid and power of the first run must still be
    // there, and the earlier cancel must not stop this run.
    ASSERT_EQ(g.CalculateInThread(), 0);
    EXPECT_EQ(g.Finished(), 0);
    WaitForRun(g);
    EXPECT_GE(g.Progress(), 999);  // 2500 steps of 0.4 may sum to just below 1000
    g.GetValues(values.data());
    g.GetNumbers(counts.data());
    EXPECT_EQ(ComputedRows(values, counts), SlowJob::kRows);
}

TEST(GridRun, EverythingButProgressFinishedAndCancelRefusesDuringARun) {
    SlowJob job;
    GInvDst g;
    // The job has to outlast all the refused calls below; once it ended they would be accepted and
    // change the settings.
    StartSlowJob(g, job);
    const Settings before = g.GetSettings();
    double values[4] = {42, 42, 42, 42};
    int counts[4] = {42, 42, 42, 42};
    const double v[] = {0, 1};
    EXPECT_TRUE(g.RunUnderWay());
    EXPECT_EQ(g.CalculateInThread(), -1);
    EXPECT_EQ(g.SetData(2, v, v, v), -1);
    EXPECT_EQ(g.SetDataWithWeights(2, v, v, v, v), -1);
    EXPECT_EQ(g.SetGrid(2, v, 2, v), -1);
    EXPECT_EQ(g.SetGridEx(2, v, 2, v, nullptr), -1);
    EXPECT_EQ(g.SetNearestPoints(1), -1);
    // A refused setter of a double answers 0.0, which is not the previous value: the missing value
    // is -5.0 here, yet its setter below returns 0.0 too.
    EXPECT_EQ(g.SetPower(3.0), 0.0);
    EXPECT_EQ(g.SetSearchRadius(0.1), 0.0);
    EXPECT_EQ(g.SetTolerance(0.3), 0.0);
    EXPECT_EQ(g.SetPlateau(9.0), 0.0);
    EXPECT_EQ(g.SetMissingValue(9.0), 0.0);
    EXPECT_EQ(g.GetValues(values), -1);
    EXPECT_EQ(g.GetNumbers(counts), -1);
    // The 42 is still there, so a refused read leaves the caller's buffer alone.
    EXPECT_EQ(values[0], 42);
    EXPECT_EQ(counts[0], 42);
    EXPECT_GE(g.Progress(), 0);
    EXPECT_EQ(g.Cancel(), 1);
    WaitForRun(g);
    EXPECT_FALSE(g.RunUnderWay());
    const Settings after = g.GetSettings();
    EXPECT_EQ(after.nearestPoints, before.nearestPoints);
    EXPECT_EQ(after.power, SlowJob::kPower);
    EXPECT_EQ(after.searchRadius, before.searchRadius);
    EXPECT_EQ(after.tolerance, before.tolerance);
    // Setters return the value they replace, so 0.0 and -5.0 show that the 9.0 passed during the
    // run was not stored. The sample count below likewise comes from SetData.
    EXPECT_EQ(g.SetPlateau(1.0), 0.0);
    EXPECT_EQ(g.SetMissingValue(1.0), -5.0);
    EXPECT_EQ(g.SetNearestPoints(1), job.Samples());
}

// Nothing is asserted after the reset; a failure would show as a crash, a hang or a sanitizer
// report.
TEST(GridRun, DestroyingTheGridderCancelsAndWaitsForTheRun) {
    SlowJob job;
    auto g = std::make_unique<GInvDst>();
    StartSlowJob(*g, job);
    g.reset();  // must not free buffers under the worker
    SUCCEED();
}

}  // namespace
}  // namespace sparsegrid
