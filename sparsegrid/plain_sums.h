#pragma once

#include <cstddef>

namespace sparsegrid {

// Inverse-square sums of one node over samples given as columns, for the
// power 2 case with every sample taking part: weight sum = sum w / d2 and
// value sum = sum vw / d2, where d2 = (x - xs)^2 + dy2 raised to the plateau.
struct PlainSums {
    double weight;
    double value;
    // False when some d2 lies outside [low, high] or is not a number: then some
    // sample is on the node, out of range or at an overflowing factor, and the
    // node must be taken the careful way.
    bool plain;
};

using PlainSumsFunction = PlainSums (*)(const double* xs, const double* dy2, const double* weights,
                                        const double* weightedValues, std::size_t n, double x, double plateau,
                                        double low, double high);

// The fastest build of the sums that this processor can run.
PlainSumsFunction ChoosePlainSums();

}  // namespace sparsegrid
