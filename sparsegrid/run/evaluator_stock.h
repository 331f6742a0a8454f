#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"
#include "sparsegrid/nodes/node_evaluator.h"
#include "sparsegrid/nodes/search_tables.h"

namespace sparsegrid {

// The node evaluators of one run, shared by its threads: a band of rows
// takes one that is free, or builds one, and gives it back at its end, so a
// run builds no more evaluators than it has threads at work at once. The
// search tables are built once, with the stock, and every evaluator reads
// them. Take and Give may be called from any of the run's threads at once.
class EvaluatorStock {
public:
    // The inputs must outlive the stock. Builds the run's search tables; may
    // throw std::bad_alloc.
    EvaluatorStock(const std::vector<Sample>& samples, const Settings& settings, const std::vector<double>& columnXs,
                   int threads);

    // A free evaluator, or a new one. When there is no memory for a new one,
    // waits for one that another thread gives back; null only when none
    // could be built at all.
    std::unique_ptr<NodeEvaluator> Take() noexcept;
    void Give(std::unique_ptr<NodeEvaluator> evaluator) noexcept;

private:
    // With the lock held and an evaluator free.
    std::unique_ptr<NodeEvaluator> PopFree() noexcept;

    const Settings& settings_;
    const std::vector<double>& columnXs_;
    const SearchTables tables_;
    std::mutex lock_;  // guards the two below
    std::condition_variable given_;
    std::vector<std::unique_ptr<NodeEvaluator>> free_;  // room for one per thread
    std::size_t built_ = 0;
};

}  // namespace sparsegrid
