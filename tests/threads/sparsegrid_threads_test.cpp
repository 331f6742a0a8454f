// Several threads calling the gridder's exports at once: the run words stay
// answerable, a second start is refused, and nothing is freed under a call.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "sparsegrid.h"

namespace {

// 600 samples onto 24 x 24 nodes at power 1.5: a run of a few milliseconds,
// long enough for the other threads to meet it under way.
struct Job {
    std::vector<double> x, y, z, grid;
    Job() : x(600), y(600), z(600), grid(24) {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = unit(random);
            y[i] = unit(random);
            z[i] = 1.0 + unit(random);
        }
        for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = static_cast<double>(i) / 23.0;
    }
    void Store() const {
        ASSERT_EQ(InvDstSetData(600, x.data(), y.data(), z.data()), 600);
        ASSERT_EQ(InvDstSetGrid(24, grid.data(), 24, grid.data()), 576);
        InvDstSetPower(1.5);
    }
};

void WaitForRun() {
    while (!InvDstIsFinish()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

std::vector<double> Values() {
    std::vector<double> values(576);
    EXPECT_EQ(InvDstGetValues(values.data()), 576);
    return values;
}

// Both threads start at once: while one run is under way the other start is
// refused, and the run that went ahead gives the values of a lone run.
TEST(SparsegridThreads, TwoThreadsStartingTheGridder) {
    Job job;
    ASSERT_EQ(InvDstCreate(), 0);
    job.Store();
    ASSERT_EQ(InvDstCalculateInThread(), 0);
    WaitForRun();
    const std::vector<double> alone = Values();
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> ready{0};
        int results[2] = {};
        auto start = [&](int t) {
            ++ready;
            while (ready < 2) std::this_thread::yield();
            results[t] = InvDstCalculateInThread();
        };
        std::thread first(start, 0), second(start, 1);
        first.join();
        second.join();
        for (int r : results) EXPECT_TRUE(r == 0 || r == -1) << r;
        EXPECT_TRUE(results[0] == 0 || results[1] == 0);
        WaitForRun();
        EXPECT_EQ(Values(), alone) << "round " << round;
    }
    EXPECT_EQ(InvDstDelete(), 0);
}

// One thread polls and cancels without pause while the other creates, runs
// and deletes the gridder: every answer is the object's or the one without
// an object.
TEST(SparsegridThreads, DeleteWhileAnotherThreadPolls) {
    Job job;
    std::atomic<bool> polling{true};
    std::atomic<int> wrong{0}, polls{0};
    std::thread poller([&] {
        while (polling) {
            int progress = InvDstGetCurrentProgress();
            int finished = InvDstIsFinish();
            int cancelled = polls % 7 == 0 ? InvDstCancel() : 0;
            wrong += progress < 0 || progress > 1000 || (finished != 0 && finished != 1) ||
                     (cancelled != 0 && cancelled != 1);
            ++polls;
        }
    });
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(InvDstCreate(), 0);
        job.Store();
        ASSERT_EQ(InvDstCalculateInThread(), 0);
        if (round % 2 == 0) WaitForRun();
        ASSERT_EQ(InvDstDelete(), 0);
    }
    polling = false;
    poller.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(polls.load(), 0);
}

// Setters, runs and result copies from three threads on one object: each
// call is refused or done whole, and the object is left usable.
TEST(SparsegridThreads, CallsOfThreeThreadsOnOneObject) {
    Job job;
    ASSERT_EQ(InvDstCreate(), 0);
    // Data and nodes first: a run started before any grid has no nodes, and
    // its copies would rightly answer 0 rather than a whole grid or -1.
    job.Store();
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            std::vector<double> values(576);
            std::vector<int> counts(576);
            for (int round = 0; round < 20; ++round) {
                if (t == 0) {
                    int got = InvDstSetData(600, job.x.data(), job.y.data(), job.z.data());
                    EXPECT_TRUE(got == 600 || got == -1) << got;
                    got = InvDstSetGrid(24, job.grid.data(), 24, job.grid.data());
                    EXPECT_TRUE(got == 576 || got == -1) << got;
                }
                if (t == 1 && InvDstCalculateInThread() == 0) WaitForRun();
                if (t == 2) {
                    int got = InvDstGetValues(values.data());
                    EXPECT_TRUE(got == 576 || got == -1) << got;
                    got = InvDstGetNumbers(counts.data());
                    EXPECT_TRUE(got == 576 || got == -1) << got;
                    InvDstSetNearestPoints(round % 2 ? 10 : 600);
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    WaitForRun();
    job.Store();
    ASSERT_EQ(InvDstCalculateInThread(), 0);
    WaitForRun();
    EXPECT_EQ(Values().size(), 576u);
    EXPECT_EQ(InvDstDelete(), 0);
}

}  // namespace
