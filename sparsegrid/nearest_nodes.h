#pragma once

#include <vector>

#include "sparsegrid/bucket_index.h"
#include "sparsegrid/nearest_selection.h"
#include "sparsegrid/node_rule.h"
#include "sparsegrid/sample.h"

namespace sparsegrid {

// Nodes that take only the k nearest samples (k below the sample count).
//
// A row goes in short pieces of consecutive columns. Neighbouring nodes have
// nearly the same nearest samples: once one node knows its k-th distance D,
// the k nearest of a node at distance t from it lie within D + t. So a piece
// gathers, once, the samples around it that any of its nodes could take, and
// each node picks its k nearest from those alone.
class NearestNodes {
public:
    // May throw std::bad_alloc.
    NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k);

    // Fills row[i] for every column i whose flag is nonzero (all when null).
    void EvaluateRow(double y, const std::vector<double>& xs, const int* flags, std::vector<NodeResult>& row);

private:
    using Entry = NearestSelection::Entry;

    void EvaluatePiece(double y, const std::vector<double>& xs, const int* flags, std::size_t first,
                       std::size_t end, std::vector<NodeResult>& row);
    // One node from the gathered samples within `reach` of it; false when the
    // reach turned out too short (only by rounding), and nothing was stored.
    bool EvaluateGathered(double x, double y, double reach, NodeResult& result);
    // One node from the buckets alone.
    NodeResult EvaluateSearched(double x, double y);
    NodeResult Sums(const Entry* ranked, std::size_t count) const;
    // An upper bound of the node's k-th distance (not squared) from the last
    // node computed in the row, or infinity when there is none.
    double ReachFromPrevious(double x) const;
    // The largest raised squared distance from (x, y) of the last node's
    // candidates, or infinity when there is no full last node.
    double PreviousCandidatesBound(double x, double y) const;
    void Remember(double x, bool full, double worst, const Entry* kept, std::size_t count);

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    std::size_t k_;
    BucketIndex index_;
    NearestSelection selection_;
    BucketIndex::Gathered gathered_;
    std::vector<Entry> within_;  // room for every sample
    // The last node computed in the row, when it had k samples within the bound.
    bool previousFull_ = false;
    double previousX_ = 0.0;
    double previousWorst_ = 0.0;
    std::vector<int> previous_;  // its candidates' stored positions (room for k)
    std::size_t previousCount_ = 0;
};

}  // namespace sparsegrid
