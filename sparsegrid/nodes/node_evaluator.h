#pragma once

#include <memory>
#include <vector>

#include "sparsegrid/nodes/all_samples_nodes.h"
#include "sparsegrid/nodes/nearest_nodes.h"
#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"
#include "sparsegrid/nodes/search_tables.h"

namespace sparsegrid {

// Values and counts of the nodes of a grid, a row at a time, from the stored
// samples and the settings of a run. One per thread of a run, used by one
// thread at a time: it holds that thread's candidate buffers, its search
// state and the results of the current row, and shares the run's search
// tables with the others.
class NodeEvaluator {
public:
    // The tables and the columns must outlive the evaluator. May throw std::bad_alloc.
    NodeEvaluator(const SearchTables& tables, const Settings& settings, const std::vector<double>& columnXs);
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

private:
    NodeRule rule_;
    const std::vector<double>& columnXs_;
    std::vector<NodeResult> row_;
    std::unique_ptr<AllSamplesNodes> all_;
    std::unique_ptr<NearestNodes> nearest_;
};

}  // namespace sparsegrid
