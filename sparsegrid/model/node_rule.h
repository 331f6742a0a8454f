#pragma once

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
    double Factor(double d2) const;

    // No candidate with a larger raised squared distance can be on the node or
    // in range (a little generous, to cover the rounding of the root).
    double SearchBound() const { return searchBound_; }

    bool SquaresOnly() const { return squares_; }
    double Plateau() const { return plateau_; }
    double SquaredTolerance() const { return squaredTolerance_; }
    double SquaredRadius() const { return squaredRadius_; }

private:
    bool squares_;
    double power_;
    double plateau_;
    double tolerance_;
    double radius_;
    // A tolerance of 0 or less puts nothing on the node and a negative radius
    // puts nothing in range, whatever the power: their squares would not.
    double squaredTolerance_;
    double squaredRadius_;
    double searchBound_;
};

// Sums of one node. Candidates on the node are kept apart from those merely
// in range: if any candidate is on the node, only those take part.
class NodeSums {
public:
    void Add(const NodeRule& rule, double d2, double value, double weight);
    // Adds in-range sums that are known to hold no candidate on the node.
    void AddInRange(double weightSum, double valueSum, int count) {
        weight_ += weightSum;
        value_ += valueSum;
        count_ += count;
    }

    // A quotient only when the weight sum is clearly positive.
    double Value() const {
        double w = onCount_ > 0 ? onWeight_ : weight_;
        double s = onCount_ > 0 ? onValue_ : value_;
        return w > kSmallestWeightSum ? s / w : 0.0;
    }
    int Count() const { return onCount_ > 0 ? onCount_ : count_; }

private:
    static constexpr double kSmallestWeightSum = 1e-30;
    double onWeight_ = 0.0, onValue_ = 0.0;
    int onCount_ = 0;
    double weight_ = 0.0, value_ = 0.0;
    int count_ = 0;
};

struct NodeResult {
    double value;
    int count;
};

}  // namespace sparsegrid
