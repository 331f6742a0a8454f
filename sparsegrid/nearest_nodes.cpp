#include "sparsegrid/nearest_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "sparsegrid/plain_sums.h"

namespace sparsegrid {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The entry that ranks last: the largest distance, and of those the one
// stored last. Two plain passes rather than one ranked comparison chained
// through every entry, on integers with no branch (which entry wins is
// unpredictable): the bits of the distances, never negative nor NaN here,
// order as the distances do. Entries are fewer than 2^32.
std::size_t LastRanked(const NearestSelection::Entry* entries, std::size_t count) {
    auto bits = [](double d) {
        std::uint64_t b;
        std::memcpy(&b, &d, sizeof b);
        return b;
    };
    std::uint64_t farthest = 0;
    for (std::size_t i = 0; i < count; ++i) farthest = std::max(farthest, bits(entries[i].d2));
    // Of those at the largest distance, the one stored last: the largest of
    // (stored position, entry) packed into one integer, masked to 0 elsewhere.
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t key = static_cast<std::uint64_t>(static_cast<unsigned>(entries[i].index)) << 32 | i;
        key &= 0 - static_cast<std::uint64_t>(bits(entries[i].d2) == farthest);
        last = std::max(last, key);
    }
    return static_cast<std::size_t>(last & 0xffffffffu);
}
}  // namespace

NearestNodes::NearestNodes(const std::vector<Sample>& samples, const NodeRule& rule, int k)
    : samples_(samples), rule_(rule), k_(static_cast<std::size_t>(k)), index_(samples), selection_(k) {
    pairedSums_ = rule.SquaresOnly();
    for (const Sample& s : samples) {
        pairedSums_ = pairedSums_ && FitsPlainSums(s.weight) && FitsPlainSums(s.value * s.weight);
    }
    low_ = std::max(rule.SquaredTolerance(), kPlainLowest);
    high_ = std::min(rule.SquaredRadius(), kPlainHighest);
    within_.resize(samples.size());
    previousXs_.resize(k_);
    previousYs_.resize(k_);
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
    if (pairedSums_ && count > 0) {
        bool plain = true;
        for (std::size_t i = 0; i < count; ++i) plain = plain & (ranked[i].d2 >= low_) & (ranked[i].d2 <= high_);
        if (plain) {
            PairedSums(ranked, count, sums);
            return {sums.Value(), sums.Count()};
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& s = samples_[static_cast<std::size_t>(ranked[i].index)];
        sums.Add(rule_, ranked[i].d2, s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

void NearestNodes::PairedSums(const Entry* ranked, std::size_t count, NodeSums& sums) const {
    double weight = 0.0, value = 0.0;
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        const Sample& s = samples_[static_cast<std::size_t>(ranked[i].index)];
        const Sample& t = samples_[static_cast<std::size_t>(ranked[i + 1].index)];
        double a = ranked[i].d2, b = ranked[i + 1].d2;
        double r = 1.0 / (a * b);
        weight += (s.weight * b + t.weight * a) * r;
        value += (s.value * s.weight * b + t.value * t.weight * a) * r;
    }
    if (i < count) {
        const Sample& s = samples_[static_cast<std::size_t>(ranked[i].index)];
        weight += s.weight / ranked[i].d2;
        value += s.value * s.weight / ranked[i].d2;
    }
    sums.AddInRange(weight, value, static_cast<int>(count));
}

double NearestNodes::PreviousCandidatesBound(double x, double y) const {
    if (!previousFull_) return kInfinity;
    // The k samples of the node before are k samples within the largest of
    // their distances from this node, so its k nearest lie within it too.
    // The distances are computed exactly as in the pass over the buckets,
    // so those k pass the bound there.
    // Raising to the plateau keeps the order, so it can wait for the largest.
    double farthest = 0.0;
    for (std::size_t i = 0; i < previousCount_; ++i) {
        double dx = x - previousXs_[i];
        double dy = y - previousYs_[i];
        farthest = std::max(farthest, dx * dx + dy * dy);
    }
    return rule_.Raise(farthest);
}

void NearestNodes::Remember(bool full, const Entry* kept, std::size_t count) {
    previousFull_ = full;
    previousCount_ = count;
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& s = samples_[static_cast<std::size_t>(kept[i].index)];
        previousXs_[i] = s.x;
        previousYs_[i] = s.y;
    }
}

}  // namespace sparsegrid
