#include "sparsegrid/nodes/nearest_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "sparsegrid/kernels/plain_sums.h"

namespace sparsegrid {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The band of a row holds the k nearest of this share of the row before's
// nodes, with this margin on their squared distances.
constexpr double kBandShare = 0.95;
constexpr double kBandMargin = 1.2;
// Steps a band window's edge takes from the last node's before a search.
constexpr int kWindowSteps = 8;
// A bound from the node before at most this many times its own k-th squared
// distance leaves few samples to drop.
constexpr double kLooseBound = 4.0;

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

// Where a test that holds on a prefix of [0, n) stops holding, searched from
// p: the window moves little from node to node, so a few steps back or
// forward (four places at a time, without a branch) nearly always find it;
// a binary search after a jump. `holds` must be defined up to p + 3 beyond n
// (the band's padding).
template <class Holds>
std::size_t PrefixEnd(std::size_t p, std::size_t n, Holds holds) {
    auto search = [&] {
        std::size_t lo = 0, hi = n;
        while (lo < hi) {
            std::size_t mid = lo + (hi - lo) / 2;
            if (holds(mid)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    };
    for (int steps = 0; p > 0 && !holds(p - 1); --p) {
        if (++steps == kWindowSteps) return search();
    }
    for (int steps = 0;; ++steps) {
        std::size_t c = static_cast<std::size_t>(holds(p)) + holds(p + 1) + holds(p + 2) + holds(p + 3);
        p += c;
        if (c < 4) return p;
        if (steps == kWindowSteps) return search();
    }
}
}  // namespace

NearestNodes::NearestNodes(const SearchTables& tables, const NodeRule& rule, std::size_t columns)
    : samples_(tables.Samples()),
      rule_(rule),
      k_(static_cast<std::size_t>(tables.NearestPoints())),
      index_(tables.Buckets()),
      selection_(tables.NearestPoints()),
      within_(new Entry[samples_.size()]) {
    pairedSums_ = rule.SquaresOnly();
    for (const Sample& s : samples_) {
        pairedSums_ = pairedSums_ && FitsPlainSums(s.weight) && FitsPlainSums(s.value * s.weight);
    }
    low_ = std::max(rule.SquaredTolerance(), kPlainLowest);
    high_ = std::min(rule.SquaredRadius(), kPlainHighest);
    previousXs_.resize(k_);
    previousDy2s_.resize(k_);
    farthest_.reserve(columns);
    if (tables.ByY()) {
        band_ = std::make_unique<RowBand>(*tables.ByY());
        // Built in place: a copy would not keep the room each one reserves.
        windows_.reserve(2);
        for (int i = 0; i < 2; ++i) windows_.emplace_back(samples_.size());
    }
}

void NearestNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                               std::vector<NodeResult>& row) {
    previousFull_ = false;
    banded_ = band_ && bandBound_ >= 0.0 && std::isfinite(y);
    if (banded_) {
        band_->Gather(y, bandBound_);
        windowFirst_ = windowEnd_ = 0;
    }
    farthest_.clear();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (flags && flags[i] == 0) continue;
        row[i] = Evaluate(xs[i], y);
        if (previousFull_) farthest_.push_back(previousFarthest_);
    }
    if (band_ && !farthest_.empty()) bandBound_ = NextBandBound();
}

void NearestNodes::ForgetRows() {
    bandBound_ = -1.0;
    if (band_) band_->Forget();
}

double NearestNodes::NextBandBound() {
    // A band just wide enough for nearly every node of the row before: the
    // few beyond it take the buckets; a wider band costs every node.
    auto at = farthest_.begin() + static_cast<std::ptrdiff_t>(kBandShare * static_cast<double>(farthest_.size() - 1));
    std::nth_element(farthest_.begin(), at, farthest_.end());
    return std::min(*at * kBandMargin, rule_.SearchBound());
}

NodeResult NearestNodes::Evaluate(double x, double y) {
    // Without k candidates before, the rings find the k nearest at the cost
    // of about k samples, where a bound of the search radius could take many.
    if (!previousFull_) return EvaluateSearched(x, y);
    double bound = std::min(PreviousCandidatesBound(x), rule_.SearchBound());
    NodeResult result;
    // After a node far from this one (columns out of order) the bound holds
    // many samples beyond the k nearest: the rings cost less.
    bool placed =
        std::isfinite(x) && std::isfinite(y) && std::isfinite(bound) && bound <= kLooseBound * previousFarthest_;
    // A node whose k nearest the band may miss takes the buckets within the same bound.
    if (placed && banded_ && EvaluateInBand(x, bound, result)) return result;
    if (placed && EvaluateWithin(x, y, bound, result)) return result;
    return EvaluateSearched(x, y);
}

bool NearestNodes::EvaluateWithin(double x, double y, double bound, NodeResult& result) {
    Entry* within = within_.get();
    std::size_t count = index_.CollectWithin(x, y, rule_, bound, within);
    // Fewer than k within the search bound is a true answer; fewer within a
    // bound of the k-th distance is not.
    if (count < k_ && bound < rule_.SearchBound()) return false;
    count = Trim(within, count);
    Remember(count == k_, y, within, count);
    result = Sums(within, count);
    return true;
}

