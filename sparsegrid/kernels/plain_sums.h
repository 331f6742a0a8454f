#pragma once

#include <cmath>
#include <cstddef>

namespace sparsegrid {

// Inverse-square sums of one node over samples given as columns, for the
// power 2 case: weight sum = sum w / d2 and value sum = sum vw / d2 over the
// samples in range, where d2 = (x - xs)^2 + dy2 raised to the plateau. The
// caller makes sure that no sample is on the node or nearer than kPlainLowest.
struct PlainSums {
    double weight;
    double value;
    int count;  // samples in range
    // False when some d2 lies above kPlainHighest, too far for the sums
    // below: the node must be taken the careful way.
    bool plain;
};

struct PlainColumns {
    const double* xs;
    const double* dy2;
    const double* weights;
    const double* weightedValues;
    std::size_t n;
    bool unitWeights;  // every weight is 1: the weight sum needs no products with them
};

// Nodes of one row that go over the columns together: each sample loaded
// serves all of them.
constexpr std::size_t kPlainNodes = 2;

// Adds the sums of the nodes at xs[0 .. nodes) (nodes at most kPlainNodes)
// over `columns` to sums[0 .. nodes). `maskRange` false: the caller knows
// that no d2 of these nodes exceeds `radius2` or kPlainHighest, so every
// sample is in range.
using PlainSumsFunction = void (*)(const PlainColumns& columns, const double* xs, std::size_t nodes, double plateau,
                                   double radius2, bool maskRange, PlainSums* sums);

// Two samples share one division (the divider, and the multiplier pipes it
// takes turns on, are what the loop waits for): w1 / a + w2 / b =
// (w1 b + w2 a) / (ab). These bounds on the squared distances and on the
// weights and weighted values keep every product and quotient of that form
// far from overflow and underflow.
constexpr double kPlainLowest = 1e-60;
constexpr double kPlainHighest = 1e60;
constexpr double kPlainLargestWeight = 1e60;
constexpr double kPlainSmallestWeight = 1e-60;

// Whether a weight or weighted value lies within those bounds (or is 0).
inline bool FitsPlainSums(double v) {
    double size = std::fabs(v);
    return size == 0.0 || (size >= kPlainSmallestWeight && size <= kPlainLargestWeight);
}

// The fastest build of the sums that this processor can run.
PlainSumsFunction ChoosePlainSums();

}  // namespace sparsegrid
