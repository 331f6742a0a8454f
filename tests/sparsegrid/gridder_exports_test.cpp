// The gridder through its exported functions: one object, a whole run, and
// deleting the object while a run is under way.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "sparsegrid.h"
#include "sparsegrid/slow_job.h"

namespace {

using sparsegrid::testing::SlowJob;

// Call this only after a run was started: a fresh object reports 0 and the loop would not end.
// Without an object the flag is 1 and it returns at once.
void WaitForRun() {
    while (!InvDstIsFinish()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void StartSlowJob(const SlowJob& job) {
    ASSERT_EQ(InvDstSetData(job.Samples(), job.x.data(), job.y.data(), job.z.data()), job.Samples());
    ASSERT_EQ(InvDstSetGrid(SlowJob::kRows, job.grid.data(), SlowJob::kRows, job.grid.data()),
              SlowJob::kRows * SlowJob::kRows);
    InvDstSetPower(SlowJob::kPower);
    ASSERT_EQ(InvDstCalculateInThread(), 0);
}

// The exports share one object per process, so each test has to delete it again, or the next
// InvDstCreate would answer -1.
class GridderExports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(InvDstCreate(), 0); }
    void TearDown() override { InvDstDelete(); }
};

TEST_F(GridderExports, SecondCreateIsRefusedAndKeepsTheObject) {
    InvDstSetPower(3.0);
    EXPECT_EQ(InvDstCreate(), -1);
    EXPECT_EQ(InvDstGetPower(), 3.0);
    EXPECT_EQ(InvDstIsFinish(), 0);
}

TEST_F(GridderExports, WholeRunInHostNodeOrder) {
    // Samples at (0, 0) = 1 and (2, 0) = 3; nodes X = 0, 1, 2 and Y = 0, 5.
    const double x[] = {0, 2}, y[] = {0, 0}, z[] = {1, 3}, xs[] = {0, 1, 2}, ys[] = {0, 5};
    ASSERT_EQ(InvDstSetData(2, x, y, z), 2);
    ASSERT_EQ(InvDstSetGrid(3, xs, 2, ys), 6);
    // The value returned is the radius derived from the samples, which span 2 by 0. It is too
    // short for the nodes at Y = 5, whose distances are 5 and about 5.39, so it is widened.
    EXPECT_EQ(InvDstSetSearchRadius(100.0), 2.0);
    ASSERT_EQ(InvDstCalculateInThread(), 0);
    WaitForRun();
    EXPECT_EQ(InvDstGetCurrentProgress(), 999);
    double values[6];
    int counts[6];
    ASSERT_EQ(InvDstGetValues(values), 6);
    ASSERT_EQ(InvDstGetNumbers(counts), 6);
    // A node lying on a sample takes that sample alone, hence the count of 1. The node at X = 1 is
    // equally far from both and gets (1 + 3) / 2 = 2.
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    // Node (0, 5) has squared distances 25 and 29. With the initial power of 2 the weights are
    // 1/25 and 1/29, giving about 1.93.
    EXPECT_DOUBLE_EQ(values[3], (1 / 25.0 + 3 / 29.0) / (1 / 25.0 + 1 / 29.0));
    EXPECT_EQ(counts[5], 2);
}

TEST_F(GridderExports, RunExportsRefuseWhileARunIsUnderWay) {
    SlowJob job;
    StartSlowJob(job);
    EXPECT_EQ(InvDstCalculateInThread(), -1);
    EXPECT_EQ(InvDstSetNearestPoints(3), -1);
    EXPECT_EQ(InvDstSetPower(3.0), 0.0);
    double values[1];
    EXPECT_EQ(InvDstGetValues(values), -1);
    EXPECT_EQ(InvDstCancel(), 1);
    WaitForRun();
    EXPECT_EQ(InvDstGetPower(), SlowJob::kPower);
}

TEST_F(GridderExports, DeleteDuringARunCancelsWaitsAndDeletes) {
    SlowJob job;
    StartSlowJob(job);
    EXPECT_EQ(InvDstDelete(), 0);
    EXPECT_EQ(InvDstIsFinish(), 1);  // no object any more
    ASSERT_EQ(InvDstCreate(), 0);
    // The slow job had set this to its sample count, so 10 shows that the new object starts from
    // the initial values.
    EXPECT_EQ(InvDstGetNearestPoints(), 10);
}

// Ending the process with a run under way: the library's own teardown cancels
// the run and waits for the worker, and the process ends normally.
TEST(GridderExit, ProcessEndsCleanlyWithARunUnderWay) {
    // This style starts the child by running the test program anew instead of continuing from a
    // fork, which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 3 means the run was still under way when exit was called. With 4 it had already
    // ended, and the test would show nothing about teardown.
    EXPECT_EXIT(
        {
            SlowJob job;
            InvDstCreate();
            InvDstSetData(job.Samples(), job.x.data(), job.y.data(), job.z.data());
            InvDstSetGrid(SlowJob::kRows, job.grid.data(), SlowJob::kRows, job.grid.data());
            InvDstSetPower(SlowJob::kPower);
            InvDstCalculateInThread();
            std::exit(InvDstIsFinish() == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
