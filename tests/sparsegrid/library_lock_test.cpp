// The library's two locks: the run-word polls never wait for a call that
// holds the call lock, and answer as without an object once a delete has
// withdrawn it.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "sparsegrid/run/gridder_object.h"
#include "sparsegrid/slow_job.h"

namespace sparsegrid {
namespace {

using testing::SlowJob;

int Progress(RunWords& w) {
    return w.Progress();
}
int Finished(RunWords& w) {
    return w.Finished();
}
int Cancel(RunWords& w) {
    return w.Cancel();
}

TEST(LibraryLock, PollsAnswerWhileAnotherCallHoldsTheLock) {
    ASSERT_EQ(CreateGridder(), 0);
    // A stand-in for a long call: the polls run on another thread while
    // this one holds the call lock, and must be done before it lets go.
    bool answered = WithGridder(false, [](GInvDst&) {
        std::future<int> polls = std::async(std::launch::async, [] {
            return WithRunWords(-1, Progress) + WithRunWords(-1, Finished) + WithRunWords(-1, Cancel);
        });
        bool ready = polls.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        return ready && polls.get() == 1;  // progress 0, not finished, cancel set
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(DeleteGridder(), 0);
}

TEST(LibraryLock, PollsDuringADeleteAnswerAsWithoutAnObject) {
    SlowJob job;
    ASSERT_EQ(CreateGridder(), 0);
    ASSERT_EQ(WithGridder(-1,
                          [&](GInvDst& g) {
                              g.SetData(job.Samples(), job.x.data(), job.y.data(), job.z.data());
                              g.SetGrid(SlowJob::kRows, job.grid.data(), SlowJob::kRows, job.grid.data());
                              g.SetPower(SlowJob::kPower);
                              return g.CalculateInThread();
                          }),
              0);
    std::thread deleter([] { EXPECT_EQ(DeleteGridder(), 0); });
    // Once withdrawn, the polls answer with the failure given, here -1.
    while (WithRunWords(-1, Finished) != -1) std::this_thread::yield();
    EXPECT_EQ(WithRunWords(-1, Progress), -1);
    EXPECT_EQ(WithRunWords(-1, Cancel), -1);
    deleter.join();
    EXPECT_EQ(WithGridder(-1, [](GInvDst&) { return 0; }), -1);
}

}  // namespace
}  // namespace sparsegrid