bool NearestNodes::EvaluateInBand(double x, double bound, NodeResult& result) {
    // Samples beyond the band's bound cannot be among the k nearest found here.
    bound = std::min(bound, bandBound_);
    const double* xs = band_->Xs();
    // The window: the samples whose x distance alone is within the bound.
    // Those left of it form a prefix of the band and those right of it a
    // suffix, as the computed square grows with the plain distance.
    auto beyond = [&](std::size_t p) {
        double dx = x - xs[p];
        return dx * dx > bound;
    };
    auto left = [&](std::size_t p) { return (xs[p] < x) & beyond(p); };
    auto notRight = [&](std::size_t p) { return !((xs[p] > x) & beyond(p)); };
    // Both edges move from the last node's; the band's padding lies right of every node.
    const std::size_t n = band_->Size();
    std::size_t first = PrefixEnd(windowFirst_, n, left);
    std::size_t end = PrefixEnd(std::max(windowEnd_, first), n, notRight);
    windowFirst_ = first;
    windowEnd_ = end;

    WindowCandidates& window = windows_[currentWindow_];
    std::size_t count = window.Measure(*band_, first, end, x, rule_.Plateau(), bound);
    // A sample outside the band lies farther than its bound from the node:
    // the k kept are the k nearest when the k-th lies within it, and fewer
    // than k are all there are when the band holds the search bound.
    if (count < k_ && !(bound >= rule_.SearchBound() && bandBound_ >= rule_.SearchBound())) return false;
    if (count > k_) {
        window.DropLastRanked(*band_, count - k_);
        count = k_;
    }
    double farthest = window.Farthest();
    if (count == k_ && farthest > bandBound_) return false;
    previousFull_ = count == k_;
    previousFarthest_ = farthest;
    previousInWindow_ = true;
    currentWindow_ ^= 1;

    double weight = 0.0, value = 0.0;
    if (pairedSums_ && window.InverseSquareSums(*band_, low_, high_, weight, value)) {
        result = NodeSums::FromInRange(weight, value, static_cast<int>(count));
    } else {
        NodeSums sums(window.Nearest());
        window.ForEachKept(*band_, [&](double d2, int index) {
            const Sample& s = samples_[static_cast<std::size_t>(index)];
            sums.Add(rule_, d2, s.value, s.weight);
        });
        result = sums.Result();
    }
    return true;
}

std::size_t NearestNodes::Trim(Entry* within, std::size_t count) const {
    // The bound leaves few beyond the k nearest: drop the last-ranked one by one.
    while (count > k_) {
        std::size_t last = LastRanked(within, count);
        within[last] = within[--count];
    }
    return count;
}

NodeResult NearestNodes::EvaluateSearched(double x, double y) {
    selection_.Clear();
    index_.Collect(x, y, rule_, rule_.SearchBound(), selection_);
    bool full = selection_.Full() && std::isfinite(x) && std::isfinite(y);
    const std::vector<Entry>& ranked = selection_.Ranked();
    Remember(full, y, ranked.data(), ranked.size());
    return Sums(ranked.data(), ranked.size());
}

NodeResult NearestNodes::Sums(const Entry* ranked, std::size_t count) const {
    // The order of the sums may differ from ascending distance by rounding only.
    if (pairedSums_ && count > 0) {
        bool plain = true;
        for (std::size_t i = 0; i < count; ++i) plain = plain & (ranked[i].d2 >= low_) & (ranked[i].d2 <= high_);
        if (plain) return PairedSums(ranked, count);
    }
    return SumCandidates(rule_, [&](auto visit) {
        for (std::size_t i = 0; i < count; ++i) {
            const Sample& s = samples_[static_cast<std::size_t>(ranked[i].index)];
            visit(ranked[i].d2, s.value, s.weight);
        }
    });
}

NodeResult NearestNodes::PairedSums(const Entry* ranked, std::size_t count) const {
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
    return NodeSums::FromInRange(weight, value, static_cast<int>(count));
}

double NearestNodes::PreviousCandidatesBound(double x) const {
    if (!previousFull_) return kInfinity;
    if (previousInWindow_) return rule_.Raise(windows_[currentWindow_ ^ 1].FarthestFrom(*band_, x));
    // The k samples of the node before are k samples within the largest of
    // their distances from this node, so its k nearest lie within it too.
    // The distances are computed exactly as in the passes over the buckets
    // and the band, so those k pass the bound there.
    // Raising to the plateau keeps the order, so it can wait for the largest.
    double farthest = 0.0;
    for (std::size_t i = 0; i < previousCount_; ++i) {
        double dx = x - previousXs_[i];
        farthest = std::max(farthest, dx * dx + previousDy2s_[i]);
    }
    return rule_.Raise(farthest);
}

void NearestNodes::Remember(bool full, double y, const Entry* kept, std::size_t count) {
    previousFull_ = full;
    previousInWindow_ = false;
    previousCount_ = count;
    double farthest = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        farthest = std::max(farthest, kept[i].d2);
        const Sample& s = samples_[static_cast<std::size_t>(kept[i].index)];
        double dy = y - s.y;
        previousXs_[i] = s.x;
        previousDy2s_[i] = dy * dy;
    }
    previousFarthest_ = farthest;
}

}  // namespace sparsegrid
