#pragma once

#include <vector>

#include "sparsegrid/node_rule.h"
#include "sparsegrid/plain_sums.h"
#include "sparsegrid/sample.h"

namespace sparsegrid {

// Nodes for which every sample is a candidate (k at least the sample count):
// no selection, one pass over the samples per node.
class AllSamplesNodes {
public:
    // May throw std::bad_alloc.
    AllSamplesNodes(const std::vector<Sample>& samples, const NodeRule& rule);

    // Every node of a row shares its Y: the squared Y distances are taken once per row.
    void BeginRow(double y);
    NodeResult Evaluate(double x, double y) const;

private:
    NodeResult EvaluateCarefully(double x, double y) const;

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    PlainSumsFunction sumPlain_;
    // Samples at finite positions as columns, in stored order; the others
    // (which can never be on a node) are taken one by one.
    std::vector<double> xs_, ys_, weights_, weightedValues_, dy2_;
    std::vector<int> sideList_;
    double low_ = 0.0;
};

}  // namespace sparsegrid
