#pragma once

#include <cstddef>
#include <vector>

#include "sparsegrid/bands/samples_by_y.h"

namespace sparsegrid {

// The samples near one row of nodes, sorted by x, as columns: for a row at y
// and a bound b, every sample whose squared y distance (y - ys)^2, computed
// as in a node's distance, is at most b. Any sample left out is thus farther
// than b from every node of the row. Consecutive rows share most of their
// band, so a new row only drops the samples that left and merges in those
// that came in. Every sample must lie at a finite place. One band per
// thread: its rows are gathered by one thread at a time, while the samples
// sorted by y may be shared by any number of bands.
class RowBand {
public:
    // Columns hold kPadding entries past the band, at x = +infinity (weight
    // 0, stored position -1), so that lanes of vector code may run over the end.
    static constexpr std::size_t kPadding = 7;

    // `sorted` must outlive the band. May throw std::bad_alloc.
    explicit RowBand(const SamplesByY& sorted);

    void Gather(double y, double bound);
    // Empties the band, so that the next Gather does not depend on the rows
    // gathered before it (the order of samples of equal x does otherwise).
    void Forget() { first_ = end_ = size_ = 0; }

    std::size_t Size() const { return size_; }
    const double* Xs() const { return band_.xs.data(); }
    // (y - ys)^2 of each sample for the row gathered last.
    const double* Dy2s() const { return band_.dy2s.data(); }
    // Stored positions, as doubles (exact: there are fewer than 2^31).
    const double* Orders() const { return band_.orders.data(); }
    const double* Weights() const { return band_.weights.data(); }
    const double* WeightedValues() const { return band_.weightedValues.data(); }

private:
    struct Columns {
        std::vector<double> xs, ys, dy2s, orders, weights, weightedValues;
        std::vector<std::size_t> ranks;  // place in y order
        void Reserve(std::size_t n);
        // At least n entries, within the room reserved.
        void Fit(std::size_t n);
        void Copy(std::size_t to, const Columns& from, std::size_t at);
        void CopySorted(std::size_t to, const SamplesByY& from, std::size_t rank);
    };

    const SamplesByY& sorted_;         // shared; a band is a range of its order
    std::size_t first_ = 0, end_ = 0;  // the band's range of that order
    Columns band_, next_;              // in x order; the next is merged into, then swapped in
    std::size_t size_ = 0;
    std::vector<std::size_t> entering_;  // y ranks joining the band
};

}  // namespace sparsegrid
