#pragma once

#include <memory>
#include <vector>

#include "sparsegrid/nodes/all_samples_nodes.h"
#include "sparsegrid/nodes/nearest_nodes.h"
#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"

namespace sparsegrid {

// Values and counts of the nodes of a grid, a row at a time, from the stored
// samples and the settings of a run. Built once per run; holds the run's one
// candidate buffer and the results of the current row.
class NodeEvaluator {
public:
    // May throw std::bad_alloc.
    NodeEvaluator(const std::vector<Sample>& samples, const Settings& settings, const std::vector<double>& columnXs);
    NodeEvaluator(const NodeEvaluator&) = delete;
    NodeEvaluator& operator=(const NodeEvaluator&) = delete;

    // The nodes (columnXs[i], y) whose flag is nonzero (every node when
    // `flags` is null); entry i of the result belongs to column i and is left
    // as it was for a node not computed.
    const std::vector<NodeResult>& EvaluateRow(double y, const int* flags);

    // Starts a band of rows: the rows from here on get the same values, bit
    // for bit, as the same rows on a fresh evaluator. The nearest-sample
    // search learns from row to row, and the order of its sums follows the
    // way it took.
    void StartBand();

    // A nearest-point count below 1 is taken as 1.
    static int EffectiveNearestPoints(int k) { return k < 1 ? 1 : k; }

private:
    NodeRule rule_;
    const std::vector<double>& columnXs_;
    std::vector<NodeResult> row_;
    std::unique_ptr<AllSamplesNodes> all_;
    std::unique_ptr<NearestNodes> nearest_;
};

}  // namespace sparsegrid
