// The run procedure of GInvDst, on the worker thread: the rows go out in
// bands to the library's job runner, the worker thread among its threads.
#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <memory>

#include "parallel/chunk_runner.h"
#include "parallel/thread_count.h"
#include "sparsegrid/nodes/node_evaluator.h"
#include "sparsegrid/run/evaluator_stock.h"
#include "sparsegrid/run/inv_dst.h"
#include "sparsegrid/run/progress_tally.h"

namespace sparsegrid {

namespace {
// The bands depend on the row count alone, never on the threads: each band
// starts from a fresh search state, so every node gets the same value
// whoever computes it. About this many bands keep every thread busy to the
// end of the run, with a few rows at least in each, as the first row of a
// band searches without what the rows before it taught.
constexpr std::size_t kBands = 128;
constexpr std::size_t kLeastBandRows = 4;

std::size_t RowsPerBand(std::size_t rows) {
    return std::max(kLeastBandRows, (rows + kBands - 1) / kBands);
}

// A thread's floating-point environment (the rounding, and on 32-bit x86 the
// precision of x87 arithmetic, which Windows sets per thread) decides the
// last bits of every power and sum: a band runs in the environment of the
// run's worker thread, whichever thread takes it, and the thread gets its
// own back afterwards.
class RunEnvironment {
public:
    explicit RunEnvironment(const std::fenv_t& run) { ok_ = std::fegetenv(&own_) == 0 && std::fesetenv(&run) == 0; }
    ~RunEnvironment() {
        if (ok_) std::fesetenv(&own_);
    }
    RunEnvironment(const RunEnvironment&) = delete;
    RunEnvironment& operator=(const RunEnvironment&) = delete;

private:
    std::fenv_t own_;
    bool ok_;
};
}  // namespace

void GInvDst::Run() noexcept {
    ComputeRows();
    // Released only after the last value and count are stored: a host that
    // sees the flag set may read the results.
    words_.Finish();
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
    const int threads = parallel::JobThreads();
    std::unique_ptr<EvaluatorStock> stock;
    try {
        stock = std::make_unique<EvaluatorStock>(samples_, settings_, columnXs_, threads);
    } catch (const std::exception&) {
        return;  // every node keeps the missing value
    }

    ProgressTally tally(nodes, words_.ProgressWord());
    const std::size_t bandRows = RowsPerBand(rows);
    const std::size_t bands = (rows - 1) / bandRows + 1;
    std::atomic<bool> failed{false};
    int serialEnd = 0;
    std::fenv_t environment;
    if (std::fegetenv(&environment) != 0) return;  // every node keeps the missing value
    // Chunk 0 works out the progress figure to end with, beside the bands;
    // chunk b + 1 is band b.
    const bool ran = parallel::RunChunks(bands + 1, threads, [&](std::size_t chunk) {
        if (chunk == 0) {
            serialEnd = ProgressTally::SerialEnd(nodes);
            return;
        }
        const std::size_t first = (chunk - 1) * bandRows, end = std::min(rows, first + bandRows);
        std::unique_ptr<NodeEvaluator> evaluator = stock->Take();
        if (!evaluator) {
            // No candidate buffer: the run ends, the nodes left keep the missing value.
            failed.store(true, std::memory_order_relaxed);
            return;
        }
        const RunEnvironment same(environment);
        evaluator->StartBand();
        for (std::size_t j = first; j < end; ++j) {
            // A cancel takes effect between rows, in every band; the first
            // row of the grid is always computed.
            if (failed.load(std::memory_order_relaxed) || (j > 0 && words_.Cancelled())) break;
            ComputeRow(*evaluator, j);
            tally.Add(columns);
        }
        stock->Give(std::move(evaluator));
    });
    if (ran && tally.Done() == nodes) tally.Complete(serialEnd);
}

void GInvDst::ComputeRow(NodeEvaluator& evaluator, std::size_t j) noexcept {
    // Each row's values and counts are its own: threads never share an entry.
    const std::size_t columns = columnXs_.size(), first = j * columns;
    const int* flags = validity_.empty() ? nullptr : validity_.data() + first;
    const std::vector<NodeResult>& row = evaluator.EvaluateRow(rowYs_[j], flags);
    for (std::size_t i = 0; i < columns; ++i) {
        if (!flags || flags[i] != 0) {
            (*values_)[first + i] = row[i].value;
            if (counts_) (*counts_)[first + i] = row[i].count;
        }
    }
}

}  // namespace sparsegrid
