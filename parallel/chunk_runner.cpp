#include "parallel/chunk_runner.h"

#include <atomic>
#include <thread>
#include <vector>

namespace parallel {
namespace detail {

namespace {

// The state the threads of one job share: the next chunk number to hand out
// and whether a chunk has failed.
struct Job {
    std::size_t chunkCount;
    ChunkFunction function;
    void* work;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};

    void TakeChunks() noexcept {
        while (!failed.load(std::memory_order_relaxed)) {
            const std::size_t chunk = next.fetch_add(1, std::memory_order_relaxed);
            if (chunk >= chunkCount) return;
            try {
                function(work, chunk);
            } catch (...) {
                failed.store(true, std::memory_order_relaxed);
            }
        }
    }
};

}  // namespace

bool RunChunks(std::size_t chunkCount, int threads, ChunkFunction function, void* work) noexcept {
    Job job{chunkCount, function, work};
    // The threads are the job's own and are joined before the call returns:
    // nothing of ours runs once the caller has its result, so a library may
    // be unloaded after any call.
    std::size_t helpers = threads > 1 ? static_cast<std::size_t>(threads) - 1 : 0;
    if (chunkCount < helpers + 1) helpers = chunkCount > 0 ? chunkCount - 1 : 0;
    std::vector<std::thread> started;
    try {
        started.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) started.emplace_back([&job] { job.TakeChunks(); });
    } catch (...) {
        // No memory or no thread: those started, and the caller, share the work.
    }
    job.TakeChunks();
    for (std::thread& thread : started) thread.join();
    return !job.failed.load(std::memory_order_relaxed);
}

}  // namespace detail
}  // namespace parallel
