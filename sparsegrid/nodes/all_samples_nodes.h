#pragma once

#include <vector>

#include "sparsegrid/candidates/bucket_index.h"
#include "sparsegrid/candidates/nearest_selection.h"
#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/kernels/plain_sums.h"
#include "sparsegrid/model/sample.h"

namespace sparsegrid {

// Nodes for which every sample is a candidate (k at least the sample count):
// no selection, one pass over the samples per node. A row is taken a block of
// samples at a time, every node of the row per block (two nodes per pass), so
// that the block stays in cache while the row goes over it.
class AllSamplesNodes {
public:
    // The samples, buckets and rule must outlive the nodes. May throw std::bad_alloc.
    AllSamplesNodes(const std::vector<Sample>& samples, const BucketIndex& buckets, const NodeRule& rule,
                    std::size_t columns);

    // Fills row[i] for every column i whose flag is nonzero (all when null).
    void EvaluateRow(double y, const std::vector<double>& xs, const int* flags, std::vector<NodeResult>& row);

private:
    void BeginRow(double y);
    bool Plain(double x, double y);
    NodeResult Finish(double x, double y, const PlainSums& plain) const;
    // A node not for the fast sums: from the samples on it, if any, else carefully.
    NodeResult EvaluateOther(double x, double y);
    NodeResult EvaluateCarefully(double x, double y) const;

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    PlainSumsFunction sumPlain_;
    // For the nearest sample of a node: the fast sums need none on it or very near it.
    const BucketIndex& index_;
    NearestSelection nearest_;
    // Whether the samples on a node can be taken from the buckets alone, and
    // room for them (every sample).
    bool onNodeFromBuckets_ = false;
    std::vector<NearestSelection::Entry> within_;
    // Samples at finite positions as columns, in order of Y; the others
    // (which can never be on a node) are taken one by one. The current row
    // needs the columns [rowBegin_, rowEnd_) only.
    std::vector<double> xs_, ys_, weights_, weightedValues_, dy2_;
    std::size_t rowBegin_ = 0, rowEnd_ = 0;
    std::vector<int> sideList_;
    // Whether the fast sums may be tried at all: power 2 and weights within
    // the bounds of the shared divisions.
    bool plainSumsFit_ = false;
    bool unitWeights_ = true;
    // Squared distances below low_ are on the node or too near for the fast
    // sums; a node whose farthest sample is within high_ has all in range.
    double low_ = 0.0, high_ = 0.0;
    // The box of the columns, and the largest squared Y distance of the row
    // from it: a node whose farthest corner is within `high_` has every
    // sample in range and needs no range test per sample.
    double xMin_ = 0.0, xMax_ = 0.0, yMin_ = 0.0, yMax_ = 0.0;
    double farthestDy2_ = 0.0;
    // The nodes of the row for the fast sums: their columns, places, sums so
    // far, and whether to test the range.
    std::vector<std::size_t> plainColumns_;
    std::vector<double> plainXs_;
    std::vector<PlainSums> plainSums_;
    std::vector<char> maskRange_;
};

}  // namespace sparsegrid
