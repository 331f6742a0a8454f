#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

namespace sparsegrid {

// The progress of a run whose rows several threads compute at once, in per
// mille of the nodes done. Any thread of the run may call Add at any time;
// the published figure only ever grows, and stays below 1000 until
// Complete. Complete publishes the figure a node-by-node run in grid order
// ends with, the truncated sum of one step of 1000 / nodes per node, which
// rounding may leave at 999: hosts see the same last figure for every
// thread count.
class ProgressTally {
public:
    // `progress` is the word the host polls; it is not cleared here, so it
    // shows the last run's figure until the first rows are done.
    ProgressTally(std::size_t nodes, std::atomic<int>& progress) noexcept : nodes_(nodes), progress_(progress) {}

    // `count` more nodes have their results, or were skipped.
    void Add(std::size_t count) noexcept;
    std::size_t Done() const noexcept { return done_.load(std::memory_order_relaxed); }

    // The node-by-node run's last figure, from `nodes` additions in a row: a
    // run hands it to one of its threads beside the rows.
    static int SerialEnd(std::size_t nodes) noexcept;
    void Complete(int serialEnd) noexcept { Publish(serialEnd); }

private:
    void Publish(int figure) noexcept;

    std::size_t nodes_;
    std::atomic<std::size_t> done_{0};
    std::mutex publishing_;
    int shown_ = -1;  // the last figure of this run published, guarded by publishing_
    std::atomic<int>& progress_;
};

}  // namespace sparsegrid
