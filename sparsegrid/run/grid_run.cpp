// The run procedure of GInvDst, on the worker thread.
#include <exception>
#include <memory>

#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/nodes/node_evaluator.h"

namespace sparsegrid {

void GInvDst::Run() noexcept {
    ComputeRows();
    // Released only after the last value and count are stored: a host that
    // sees the flag set may read the results.
    finished_.store(1, std::memory_order_release);
}

void GInvDst::ComputeRows() noexcept {
    const std::size_t columns = columnXs_.size(), rows = rowYs_.size(), nodes = columns * rows;
    values_.reset();
    counts_.reset();
    try {
        values_.emplace(nodes, settings_.missingValue);
    } catch (const std::exception&) {
        values_.reset();
        return;
    }
    try {
        counts_.emplace(nodes, 0);
    } catch (const std::exception&) {
        counts_.reset();  // the values are still computed
    }
    if (nodes == 0) return;
    std::unique_ptr<NodeEvaluator> evaluator;
    try {
        evaluator = std::make_unique<NodeEvaluator>(samples_, settings_, columnXs_);
    } catch (const std::exception&) {
        return;  // no candidate buffer: every node keeps the missing value
    }

    const double progressStep = 1000.0 / static_cast<double>(nodes);
    double progressSum = 0.0;
    for (std::size_t j = 0; j < rows; ++j) {
        // A cancel takes effect between rows; the first row is always computed.
        if (j > 0 && cancel_.load(std::memory_order_relaxed)) return;
        const std::size_t first = j * columns;
        const int* flags = validity_.empty() ? nullptr : validity_.data() + first;
        const std::vector<NodeResult>& row = evaluator->EvaluateRow(rowYs_[j], flags);
        for (std::size_t i = 0; i < columns; ++i) {
            if (!flags || flags[i] != 0) {
                (*values_)[first + i] = row[i].value;
                if (counts_) (*counts_)[first + i] = row[i].count;
            }
            progressSum += progressStep;
            progress_.store(static_cast<int>(progressSum), std::memory_order_relaxed);
        }
    }
}

}  // namespace sparsegrid
