#include "sparsegrid/bands/row_band.h"

#include <algorithm>
#include <limits>

namespace sparsegrid {

void RowBand::Columns::Reserve(std::size_t n) {
    for (std::vector<double>* v : {&xs, &ys, &dy2s, &orders, &weights, &weightedValues}) v->reserve(n);
    ranks.reserve(n);
}

void RowBand::Columns::Fit(std::size_t n) {
    if (xs.size() >= n) return;
    for (std::vector<double>* v : {&xs, &ys, &dy2s, &orders, &weights, &weightedValues}) v->resize(n);
    ranks.resize(n);
}

inline void RowBand::Columns::Copy(std::size_t to, const Columns& from, std::size_t at) {
    xs[to] = from.xs[at];
    ys[to] = from.ys[at];
    dy2s[to] = from.dy2s[at];
    orders[to] = from.orders[at];
    weights[to] = from.weights[at];
    weightedValues[to] = from.weightedValues[at];
    ranks[to] = from.ranks[at];
}

inline void RowBand::Columns::CopySorted(std::size_t to, const SamplesByY& from, std::size_t rank) {
    xs[to] = from.Xs()[rank];
    ys[to] = from.Ys()[rank];
    orders[to] = from.Orders()[rank];
    weights[to] = from.Weights()[rank];
    weightedValues[to] = from.WeightedValues()[rank];
    ranks[to] = rank;
}

RowBand::RowBand(const SamplesByY& sorted) : sorted_(sorted) {
    // Room for every sample, taken from the system but not written: only the
    // pages that the widest band reaches are ever touched, and a band never
    // allocates while rows are computed.
    band_.Reserve(sorted.Size() + kPadding);
    next_.Reserve(sorted.Size() + kPadding);
    entering_.reserve(sorted.Size());
}

void RowBand::Gather(double y, double bound) {
    auto beyond = [&](double ys) {
        double dy = y - ys;
        return dy * dy > bound;
    };
    const std::vector<double>& ys = sorted_.Ys();
    std::size_t first = static_cast<std::size_t>(
        std::partition_point(ys.begin(), ys.end(), [&](double v) { return v < y && beyond(v); }) - ys.begin());
    std::size_t end =
        static_cast<std::size_t>(std::partition_point(ys.begin() + static_cast<std::ptrdiff_t>(first), ys.end(),
                                                      [&](double v) { return !(v > y && beyond(v)); }) -
                                 ys.begin());

    // The new range less the old one: up to two pieces.
    entering_.clear();
    for (std::size_t r = first; r < std::min(end, first_); ++r) entering_.push_back(r);
    for (std::size_t r = std::max(first, end_); r < end; ++r) entering_.push_back(r);
    first_ = first;
    end_ = end;
    std::sort(entering_.begin(), entering_.end(),
              [&](std::size_t a, std::size_t b) { return sorted_.Xs()[a] < sorted_.Xs()[b]; });
    // Within the room reserved: the band holds at most the new range.
    next_.Fit(end - first + kPadding);

    // Those of the old band that stay, merged with those that enter.
    auto stays = [&](std::size_t i) { return band_.ranks[i] >= first && band_.ranks[i] < end; };
    std::size_t a = 0, b = 0, total = 0;
    for (;; ++total) {
        while (a < size_ && !stays(a)) ++a;
        bool old = a < size_ && (b == entering_.size() || band_.xs[a] <= sorted_.Xs()[entering_[b]]);
        if (old) {
            next_.Copy(total, band_, a++);
        } else if (b < entering_.size()) {
            next_.CopySorted(total, sorted_, entering_[b++]);
        } else {
            break;
        }
        double dy = y - next_.ys[total];
        next_.dy2s[total] = dy * dy;
    }
    for (std::size_t i = total; i < total + kPadding; ++i) {
        next_.xs[i] = std::numeric_limits<double>::infinity();
        next_.dy2s[i] = next_.weights[i] = next_.weightedValues[i] = 0.0;
        next_.orders[i] = -1.0;
    }
    std::swap(band_, next_);
    size_ = total;
}

}  // namespace sparsegrid
