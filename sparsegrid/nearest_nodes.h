#pragma once

#include <vector>

#include "sparsegrid/bucket_index.h"
#include "sparsegrid/nearest_selection.h"
#include "sparsegrid/node_rule.h"
#include "sparsegrid/sample.h"

namespace sparsegrid {

// Nodes that take only the k nearest samples (k below the sample count).
class NearestNodes {
public:
    // May throw std::bad_alloc.
    NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k);

    // Fills row[i] for every column i whose flag is nonzero (all when null).
    void EvaluateRow(double y, const std::vector<double>& xs, const int* flags, std::vector<NodeResult>& row);

private:
    NodeResult Evaluate(double x, double y);
    double Ceiling(double x) const;

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    BucketIndex index_;
    NearestSelection selection_;
    // The previous node computed in the row, when it found k samples within the bound:
    // those k lie within its k-th distance plus the step, which bounds the
    // search of the next node.
    bool previousFull_ = false;
    double previousX_ = 0.0;
    double previousWorst_ = 0.0;
};

}  // namespace sparsegrid
