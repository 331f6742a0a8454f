#include "sparsegrid/nearest_nodes.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// Covers the rounding of the root, the sum and the square below and of the
// computed distances they bound, with room to spare.
constexpr double kCeilingSlack = 1.0 + 1e-12;
}  // namespace

NearestNodes::NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k)
    : samples_(samples), rule_(rule), index_(samples), selection_(k) {}

double NearestNodes::Ceiling(double x) const {
    if (!previousFull_) return rule_.SearchBound();
    double reach = std::sqrt(previousWorst_) + std::fabs(x - previousX_);
    double ceiling = reach * reach * kCeilingSlack;
    return ceiling < rule_.SearchBound() ? ceiling : rule_.SearchBound();
}

void NearestNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                               std::vector<NodeResult>& row) {
    previousFull_ = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!flags || flags[i] != 0) row[i] = Evaluate(xs[i], y);
    }
}

NodeResult NearestNodes::Evaluate(double x, double y) {
    double ceiling = Ceiling(x);
    selection_.Clear();
    index_.Collect(x, y, rule_, ceiling, selection_);
    if (!selection_.Full() && ceiling < rule_.SearchBound()) {
        // Only rounding beyond the slack could get here; search again in full.
        selection_.Clear();
        index_.Collect(x, y, rule_, rule_.SearchBound(), selection_);
    }
    previousFull_ = selection_.Full() && std::isfinite(x);
    previousX_ = x;
    if (previousFull_) previousWorst_ = selection_.WorstDistance();
    // Nearest first: the sums come out as a pass in ascending distance makes them.
    NodeSums sums;
    for (const NearestSelection::Entry& e : selection_.Ranked()) {
        const Sample& s = samples_[static_cast<std::size_t>(e.index)];
        sums.Add(rule_, e.d2, s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

}  // namespace sparsegrid
