#include "sparsegrid/nodes/all_samples_nodes.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// Samples per block: the three columns that unit weights read take 96 KiB,
// which stay in the second-level cache while the row goes over them (fewer,
// longer passes save more than a block within the first level would).
constexpr std::size_t kBlock = 4096;
}  // namespace

AllSamplesNodes::AllSamplesNodes(const std::vector<Sample>& samples, const BucketIndex& buckets, const NodeRule& rule,
                                 std::size_t columns)
    : samples_(samples),
      rule_(rule),
      sumPlain_(ChoosePlainSums()),
      index_(buckets),
      nearest_(1),
      plainColumns_(columns),
      plainXs_(columns),
      plainSums_(columns),
      maskRange_(columns) {
    plainSumsFit_ = rule.SquaresOnly();
    std::vector<int> finite;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (std::isfinite(s.x) && std::isfinite(s.y)) {
            finite.push_back(static_cast<int>(i));
        } else {
            sideList_.push_back(static_cast<int>(i));
        }
    }
    // In order of Y, so that the samples near a row are one stretch of the columns.
    std::stable_sort(finite.begin(), finite.end(), [&](int a, int b) {
        return samples[static_cast<std::size_t>(a)].y < samples[static_cast<std::size_t>(b)].y;
    });
    for (int i : finite) {
        const Sample& s = samples[static_cast<std::size_t>(i)];
        xMin_ = xs_.empty() ? s.x : std::min(xMin_, s.x);
        xMax_ = xs_.empty() ? s.x : std::max(xMax_, s.x);
        xs_.push_back(s.x);
        ys_.push_back(s.y);
        weights_.push_back(s.weight);
        weightedValues_.push_back(s.value * s.weight);
        plainSumsFit_ = plainSumsFit_ && FitsPlainSums(s.weight) && FitsPlainSums(weightedValues_.back());
        unitWeights_ = unitWeights_ && s.weight == 1.0;
    }
    if (!ys_.empty()) {
        yMin_ = ys_.front();
        yMax_ = ys_.back();
    }
    dy2_.resize(xs_.size());
    // With a positive squared tolerance, a sample at distance 0 (which
    // counts as on the node) lies within the tolerance too.
    onNodeFromBuckets_ = rule.SquaresOnly() && rule.SquaredTolerance() > 0.0 && std::isfinite(rule.SquaredTolerance());
    if (onNodeFromBuckets_) within_.resize(samples.size());
    low_ = std::max(rule.SquaredTolerance(), kPlainLowest);
    high_ = std::min(rule.SquaredRadius(), kPlainHighest);
}

void AllSamplesNodes::BeginRow(double y) {
    // Samples farther from the row than the search bound can neither be on a
    // node nor in range: they add nothing to any sum or count.
    rowBegin_ = 0;
    rowEnd_ = ys_.size();
    double reach = std::sqrt(rule_.SearchBound());
    if (std::isfinite(reach) && std::isfinite(y)) {
        double pad = reach * 1e-9 + std::fabs(y) * 1e-15;
        rowBegin_ = static_cast<std::size_t>(std::lower_bound(ys_.begin(), ys_.end(), y - reach - pad) - ys_.begin());
        rowEnd_ = static_cast<std::size_t>(std::upper_bound(ys_.begin(), ys_.end(), y + reach + pad) - ys_.begin());
    }
    for (std::size_t i = rowBegin_; i < rowEnd_; ++i) {
        double dy = y - ys_[i];
        dy2_[i] = dy * dy;
    }
    double dy = std::max(std::fabs(y - yMin_), std::fabs(y - yMax_));
    farthestDy2_ = dy * dy;
}

void AllSamplesNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                                  std::vector<NodeResult>& row) {
    BeginRow(y);
    auto wanted = [&](std::size_t i) { return !flags || flags[i] != 0; };
    // The nodes for the fast sums, gathered so that they go over the blocks
    // kPlainNodes at a time.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!wanted(i) || !Plain(xs[i], y)) continue;
        double dx = std::max(std::fabs(xs[i] - xMin_), std::fabs(xs[i] - xMax_));
        plainColumns_[plain] = i;
        plainXs_[plain] = xs[i];
        plainSums_[plain] = PlainSums{0.0, 0.0, 0, true};
        maskRange_[plain] = !(rule_.Raise(dx * dx + farthestDy2_) <= high_);
        ++plain;
    }
    for (std::size_t start = rowBegin_; start < rowEnd_; start += kBlock) {
        PlainColumns block{xs_.data() + start,
                           dy2_.data() + start,
                           weights_.data() + start,
                           weightedValues_.data() + start,
                           std::min(kBlock, rowEnd_ - start),
                           unitWeights_};
        for (std::size_t p = 0; p < plain; p += kPlainNodes) {
            std::size_t nodes = std::min(kPlainNodes, plain - p);
            // Masking a node whose samples are all in range changes nothing.
            bool mask =
                std::any_of(maskRange_.begin() + static_cast<std::ptrdiff_t>(p),
                            maskRange_.begin() + static_cast<std::ptrdiff_t>(p + nodes), [](char m) { return m != 0; });
            sumPlain_(block, plainXs_.data() + p, nodes, rule_.Plateau(), rule_.SquaredRadius(), mask,
                      plainSums_.data() + p);
        }
    }
    for (std::size_t i = 0, p = 0; i < xs.size(); ++i) {
        if (!wanted(i)) continue;
        bool fast = p < plain && plainColumns_[p] == i;
        if (fast && plainSums_[p].plain) {
            row[i] = Finish(xs[i], y, plainSums_[p]);
        } else {
            row[i] = EvaluateOther(xs[i], y);
        }
        p += fast ? 1 : 0;
    }
}

bool AllSamplesNodes::Plain(double x, double y) {
    // A node that is not at a finite place would give no number to compare.
    if (!plainSumsFit_ || !std::isfinite(x) || !std::isfinite(y)) return false;
    // The buckets tell at once whether some sample is on the node or too near it.
    nearest_.Clear();
    index_.Collect(x, y, rule_, low_, nearest_);
    return !(nearest_.Full() && nearest_.WorstDistance() < low_);
}

NodeResult AllSamplesNodes::Finish(double x, double y, const PlainSums& plain) const {
    // The fast sums are plain inverse squares, the unit 1. The side list's
    // samples lie infinitely far from this finite node (or at no distance
    // that is a number): they take no factor in any unit, and count when the
    // radius is infinite.
    NodeSums sums(1.0);
    sums.AddInRange(plain.weight, plain.value, plain.count);
    for (int i : sideList_) {
        const Sample& s = samples_[static_cast<std::size_t>(i)];
        double dx = x - s.x;
        double dy = y - s.y;
        sums.Add(rule_, rule_.Raise(dx * dx + dy * dy), s.value, s.weight);
    }
    return sums.Result();
}

NodeResult AllSamplesNodes::EvaluateOther(double x, double y) {
    // A node with a sample on it takes only the samples on it (all of them
    // are candidates), and the buckets hold them close together.
    if (onNodeFromBuckets_ && std::isfinite(x) && std::isfinite(y)) {
        std::size_t count = index_.CollectWithin(x, y, rule_, rule_.SquaredTolerance(), within_.data());
        bool on = false;
        for (std::size_t i = 0; i < count; ++i) on = on || rule_.OnNode(within_[i].d2);
        if (on) {
            return SumCandidates(rule_, [&](auto visit) {
                for (std::size_t i = 0; i < count; ++i) {
                    const Sample& s = samples_[static_cast<std::size_t>(within_[i].index)];
                    visit(within_[i].d2, s.value, s.weight);
                }
            });
        }
    }
    return EvaluateCarefully(x, y);
}

NodeResult AllSamplesNodes::EvaluateCarefully(double x, double y) const {
    return SumCandidates(rule_, [&](auto visit) {
        for (const Sample& s : samples_) {
            double dx = x - s.x;
            double dy = y - s.y;
            visit(rule_.Raise(dx * dx + dy * dy), s.value, s.weight);
        }
    });
}

}  // namespace sparsegrid
