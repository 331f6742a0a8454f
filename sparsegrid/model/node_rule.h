#pragma once

#include <cmath>

#include "sparsegrid/model/settings.h"

namespace sparsegrid {

// The per-candidate tests of a node: plateau, on-node, in-range and the
// inverse-distance factor. Every test takes the squared distance already
// raised to the plateau. With power 2 all tests stay between squares.
class NodeRule {
public:
    explicit NodeRule(const Settings& settings);

    double Raise(double d2) const { return plateau_ > d2 ? plateau_ : d2; }
    bool OnNode(double d2) const;
    bool InRange(double d2) const;
    // The inverse-distance factor relative to the node's nearest candidate
    // (`nearest`, its raised squared distance): (nearest / d)^p, 1 for the
    // nearest itself and 0 for a sample infinitely far. Relative factors do
    // not underflow however large the distances are in the units of the
    // coordinates, and the quotient of the sums is the same.
    double Factor(double d2, double nearest) const;

    // No candidate with a larger raised squared distance can be on the node or
    // in range (a little generous, to cover the rounding of the root).
    double SearchBound() const { return searchBound_; }

    bool SquaresOnly() const { return squares_; }
    double Plateau() const { return plateau_; }
    double SquaredTolerance() const { return squaredTolerance_; }
    double SquaredRadius() const { return squaredRadius_; }

private:
    bool squares_;
    double halfPower_;
    double plateau_;
    double tolerance_;
    double radius_;
    // A tolerance of 0 or less puts nothing on the node and a negative radius
    // puts nothing in range, whatever the power: their squares would not.
    double squaredTolerance_;
    double squaredRadius_;
    double searchBound_;
};

struct NodeResult {
    double value;
    int count;
};

// Sums of one node. Candidates on the node are kept apart from those merely
// in range: if any candidate is on the node, only those take part.
class NodeSums {
public:
    // `nearest`: the smallest raised squared distance of the candidates, the
    // unit of the factors of Add (see NodeRule::Factor).
    explicit NodeSums(double nearest) : nearest_(nearest) {}
    void Add(const NodeRule& rule, double d2, double value, double weight);
    // Adds in-range sums that are known to hold no candidate on the node;
    // taken in any unit, as long as every sum of the node has it (the fast
    // paths keep plain inverse squares, which cannot underflow within their
    // bounds).
    void AddInRange(double weightSum, double valueSum, int count) {
        weight_ += weightSum;
        value_ += valueSum;
        count_ += count;
    }
    // The result of such sums alone.
    static NodeResult FromInRange(double weightSum, double valueSum, int count) {
        NodeSums sums(1.0);
        sums.AddInRange(weightSum, valueSum, count);
        return sums.Result();
    }

    // A weighted mean needs a positive weight sum. Without one (every
    // candidate that takes part has weight 0, say) the node has no value and
    // counts no sample, as a node that no sample reaches.
    NodeResult Result() const {
        double w = onCount_ > 0 ? onWeight_ : weight_;
        double s = onCount_ > 0 ? onValue_ : value_;
        if (!(w > 0.0)) return {0.0, 0};
        return {s / w, onCount_ > 0 ? onCount_ : count_};
    }

private:
    double nearest_;
    double onWeight_ = 0.0, onValue_ = 0.0;
    int onCount_ = 0;
    double weight_ = 0.0, value_ = 0.0;
    int count_ = 0;
};

// The sums of one node over candidates that `forEach(visit)` hands to
// visit(d2, value, weight) one by one, in any order: a first pass finds the
// nearest, the unit of the factors. In range is a bound on the distance, so
// when the nearest is out of range no candidate takes a factor.
template <class ForEach>
NodeResult SumCandidates(const NodeRule& rule, ForEach forEach) {
    double nearest = HUGE_VAL;
    forEach([&](double d2, double, double) { nearest = d2 < nearest ? d2 : nearest; });
    NodeSums sums(nearest);
    forEach([&](double d2, double value, double weight) { sums.Add(rule, d2, value, weight); });
    return sums.Result();
}

}  // namespace sparsegrid
