#include "sparsegrid/run/evaluator_stock.h"

#include <exception>
#include <utility>

namespace sparsegrid {

EvaluatorStock::EvaluatorStock(const std::vector<Sample>& samples, const Settings& settings,
                               const std::vector<double>& columnXs, int threads)
    : settings_(settings), columnXs_(columnXs), tables_(samples, settings, threads) {
    free_.reserve(threads > 1 ? static_cast<std::size_t>(threads) : 1u);
}

std::unique_ptr<NodeEvaluator> EvaluatorStock::Take() noexcept {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!free_.empty()) return PopFree();
    }
    // Built outside the lock: the threads that start together allocate
    // theirs side by side.
    try {
        auto evaluator = std::make_unique<NodeEvaluator>(tables_, settings_, columnXs_);
        std::lock_guard<std::mutex> hold(lock_);
        ++built_;
        return evaluator;
    } catch (const std::exception&) {
    }
    // Every evaluator built is in a band that gives it back when it ends.
    std::unique_lock<std::mutex> hold(lock_);
    given_.wait(hold, [this] { return built_ == 0 || !free_.empty(); });
    return free_.empty() ? nullptr : PopFree();
}

std::unique_ptr<NodeEvaluator> EvaluatorStock::PopFree() noexcept {
    std::unique_ptr<NodeEvaluator> evaluator = std::move(free_.back());
    free_.pop_back();
    return evaluator;
}

void EvaluatorStock::Give(std::unique_ptr<NodeEvaluator> evaluator) noexcept {
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Within the room reserved: never more are out than threads at work.
        free_.push_back(std::move(evaluator));
    }
    given_.notify_one();
}

}  // namespace sparsegrid
