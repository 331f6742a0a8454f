#include "sparsegrid/run/progress_tally.h"

#include <cstdint>

namespace sparsegrid {

void ProgressTally::Add(std::size_t count) noexcept {
    const std::size_t done = done_.fetch_add(count, std::memory_order_relaxed) + count;
    // Node counts fit in an int, so the product fits in 64 bits. 999 at
    // most: only Complete knows whether the serial sum reaches 1000.
    const std::uint64_t figure = static_cast<std::uint64_t>(done) * 1000u / nodes_;
    Publish(figure > 999u ? 999 : static_cast<int>(figure));
}

int ProgressTally::SerialEnd(std::size_t nodes) noexcept {
    if (nodes == 0) return 0;
    const double step = 1000.0 / static_cast<double>(nodes);
    double sum = 0.0;
    for (std::size_t i = 0; i < nodes; ++i) sum += step;
    return static_cast<int>(sum);
}

void ProgressTally::Publish(int figure) noexcept {
    // Threads finish their rows in any order: a smaller figure that arrives
    // late must not move the progress back. The word itself may hold a
    // larger figure of the last run, which this run's first replaces. Once
    // a row: the lock costs nothing beside the row.
    std::lock_guard<std::mutex> hold(publishing_);
    if (figure <= shown_) return;
    shown_ = figure;
    progress_.store(figure, std::memory_order_relaxed);
}

}  // namespace sparsegrid
