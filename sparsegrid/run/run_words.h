#pragma once

#include <atomic>

namespace sparsegrid {

// The three words a run shares with the host: progress and the finished
// flag written by the run, the cancel flag by the host. Each is atomic, so
// any thread may read or set them at any time; the finished flag is released
// only after the run's last value and count are stored.
class RunWords {
public:
    int Progress() const { return progress_.load(std::memory_order_relaxed); }
    int Finished() const { return finished_.load(std::memory_order_acquire); }
    int Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // The cancel flag just set: 1.
    int Cancel() {
        cancel_.store(1, std::memory_order_relaxed);
        return 1;
    }

    // For the run: the word its progress tally publishes to, its start and end.
    std::atomic<int>& ProgressWord() { return progress_; }
    void Start() {
        cancel_.store(0, std::memory_order_relaxed);
        finished_.store(0, std::memory_order_relaxed);
    }
    void Finish() { finished_.store(1, std::memory_order_release); }

private:
    std::atomic<int> progress_{0};
    std::atomic<int> cancel_{0};
    std::atomic<int> finished_{0};
};

}  // namespace sparsegrid
