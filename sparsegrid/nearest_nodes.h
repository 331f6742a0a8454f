#pragma once

#include <vector>

#include "sparsegrid/bucket_index.h"
#include "sparsegrid/nearest_selection.h"
#include "sparsegrid/node_rule.h"
#include "sparsegrid/sample.h"

namespace sparsegrid {

// Nodes that take only the k nearest samples (k below the sample count).
//
// Neighbouring nodes of a row have nearly the same nearest samples: the k
// candidates of the node before are k samples within the largest of their
// distances from this node, so this node's k nearest lie within that bound.
// A node takes every sample within it from the buckets and drops the few
// that rank beyond the k-th. The first node of a row, and any node after one
// with fewer than k candidates, is searched ring by ring instead.
class NearestNodes {
public:
    // May throw std::bad_alloc.
    NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k);

    // Fills row[i] for every column i whose flag is nonzero (all when null).
    void EvaluateRow(double y, const std::vector<double>& xs, const int* flags, std::vector<NodeResult>& row);

private:
    using Entry = NearestSelection::Entry;

    NodeResult Evaluate(double x, double y);
    // One node from the samples within `bound` of it; false when fewer than
    // k lie within a bound below the search bound (only by rounding), and
    // nothing was stored.
    bool EvaluateWithin(double x, double y, double bound, NodeResult& result);
    // One node from the buckets, ring by ring.
    NodeResult EvaluateSearched(double x, double y);
    NodeResult Sums(const Entry* ranked, std::size_t count) const;
    // The sums when every candidate is off the node and in range, with the
    // squared distances and weights within the bounds of the shared
    // divisions of the every-sample sums: two candidates per division.
    void PairedSums(const Entry* ranked, std::size_t count, NodeSums& sums) const;
    // The largest raised squared distance from (x, y) of the last node's
    // candidates, or infinity when there is no full last node.
    double PreviousCandidatesBound(double x, double y) const;
    void Remember(bool full, const Entry* kept, std::size_t count);

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    std::size_t k_;
    BucketIndex index_;
    NearestSelection selection_;
    std::vector<Entry> within_;  // room for every sample
    // Whether the paired sums may be tried at all (power 2, weights within
    // bounds), and the squared distances they take.
    bool pairedSums_ = false;
    double low_ = 0.0, high_ = 0.0;
    // The last node computed in the row, when it had k samples within the bound.
    bool previousFull_ = false;
    std::vector<double> previousXs_, previousYs_;  // its candidates' places (room for k)
    std::size_t previousCount_ = 0;
};

}  // namespace sparsegrid
