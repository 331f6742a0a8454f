#include "parallel/chunk_runner.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <pthread.h>
#include <unistd.h>
#endif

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

#ifdef _WIN32

// A library's threads cannot be waited for while it is being unloaded (its
// unload notification holds the loader lock that a thread's exit needs), so
// no thread outlives a job here: each job starts its own and joins them.
void RunJob(Job& job, std::size_t helpers) noexcept {
    std::vector<std::thread> started;
    try {
        started.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) started.emplace_back([&job] { job.TakeChunks(); });
    } catch (...) {
        // No memory or no thread: those started, and the caller, share the work.
    }
    job.TakeChunks();
    for (std::thread& thread : started) thread.join();
}

#else

// Threads kept waiting between jobs: starting threads for every job costs
// far more than a short job itself. One job has the pool at a time; a job
// that finds it taken (another thread's, or a chunk's own inner job) runs
// on its caller alone, which gives the same result. The pool grows to the
// most helpers a job has asked for. A job never waits for a helper that has
// not joined it, so a helper slow to wake only misses the job.
class WorkerPool {
public:
    void Run(Job& job, std::size_t helpers) noexcept {
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (busy_ || stopping_ || InForkedChild()) helpers = 0;
            if (helpers > 0) busy_ = true;
        }
        if (helpers == 0) {
            job.TakeChunks();
            return;
        }
        // Only the job that holds the pool starts threads or counts them.
        owner_ = getpid();
        while (threads_.size() < helpers) {
            try {
                threads_.emplace_back([this] { Serve(); });
            } catch (...) {
                break;  // no memory or no thread: fewer helpers
            }
        }
        {
            std::lock_guard<std::mutex> hold(lock_);
            job_ = &job;
            open_ = helpers < threads_.size() ? helpers : threads_.size();
            ++generation_;
        }
        wake_.notify_all();
        job.TakeChunks();
        std::unique_lock<std::mutex> hold(lock_);
        open_ = 0;
        done_.wait(hold, [this] { return working_ == 0; });
        job_ = nullptr;
        busy_ = false;
        done_.notify_all();
    }

    // Waits for the job under way, then ends and joins every thread; later
    // jobs run on their callers. Called as the library's statics are
    // destroyed, at exit or when the library is unloaded.
    void Stop() noexcept {
        {
            std::unique_lock<std::mutex> hold(lock_);
            done_.wait(hold, [this] { return !busy_; });
            stopping_ = true;
        }
        wake_.notify_all();
        if (InForkedChild()) return;
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

    // fork() copies the lock as it stands: held by a helper at that moment,
    // it could never be taken in the child. The forking thread holds it
    // across the fork, so both processes come out with it free.
    void HoldAcrossFork() { lock_.lock(); }
    void ReleaseAfterFork() { lock_.unlock(); }

private:
    // A child forked from a process whose pool had threads has none of them,
    // and their objects can be neither joined nor dropped (dropping a thread
    // not joined ends the process). The child leaves them alone, in a pool
    // that is never destroyed, and runs its jobs on their callers.
    // Asked only with the pool free and not stopping, or by Stop itself, when
    // no job can be changing threads_.
    bool InForkedChild() const { return !threads_.empty() && owner_ != getpid(); }

    void Serve() noexcept {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            wake_.wait(hold, [&] { return stopping_ || (generation_ != seen && open_ > 0); });
            if (stopping_) return;
            seen = generation_;
            --open_;
            ++working_;
            Job* job = job_;
            hold.unlock();
            job->TakeChunks();
            hold.lock();
            if (--working_ == 0) done_.notify_all();
        }
    }

    std::mutex lock_;  // guards everything below but threads_
    std::condition_variable wake_, done_;
    bool busy_ = false;
    bool stopping_ = false;
    Job* job_ = nullptr;
    std::uint64_t generation_ = 0;      // counts jobs, so a helper joins each at most once
    std::size_t open_ = 0;              // helpers the current job still takes
    std::size_t working_ = 0;           // helpers inside the current job
    std::vector<std::thread> threads_;  // touched by the job holding the pool, or by Stop
    pid_t owner_ = 0;                   // the process that started threads_
};

// The pool lives in static storage and is never destroyed, only stopped:
// a job that starts after the library's statics are gone (a worker the
// library has not yet stopped) still finds its locks.
WorkerPool& Pool() {
    alignas(WorkerPool) static unsigned char storage[sizeof(WorkerPool)];
    static WorkerPool* pool = [] {
        WorkerPool* made = new (storage) WorkerPool();
        pthread_atfork([] { Pool().HoldAcrossFork(); }, [] { Pool().ReleaseAfterFork(); },
                       [] { Pool().ReleaseAfterFork(); });
        return made;
    }();
    return *pool;
}

struct PoolStopper {
    ~PoolStopper() { Pool().Stop(); }
} poolStopper;

void RunJob(Job& job, std::size_t helpers) noexcept {
    Pool().Run(job, helpers);
}

#endif

}  // namespace

bool RunChunks(std::size_t chunkCount, int threads, ChunkFunction function, void* work) noexcept {
    Job job{chunkCount, function, work};
    std::size_t helpers = threads > 1 ? static_cast<std::size_t>(threads) - 1 : 0;
    if (chunkCount < helpers + 1) helpers = chunkCount > 0 ? chunkCount - 1 : 0;
    RunJob(job, helpers);
    return !job.failed.load(std::memory_order_relaxed);
}

}  // namespace detail
}  // namespace parallel
