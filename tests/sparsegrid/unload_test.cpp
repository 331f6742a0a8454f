// Unloading the library while a run is under way must not crash: the worker
// is cancelled and waited for before the library's code and data go away.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "sparsegrid/slow_job.h"

namespace {

template <class F>
F Symbol(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

TEST(GridderUnload, UnloadingDuringARunIsSafe) {
    sparsegrid::testing::SlowJob job;
    for (int round = 0; round < 2; ++round) {
        void* library = dlopen(SPARSEGRID_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto create = Symbol<int (*)()>(library, "InvDstCreate");
        auto setData = Symbol<int (*)(int, const double*, const double*, const double*)>(library, "InvDstSetData");
        auto setGrid = Symbol<int (*)(int, const double*, int, const double*)>(library, "InvDstSetGrid");
        auto setPower = Symbol<double (*)(double)>(library, "InvDstSetPower");
        auto start = Symbol<int (*)()>(library, "InvDstCalculateInThread");
        auto finished = Symbol<int (*)()>(library, "InvDstIsFinish");
        ASSERT_TRUE(create && setData && setGrid && setPower && start && finished);
        ASSERT_EQ(create(), 0);
        setData(job.Samples(), job.x.data(), job.y.data(), job.z.data());
        setGrid(job.kRows, job.grid.data(), job.kRows, job.grid.data());
        setPower(job.kPower);
        ASSERT_EQ(start(), 0);
        EXPECT_EQ(finished(), 0);
        EXPECT_EQ(dlclose(library), 0);
    }
}

}  // namespace
