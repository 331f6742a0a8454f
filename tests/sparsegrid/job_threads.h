#pragma once

#include "parallel/thread_count.h"

namespace sparsegrid::testing {

// The library's thread count for one scope, then the default again.
struct JobThreads {
    explicit JobThreads(int threads) { parallel::SetJobThreads(threads); }
    ~JobThreads() { parallel::SetJobThreads(0); }
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;
};

}  // namespace sparsegrid::testing
