/*
 * Computes grid nodes for which every sample counts as a candidate, a row at a time. The
 * constructor splits the samples into Y-sorted columns of finite positions and a side list of the
 * rest. EvaluateRow sums the columns in blocks for nodes where plain sums will do, and falls back
 * to a sample-by-sample pass for the others. The row range, squared Y distances and partial sums
 * are members overwritten by each row, so one object serves one thread at a time.
 */
#include "sparsegrid/all_samples_nodes.h"

#include <algorithm>
#include <cmath>

namespace sparsegrid {

namespace {
// Samples per block: the four columns of a block take 16 KiB.
constexpr std::size_t kBlock = 512;

// Zero passes, but a nonzero magnitude must lie within the plain limits; NaN fails both tests.
bool FitsPlainSums(double v) {
    double size = std::fabs(v);
    return size == 0.0 || (size >= kPlainSmallestWeight && size <= kPlainLargestWeight);
}
}  // namespace

// The samples and the rule are held by reference and must outlive this object.
AllSamplesNodes::AllSamplesNodes(const std::vector<Sample>& samples, const NodeRule& rule, std::size_t columns)
    : samples_(samples),
      rule_(rule),
      sumPlain_(ChoosePlainSums()),
      index_(samples),
      nearest_(1),
      rowSums_(columns),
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
        // The empty test must come before the push below: it lets the first sample set both
        // bounds.
        xMin_ = xs_.empty() ? s.x : std::min(xMin_, s.x);
        xMax_ = xs_.empty() ? s.x : std::max(xMax_, s.x);
        xs_.push_back(s.x);
        ys_.push_back(s.y);
        weights_.push_back(s.weight);
        weightedValues_.push_back(s.value * s.weight);
        // One flag covers all columns: a single weight or product outside the limits sends every
        // node to EvaluateCarefully.
        plainSumsFit_ = plainSumsFit_ && FitsPlainSums(s.weight) && FitsPlainSums(weightedValues_.back());
        unitWeights_ = unitWeights_ && s.weight == 1.0;
    }
    if (!ys_.empty()) {
        yMin_ = ys_.front();
        yMax_ = ys_.back();
    }
    dy2_.resize(xs_.size());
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
        // Widens the stretch to absorb rounding in the root and in y - reach. For reach 10 and y
        // 1000 the pad is about 1e-8; a sample let in needlessly costs only time.
        double pad = reach * 1e-9 + std::fabs(y) * 1e-15;
        rowBegin_ = static_cast<std::size_t>(std::lower_bound(ys_.begin(), ys_.end(), y - reach - pad) - ys_.begin());
        rowEnd_ = static_cast<std::size_t>(std::upper_bound(ys_.begin(), ys_.end(), y + reach + pad) - ys_.begin());
    }
    for (std::size_t i = rowBegin_; i < rowEnd_; ++i) {
        double dy = y - ys_[i];
        dy2_[i] = dy * dy;
    }
    // The larger distance to the two Y extremes bounds every sample's: for extremes 0 and 10 and y
    // 3 it is 7, squared 49.
    double dy = std::max(std::fabs(y - yMin_), std::fabs(y - yMax_));
    farthestDy2_ = dy * dy;
}

void AllSamplesNodes::EvaluateRow(double y, const std::vector<double>& xs, const int* flags,
                                  std::vector<NodeResult>& row) {
    // Must run first, since the loops below use its row range, dy2_ and farthestDy2_.
    BeginRow(y);
    auto wanted = [&](std::size_t i) { return !flags || flags[i] != 0; };
    for (std::size_t i = 0; i < xs.size(); ++i) {
        rowSums_[i] = PlainSums{0.0, 0.0, 0, wanted(i) && Plain(xs[i], y)};
        if (!rowSums_[i].plain) continue;
        double dx = std::max(std::fabs(xs[i] - xMin_), std::fabs(xs[i] - xMax_));
        // If even the farthest corner of the samples' bounding box is within high_, the range test
        // can be left out for this node. The negated comparison keeps the test when the distance
        // is NaN.
        maskRange_[i] = !(rule_.Raise(dx * dx + farthestDy2_) <= high_);
    }
    // Blocks are the outer loop so that a block's columns can stay in cache while all nodes of the
    // row use them. A stretch of 1200 samples is taken as 512, 512 and 176.
    for (std::size_t start = rowBegin_; start < rowEnd_; start += kBlock) {
        PlainColumns block{xs_.data() + start, dy2_.data() + start, weights_.data() + start,
                           weightedValues_.data() + start, std::min(kBlock, rowEnd_ - start), unitWeights_};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            PlainSums& sums = rowSums_[i];
            if (!sums.plain) continue;
            PlainSums part = sumPlain_(block, xs[i], rule_.Plateau(), rule_.SquaredRadius(), maskRange_[i] != 0);
            // Once a block reports that it was not plain, the node skips the remaining blocks and
            // its partial sums are discarded below.
            sums = {sums.weight + part.weight, sums.value + part.value, sums.count + part.count, part.plain};
        }
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Entries of row for unwanted nodes keep their previous contents.
        if (!wanted(i)) continue;
        row[i] = rowSums_[i].plain ? Finish(xs[i], y, rowSums_[i]) : EvaluateCarefully(xs[i], y);
    }
}

bool AllSamplesNodes::Plain(double x, double y) {
    // A node that is not at a finite place would give no number to compare.
    if (!plainSumsFit_ || !std::isfinite(x) || !std::isfinite(y)) return false;
    // The buckets tell at once whether some sample is on the node or too near it.
    nearest_.Clear();
    // nearest_ has room for one sample, so its worst distance is that of the nearest one. If it
    // stays empty, nothing was found close by and the node is plain.
    index_.Collect(x, y, rule_, low_, nearest_);
    return !(nearest_.Full() && nearest_.WorstDistance() < low_);
}

NodeResult AllSamplesNodes::Finish(double x, double y, const PlainSums& plain) const {
    NodeSums sums;
    sums.AddInRange(plain.weight, plain.value, plain.count);
    // The block totals cover only finite positions, so the remaining samples are added here under
    // the rule's own handling.
    for (int i : sideList_) {
        const Sample& s = samples_[static_cast<std::size_t>(i)];
        double dx = x - s.x;
        double dy = y - s.y;
        sums.Add(rule_, rule_.Raise(dx * dx + dy * dy), s.value, s.weight);
    }
    return {sums.Value(), sums.Count()};
}

// Goes over all samples in stored order, without the columns or the row range, so it does not
// depend on BeginRow.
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
