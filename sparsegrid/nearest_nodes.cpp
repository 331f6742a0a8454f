#include "sparsegrid/nearest_nodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sparsegrid {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The entry that ranks last: the largest distance, and of those the one
// stored last. Two plain passes rather than one ranked comparison chained
// through every entry. The distances are never NaN (those fail the bound).
std::size_t LastRanked(const NearestSelection::Entry* entries, std::size_t count) {
    double farthest = entries[0].d2;
    for (std::size_t i = 1; i < count; ++i) farthest = std::max(farthest, entries[i].d2);
    std::size_t last = 0;
    int lastIndex = -1;
    for (std::size_t i = 0; i < count; ++i) {
        // Selected rather than branched on: which entry wins is unpredictable.
        bool later = entries[i].d2 == farthest && entries[i].index > lastIndex;
        last = later ? i : last;
        lastIndex = later ? entries[i].index : lastIndex;
    }
    return last;
}
}  // namespace

NearestNodes::NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k)
    : samples_(samples), rule_(rule), k_(static_cast<std::size_t>(k)), index_(samples), selection_(k) {
    within_.resize(samples.size());
    previous_.resize(k_);
}

void NearestNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                               std::vector<NodeResult>& row) {
    previousFull_ = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!flags || flags[i] != 0) row[i] = Evaluate(xs[i], y);
    }
}

NodeResult NearestNodes::Evaluate(double x, double y) {
    // Without k candidates before, the rings find the k nearest at the cost
    // of about k samples, where a bound of the search radius could take many.
    if (!previousFull_) return EvaluateSearched(x, y);
    double bound = std::min(PreviousCandidatesBound(x, y), rule_.SearchBound());
    NodeResult result;
    bool placed = std::isfinite(x) && std::isfinite(y) && std::isfinite(bound);
    if (placed && EvaluateWithin(x, y, bound, result)) return result;
    return EvaluateSearched(x, y);
}

bool NearestNodes::EvaluateWithin(double x, double y, double bound, NodeResult& result) {
    Entry* within = within_.data();
    std::size_t count = index_.CollectWithin(x, y, rule_, bound, within);
    // Fewer than k within the search bound is a true answer; fewer within a
    // bound of the k-th distance is not.
    if (count < k_ && bound < rule_.SearchBound()) return false;
    // The bound leaves few beyond the k nearest: drop the last-ranked one by one.
    while (count > k_) {
        std::size_t last = LastRanked(within, count);
        within[last] = within[--count];
    }
    Remember(count == k_, within, count);
    result = Sums(within, count);
    return true;
}

NodeResult NearestNodes::EvaluateSearched(double x, double y) {
    selection_.Clear();
    index_.Collect(x, y, rule_, rule_.SearchBound(), selection_);
    bool full = selection_.Full() && std::isfinite(x) && std::isfinite(y);
    const std::vector<Entry>& ranked = selection_.Ranked();
    Remember(full, ranked.data(), ranked.size());
    return Sums(ranked.data(), ranked.size());
}

NodeResult NearestNodes::Sums(const Entry* ranked, std::size_t count) const {
    // The order of the sums may differ from ascending distance by rounding only.
    NodeSums sums;
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& s = samples_[static_cast<std::size_t>(ranked[i].index)];
        sums.Add(rule_, ranked[i].d2, s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

double NearestNodes::PreviousCandidatesBound(double x, double y) const {
    if (!previousFull_) return kInfinity;
    // The k samples of the node before are k samples within the largest of
    // their distances from this node, so its k nearest lie within it too.
    // The distances are computed exactly as in the pass over the buckets,
    // so those k pass the bound there.
    double bound = 0.0;
    for (std::size_t i = 0; i < previousCount_; ++i) {
        const Sample& s = samples_[static_cast<std::size_t>(previous_[i])];
        double dx = x - s.x;
        double dy = y - s.y;
        bound = std::max(bound, rule_.Raise(dx * dx + dy * dy));
    }
    return bound;
}

void NearestNodes::Remember(bool full, const Entry* kept, std::size_t count) {
    previousFull_ = full;
    previousCount_ = count;
    for (std::size_t i = 0; i < count; ++i) previous_[i] = kept[i].index;
}

}  // namespace sparsegrid
