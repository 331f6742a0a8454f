#include "sparsegrid/nearest_nodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sparsegrid {

namespace {
// Columns per piece of a row.
constexpr std::size_t kPiece = 4;
// Covers the rounding of roots, sums and squares of distances, with room to spare.
constexpr double kSlack = 1.0 + 1e-9;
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
        if (entries[i].d2 == farthest && entries[i].index > lastIndex) {
            last = i;
            lastIndex = entries[i].index;
        }
    }
    return last;
}
}  // namespace

NearestNodes::NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k)
    : samples_(samples), rule_(rule), k_(static_cast<std::size_t>(k)), index_(samples), selection_(k) {
    index_.Reserve(gathered_);
    within_.resize(samples.size());
    previous_.resize(k_);
}

void NearestNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                               std::vector<NodeResult>& row) {
    previousFull_ = false;
    for (std::size_t first = 0; first < xs.size(); first += kPiece) {
        EvaluatePiece(y, xs, flags, first, std::min(first + kPiece, xs.size()), row);
    }
}

void NearestNodes::EvaluatePiece(double y, const std::vector<double>& xs, const int* flags, std::size_t first,
                                 std::size_t end, std::vector<NodeResult>& row) {
    auto wanted = [&](std::size_t i) { return !flags || flags[i] != 0; };
    double lo = kInfinity, hi = -kInfinity;
    for (std::size_t i = first; i < end; ++i) {
        if (!wanted(i)) continue;
        lo = std::min(lo, xs[i]);
        hi = std::max(hi, xs[i]);
    }
    if (!(lo <= hi)) return;  // nothing wanted
    double centre = lo + (hi - lo) / 2.0;
    double halfWidth = std::max(std::fabs(hi - centre), std::fabs(centre - lo));

    // An upper bound of the centre's k-th distance, from the node before or a search.
    double reach = ReachFromPrevious(centre);
    if (!std::isfinite(reach) && std::isfinite(centre) && std::isfinite(y)) {
        selection_.Clear();
        index_.Collect(centre, y, rule_, rule_.SearchBound(), selection_);
        if (selection_.Full()) reach = std::sqrt(selection_.WorstDistance());
    }
    double radius = (reach + 2.0 * halfWidth) * kSlack;
    if (!std::isfinite(radius) || !std::isfinite(y)) {
        for (std::size_t i = first; i < end; ++i) {
            if (wanted(i)) row[i] = EvaluateSearched(xs[i], y);
        }
        return;
    }
    // Coordinates far from 0 round their differences to their own precision.
    double pad = radius * 1e-9 + (std::fabs(centre) + std::fabs(y)) * 1e-15;
    index_.Gather(centre - radius - pad, centre + radius + pad, y - radius - pad, y + radius + pad, gathered_);
    for (std::size_t i = first; i < end; ++i) {
        if (!wanted(i)) continue;
        double nodeReach = std::min(reach + std::fabs(xs[i] - centre), ReachFromPrevious(xs[i]));
        if (!EvaluateGathered(xs[i], y, nodeReach, row[i])) row[i] = EvaluateSearched(xs[i], y);
    }
}

bool NearestNodes::EvaluateGathered(double x, double y, double reach, NodeResult& result) {
    double bound = std::min({reach * reach * kSlack, rule_.SearchBound(), PreviousCandidatesBound(x, y)});
    const std::size_t n = gathered_.indexes.size();
    const double* xs = gathered_.xs.data();
    const double* ys = gathered_.ys.data();
    const int* indexes = gathered_.indexes.data();
    Entry* within = within_.data();
    std::size_t count = 0;
    for (std::size_t s = 0; s < n; ++s) {
        double dx = x - xs[s];
        double dy = y - ys[s];
        double d2 = rule_.Raise(dx * dx + dy * dy);
        // Written always, kept when within the bound: no branch to mispredict.
        within[count] = {d2, indexes[s]};
        count += d2 <= bound ? 1 : 0;
    }
    // Fewer than k within the search bound is a true answer; fewer within a
    // bound of the k-th distance is not.
    if (count < k_ && bound < rule_.SearchBound()) return false;
    // The bound leaves few beyond the k nearest: drop the last-ranked one by one.
    while (count > k_) {
        std::size_t last = LastRanked(within, count);
        within[last] = within[--count];
    }
    double worst = 0.0;
    for (std::size_t i = 0; i < count; ++i) worst = std::max(worst, within[i].d2);
    Remember(x, count == k_, worst, within, count);
    result = Sums(within, count);
    return true;
}

NodeResult NearestNodes::EvaluateSearched(double x, double y) {
    double reach = ReachFromPrevious(x);
    double ceiling = std::isfinite(reach) ? std::min(reach * reach * kSlack, rule_.SearchBound()) : rule_.SearchBound();
    selection_.Clear();
    index_.Collect(x, y, rule_, ceiling, selection_);
    if (!selection_.Full() && ceiling < rule_.SearchBound()) {
        selection_.Clear();
        index_.Collect(x, y, rule_, rule_.SearchBound(), selection_);
    }
    bool full = selection_.Full() && std::isfinite(x) && std::isfinite(y);
    const std::vector<Entry>& ranked = selection_.Ranked();
    Remember(x, full, full ? selection_.WorstDistance() : 0.0, ranked.data(), ranked.size());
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

double NearestNodes::ReachFromPrevious(double x) const {
    if (!previousFull_) return kInfinity;
    return std::sqrt(previousWorst_) + std::fabs(x - previousX_);
}

double NearestNodes::PreviousCandidatesBound(double x, double y) const {
    if (!previousFull_) return kInfinity;
    // The k samples of the node before are k samples within the largest of
    // their distances from this node, so its k nearest lie within it too.
    // The distances are computed exactly as in the pass over the gathered
    // samples, so those k pass the bound there (or, if some were not
    // gathered, too few pass and the node is searched instead).
    double bound = 0.0;
    for (std::size_t i = 0; i < previousCount_; ++i) {
        const Sample& s = samples_[static_cast<std::size_t>(previous_[i])];
        double dx = x - s.x;
        double dy = y - s.y;
        bound = std::max(bound, rule_.Raise(dx * dx + dy * dy));
    }
    return bound;
}

void NearestNodes::Remember(double x, bool full, double worst, const Entry* kept, std::size_t count) {
    previousFull_ = full && std::isfinite(worst);
    previousX_ = x;
    previousWorst_ = worst;
    previousCount_ = count;
    for (std::size_t i = 0; i < count; ++i) previous_[i] = kept[i].index;
}

}  // namespace sparsegrid
