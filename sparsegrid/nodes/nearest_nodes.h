#pragma once

#include <memory>
#include <vector>

#include "sparsegrid/candidates/bucket_index.h"
#include "sparsegrid/candidates/nearest_selection.h"
#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/bands/row_band.h"
#include "sparsegrid/model/sample.h"
#include "sparsegrid/candidates/window_candidates.h"
#include "sparsegrid/nodes/search_tables.h"

namespace sparsegrid {

// Nodes that take only the k nearest samples (k below the sample count).
// One object per thread: it keeps what the rows so far taught, and reads
// the run's shared tables only.
//
// Neighbouring nodes of a row have nearly the same nearest samples: the k
// candidates of the node before are k samples within the largest of their
// distances from this node, so this node's k nearest lie within that bound.
// A node takes every sample within it and drops the few that rank beyond
// the k-th. They come from the row's band (the samples near the row, sorted
// by x, in a window that slides along the row) when its height holds the
// node's k nearest, and from the buckets otherwise. The band's height for a
// row is what held nearly every node of the row before. The first node of a
// row, and any node after one with fewer than k candidates, is searched ring
// by ring in the buckets instead.
class NearestNodes {
public:
    // The tables and the rule must outlive the nodes. May throw std::bad_alloc.
    NearestNodes(const SearchTables& tables, const NodeRule& rule, std::size_t columns);

    // Fills row[i] for every column i whose flag is nonzero (all when null).
    void EvaluateRow(double y, const std::vector<double>& xs, const int* flags, std::vector<NodeResult>& row);
    // Drops what the rows so far taught (the band and its height): the next
    // row is computed as the first row of a run would be.
    void ForgetRows();

private:
    using Entry = NearestSelection::Entry;

    NodeResult Evaluate(double x, double y);
    // One node from the samples within `bound` of it; false when fewer than
    // k lie within a bound below the search bound (only by rounding), and
    // nothing was stored.
    bool EvaluateWithin(double x, double y, double bound, NodeResult& result);
    // The same from the row's band; false also when the band may miss one of
    // the k nearest.
    bool EvaluateInBand(double x, double bound, NodeResult& result);
    // Drops the candidates that rank beyond the k-th; the number left.
    std::size_t Trim(Entry* within, std::size_t count) const;
    // The band bound for the next row: most nodes of this row had their k
    // nearest within it.
    double NextBandBound();
    // One node from the buckets, ring by ring.
    NodeResult EvaluateSearched(double x, double y);
    NodeResult Sums(const Entry* ranked, std::size_t count) const;
    // The sums when every candidate is off the node and in range, with the
    // squared distances and weights within the bounds of the shared
    // divisions of the every-sample sums: two candidates per division.
    NodeResult PairedSums(const Entry* ranked, std::size_t count) const;
    // The largest raised squared distance from (x, y) of the last node's
    // candidates, or infinity when there is no full last node.
    double PreviousCandidatesBound(double x) const;
    // Keeps the places of a node's candidates, for the next node's bound:
    // x and the squared y distance, the same for every node of a row.
    void Remember(bool full, double y, const Entry* kept, std::size_t count);

    const std::vector<Sample>& samples_;
    const NodeRule& rule_;
    std::size_t k_;
    const BucketIndex& index_;
    NearestSelection selection_;
    // Room for every sample, not written before it is needed: a bound
    // rarely holds more than a few times k.
    std::unique_ptr<Entry[]> within_;
    // Whether the paired sums may be tried at all (power 2, weights within
    // bounds), and the squared distances they take.
    bool pairedSums_ = false;
    double low_ = 0.0, high_ = 0.0;
    // The last node computed in the row, when it had k samples within the bound.
    bool previousFull_ = false;
    std::vector<double> previousXs_, previousDy2s_;  // its candidates' places (room for k)
    std::size_t previousCount_ = 0;
    double previousFarthest_ = 0.0;  // its largest candidate distance
    // Rows of nodes take their candidates from a band of samples, when every
    // sample lies at a finite place; a negative bound: none yet.
    std::unique_ptr<RowBand> band_;
    double bandBound_ = -1.0;
    bool banded_ = false;                          // this row
    std::size_t windowFirst_ = 0, windowEnd_ = 0;  // the last node's range of the band
    std::vector<double> farthest_;                 // of the full nodes of the row
    // The node's candidates and the last node's, when it took them from the band.
    std::vector<WindowCandidates> windows_;
    std::size_t currentWindow_ = 0;
    bool previousInWindow_ = false;
};

}  // namespace sparsegrid
