#pragma once

// The thread a run works on: std::thread, or on Windows a thread that keeps
// the library loaded until its run has returned (win32_worker.h).
#ifdef _WIN32
#include "sparsegrid/run/win32_worker.h"
#else
#include <thread>
namespace sparsegrid {
using WorkerThread = std::thread;
}  // namespace sparsegrid
#endif
