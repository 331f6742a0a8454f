#pragma once

#include <vector>

#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/candidates/nearest_selection.h"
#include "sparsegrid/model/sample.h"

namespace sparsegrid {

// Uniform buckets over the samples with finite positions, for finding the k
// nearest samples of a node without a pass over all of them. Samples whose
// position is not finite are kept on a side list that every search scans.
class BucketIndex {
public:
    // May throw std::bad_alloc.
    explicit BucketIndex(const std::vector<Sample>& samples);

    // Offers to `selection` every sample that can be among the node's nearest
    // and has a raised squared distance of at most `ceiling` (at most the
    // rule's search bound); the selection's rank rule then makes the result
    // identical to a pass over all samples in stored order.
    void Collect(double x, double y, const NodeRule& rule, double ceiling, NearestSelection& selection) const;

    // Writes to `out` every sample whose raised squared distance from the
    // finite node (x, y) is at most the finite `bound`, in no particular
    // order, and returns their number. `out` needs room for every sample; it
    // is written past the count too.
    std::size_t CollectWithin(double x, double y, const NodeRule& rule, double bound,
                              NearestSelection::Entry* out) const;

private:
    void CollectEverything(double x, double y, const NodeRule& rule, double ceiling, NearestSelection& selection) const;
    void CollectCell(int column, int row, double x, double y, const NodeRule& rule, double ceiling,
                     NearestSelection& selection) const;
    void CollectSideList(double x, double y, const NodeRule& rule, double ceiling, NearestSelection& selection) const;
    // Inline in the source: every search asks them a few times.
    static inline int CellOf(double v, const std::vector<double>& edges, double cellsPerUnit);
    inline int Column(double x) const;
    inline int Row(double y) const;

    int columns_ = 1, rows_ = 1;
    // Cell c along X spans [xEdges_[c], xEdges_[c + 1]); a sample in cell c > 0
    // has x >= xEdges_[c] and one in cell c < columns_ - 1 has x < xEdges_[c + 1],
    // exactly, so the edges give true lower bounds of computed distances.
    std::vector<double> xEdges_, yEdges_;
    double xCellsPerUnit_ = 0.0, yCellsPerUnit_ = 0.0;  // for a first guess of a cell
    std::vector<int> cellStart_;                        // columns_ * rows_ + 1 offsets into the lists below
    std::vector<double> xs_, ys_;
    std::vector<int> indexes_;
    std::vector<int> sideList_;
    const std::vector<Sample>& samples_;
};

}  // namespace sparsegrid
