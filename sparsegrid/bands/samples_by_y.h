#pragma once

#include <cstddef>
#include <vector>

#include "sparsegrid/model/sample.h"

namespace sparsegrid {

// The samples sorted by y, as columns: every band of a row is a range of this
// order, as the computed squared y distance grows with the plain one. Built
// from the samples alone, once per run; read-only afterwards, so the row
// bands of all of a run's threads read one copy at once. Samples of equal y
// go in stored order.
class SamplesByY {
public:
    // Every sample must lie at a finite place. Sorts on up to `threads`
    // threads of the job runner, with the same result for any number. May
    // throw std::bad_alloc.
    SamplesByY(const std::vector<Sample>& samples, int threads);

    std::size_t Size() const { return xs_.size(); }
    const std::vector<double>& Xs() const { return xs_; }
    const std::vector<double>& Ys() const { return ys_; }
    // Stored positions, as doubles (exact: there are fewer than 2^31).
    const std::vector<double>& Orders() const { return orders_; }
    const std::vector<double>& Weights() const { return weights_; }
    const std::vector<double>& WeightedValues() const { return weightedValues_; }

private:
    std::vector<double> xs_, ys_, orders_, weights_, weightedValues_;
};

}  // namespace sparsegrid
