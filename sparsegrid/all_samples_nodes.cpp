#include "sparsegrid/all_samples_nodes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "sparsegrid/plain_sums.h"

namespace sparsegrid {

AllSamplesNodes::AllSamplesNodes(const std::vector<Sample>& samples, const NodeRule& rule)
    : samples_(samples), rule_(rule), sumPlain_(ChoosePlainSums()) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (!(std::isfinite(s.x) && std::isfinite(s.y))) {
            sideList_.push_back(static_cast<int>(i));
            continue;
        }
        xs_.push_back(s.x);
        ys_.push_back(s.y);
        weights_.push_back(s.weight);
        weightedValues_.push_back(s.value * s.weight);
    }
    dy2_.resize(xs_.size());
    // Below DBL_MIN the factor 1 / d2 could overflow.
    low_ = std::max(rule.SquaredTolerance(), DBL_MIN);
}

void AllSamplesNodes::BeginRow(double y) {
    for (std::size_t i = 0; i < ys_.size(); ++i) {
        double dy = y - ys_[i];
        dy2_[i] = dy * dy;
    }
}

NodeResult AllSamplesNodes::Evaluate(double x, double y) const {
    if (!rule_.SquaresOnly()) return EvaluateCarefully(x, y);
    PlainSums plain = sumPlain_(xs_.data(), dy2_.data(), weights_.data(), weightedValues_.data(), xs_.size(), x,
                               rule_.Plateau(), low_, rule_.SquaredRadius());
    if (!plain.plain) return EvaluateCarefully(x, y);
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
