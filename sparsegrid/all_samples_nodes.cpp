#include "sparsegrid/all_samples_nodes.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// Samples per block: the four columns of a block take 16 KiB.
constexpr std::size_t kBlock = 512;

bool FitsPlainSums(double v) {
    double size = std::fabs(v);
    return size == 0.0 || (size >= kPlainSmallestWeight && size <= kPlainLargestWeight);
}
}  // namespace

AllSamplesNodes::AllSamplesNodes(const std::vector<Sample>& samples, const NodeRule& rule, std::size_t columns)
    : samples_(samples), rule_(rule), sumPlain_(ChoosePlainSums()), rowSums_(columns), checkHigh_(columns) {
    plainSumsFit_ = rule.SquaresOnly();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (!(std::isfinite(s.x) && std::isfinite(s.y))) {
            sideList_.push_back(static_cast<int>(i));
            continue;
        }
        xMin_ = xs_.empty() ? s.x : std::min(xMin_, s.x);
        xMax_ = xs_.empty() ? s.x : std::max(xMax_, s.x);
        yMin_ = xs_.empty() ? s.y : std::min(yMin_, s.y);
        yMax_ = xs_.empty() ? s.y : std::max(yMax_, s.y);
        xs_.push_back(s.x);
        ys_.push_back(s.y);
        weights_.push_back(s.weight);
        weightedValues_.push_back(s.value * s.weight);
        plainSumsFit_ = plainSumsFit_ && FitsPlainSums(s.weight) && FitsPlainSums(weightedValues_.back());
        unitWeights_ = unitWeights_ && s.weight == 1.0;
    }
    dy2_.resize(xs_.size());
    low_ = std::max(rule.SquaredTolerance(), kPlainLowest);
    high_ = std::min(rule.SquaredRadius(), kPlainHighest);
}

void AllSamplesNodes::BeginRow(double y) {
    for (std::size_t i = 0; i < ys_.size(); ++i) {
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
    for (std::size_t i = 0; i < xs.size(); ++i) {
        rowSums_[i] = PlainSums{0.0, 0.0, wanted(i) && Plain(xs[i], y)};
        if (!rowSums_[i].plain) continue;
        double dx = std::max(std::fabs(xs[i] - xMin_), std::fabs(xs[i] - xMax_));
        checkHigh_[i] = !(rule_.Raise(dx * dx + farthestDy2_) <= high_);
    }
    for (std::size_t start = 0; start < xs_.size(); start += kBlock) {
        PlainColumns block{xs_.data() + start, dy2_.data() + start, weights_.data() + start,
                           weightedValues_.data() + start, std::min(kBlock, xs_.size() - start), unitWeights_};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            PlainSums& sums = rowSums_[i];
            if (!sums.plain) continue;
            PlainSums part = sumPlain_(block, xs[i], rule_.Plateau(), low_, high_, checkHigh_[i] != 0);
            sums = {sums.weight + part.weight, sums.value + part.value, part.plain};
        }
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!wanted(i)) continue;
        row[i] = rowSums_[i].plain ? Finish(xs[i], y, rowSums_[i]) : EvaluateCarefully(xs[i], y);
    }
}

bool AllSamplesNodes::Plain(double x, double y) const {
    // A node that is not at a finite place would give no number to compare.
    return plainSumsFit_ && std::isfinite(x) && std::isfinite(y);
}

NodeResult AllSamplesNodes::Finish(double x, double y, const PlainSums& plain) const {
    NodeSums sums;
    sums.AddInRange(plain.weight, plain.value, static_cast<int>(xs_.size()));
    for (int i : sideList_) {
        const Sample& s = samples_[static_cast<std::size_t>(i)];
        double dx = x - s.x;
        double dy = y - s.y;
        sums.Add(rule_, rule_.Raise(dx * dx + dy * dy), s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

NodeResult AllSamplesNodes::EvaluateCarefully(double x, double y) const {
    NodeSums sums;
    for (const Sample& s : samples_) {
        double dx = x - s.x;
        double dy = y - s.y;
        sums.Add(rule_, rule_.Raise(dx * dx + dy * dy), s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

}  // namespace sparsegrid
