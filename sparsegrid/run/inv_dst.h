#pragma once

#include <optional>
#include <vector>

#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"
#include "sparsegrid/run/run_words.h"
#include "sparsegrid/run/worker_thread.h"

namespace sparsegrid {

class NodeEvaluator;

// The gridder: samples, grid, parameters, the results of the last run and the
// run's worker thread. While a run is under way the worker, and the job
// runner's threads it hands bands of rows to, own the results and read the
// rest; every call that would change or read those refuses with its failure
// result instead. Only the progress, the cancel flag and the finished flag
// are shared with the run's threads.
//
// Not safe to share between threads by itself: the library serialises its
// calls (gridder_object.h), and only Words() may be used beside another call.
class GInvDst {
public:
    GInvDst() = default;
    // Cancels a run under way and waits for its worker before anything is freed.
    virtual ~GInvDst();
    GInvDst(const GInvDst&) = delete;
    GInvDst& operator=(const GInvDst&) = delete;

    // Samples with weight 1, or with the given weights when `weights` is not
    // null. Sets k to n and R to the diagonal of the samples' extent. n or -1.
    int SetData(int n, const double* x, const double* y, const double* values, const double* weights = nullptr);
    // As SetData, but refuses a missing weight array.
    int SetDataWithWeights(int n, const double* x, const double* y, const double* values, const double* weights);
    // Grid columns and rows; sets the tolerance from the smallest spacing and
    // drops the results of earlier runs. nx * ny or -1.
    int SetGrid(int nx, const double* x, int ny, const double* y);
    // As SetGrid, then keeps a copy of nx * ny validity flags when given.
    int SetGridEx(int nx, const double* x, int ny, const double* y, const int* validity);

    // Setters return the previous value; during a run they refuse (-1 or 0.0).
    int SetNearestPoints(int k);
    double SetPower(double power);
    double SetSearchRadius(double radius);
    double SetTolerance(double tolerance);
    double SetPlateau(double plateau);
    double SetMissingValue(double missing);
    const Settings& GetSettings() const { return settings_; }

    // Copy the last run's nx * ny values or counts; -1 when there are none or
    // a run is under way.
    int GetValues(double* out) const;
    int GetNumbers(int* out) const;

    // Starts a run on a new worker thread: 0, or -1 (finished flag set) when
    // no thread could be started, or -1 while a run is under way.
    int CalculateInThread();
    int Progress() const { return words_.Progress(); }
    int Finished() const { return words_.Finished(); }
    int Cancel() { return words_.Cancel(); }
    bool RunUnderWay() const;
    RunWords& Words() { return words_; }

private:
    // The run procedure on the worker thread (grid_run.cpp), which hands
    // bands of rows to the library's job runner.
    void Run() noexcept;
    void ComputeRows() noexcept;
    // Called by the runner's threads at once, each for rows of its own.
    void ComputeRow(NodeEvaluator& evaluator, std::size_t row) noexcept;

    std::vector<Sample> samples_;
    Settings settings_;
    std::vector<double> columnXs_, rowYs_;
    std::vector<int> validity_;  // empty: every node is computed
    std::optional<std::vector<double>> values_;
    std::optional<std::vector<int>> counts_;

    RunWords words_;
    WorkerThread worker_;
};

}  // namespace sparsegrid
