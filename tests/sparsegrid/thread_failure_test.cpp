// A worker thread that cannot be started: the run reports -1 and the finished
// flag is set, so a host that polls it is not left waiting. Thread creation is
// made to fail by standing in for pthread_create in this test program.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run_wait.h"

namespace {
std::atomic<bool> refuseThreads{false};
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
    if (refuseThreads) return EAGAIN;
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return real(thread, attr, start, arg);
}

namespace sparsegrid {
namespace {

TEST(ThreadFailure, RunThatCannotStartReportsMinusOneAndFinished) {
    GInvDst g;
    const double v[] = {0, 1}, z[] = {3, 5};
    g.SetData(2, v, v, z);
    g.SetGrid(2, v, 2, v);
    refuseThreads = true;
    EXPECT_EQ(g.CalculateInThread(), -1);
    refuseThreads = false;
    EXPECT_EQ(g.Finished(), 1);
    EXPECT_FALSE(g.RunUnderWay());
    // Nothing ran: no results yet, and the next start works.
    EXPECT_EQ(g.GetValues(nullptr), -1);
    ASSERT_EQ(g.CalculateInThread(), 0);
    testing::WaitForRun(g);
    double values[4];
    EXPECT_EQ(g.GetValues(values), 4);
    EXPECT_EQ(values[0], 3.0);
}

}  // namespace
}  // namespace sparsegrid
