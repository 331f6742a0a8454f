#pragma once

#include <chrono>
#include <thread>

#include "sparsegrid/run/inv_dst.h"

namespace sparsegrid::testing {

// Polls like a host until the run has ended.
inline void WaitForRun(const GInvDst& gridder) {
    while (!gridder.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace sparsegrid::testing
