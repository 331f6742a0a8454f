#pragma once

#include <memory>
#include <vector>

#include "sparsegrid/all_samples_nodes.h"
#include "sparsegrid/nearest_nodes.h"
#include "sparsegrid/node_rule.h"
#include "sparsegrid/sample.h"
#include "sparsegrid/settings.h"

namespace sparsegrid {

// Value and count of any node from the stored samples and the settings of a
// run. Built once per run; holds the run's one candidate buffer.
class NodeEvaluator {
public:
    // May throw std::bad_alloc.
    NodeEvaluator(const std::vector<Sample>& samples, const Settings& settings);
    NodeEvaluator(const NodeEvaluator&) = delete;
    NodeEvaluator& operator=(const NodeEvaluator&) = delete;

    // Call before the nodes of a row, all of which lie at this Y.
    void BeginRow(double y);
    NodeResult Evaluate(double x, double y);

    // A nearest-point count below 1 is taken as 1.
    static int EffectiveNearestPoints(int k) { return k < 1 ? 1 : k; }

private:
    NodeRule rule_;
    std::unique_ptr<AllSamplesNodes> all_;
    std::unique_ptr<NearestNodes> nearest_;
};

}  // namespace sparsegrid
