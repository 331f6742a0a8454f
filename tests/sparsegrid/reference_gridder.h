#pragma once

#include <vector>

#include "sparsegrid/model/node_rule.h"
#include "sparsegrid/model/sample.h"
#include "sparsegrid/model/settings.h"

namespace sparsegrid::testing {

// A plain, slow implementation of one node, written from the rules without
// any of the library's shortcuts: one pass over the samples in stored order
// into a list kept sorted by insertion, then the closeness tests and sums in
// ascending order. It follows the library's choices where the rules leave a
// gap: k below 1 acts as 1; a tolerance of 0 or less puts nothing on the node
// and a negative radius nothing in range, for every power; a sample whose
// distance is not a number never takes part; an in-range sample at distance 0
// counts as lying on the node. Factors are taken relative to the nearest
// candidate, (d_nearest / d)^p, 0 for a sample infinitely far, so that they
// cannot underflow; the quotient is the plain one's wherever no plain factor
// underflows or overflows. A weight sum that is not positive gives no value:
// 0.0 with a count of 0.
NodeResult ReferenceNode(const std::vector<Sample>& samples, const Settings& settings, double x, double y);

// Every node of a grid in row order, with the validity rule and missing value.
struct ReferenceGrid {
    std::vector<double> values;
    std::vector<int> counts;
};
ReferenceGrid ReferenceRun(const std::vector<Sample>& samples, const Settings& settings, const std::vector<double>& xs,
                           const std::vector<double>& ys, const std::vector<int>& validity);

}  // namespace sparsegrid::testing
