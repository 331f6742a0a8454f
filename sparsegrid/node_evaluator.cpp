/*
 * Settles at construction which one of two evaluators serves the run, then passes row starts and
 * nodes on to it.
 */
#include "sparsegrid/node_evaluator.h"

namespace sparsegrid {

NodeEvaluator::NodeEvaluator(const std::vector<Sample>& samples, const Settings& settings) : rule_(settings) {
    int k = EffectiveNearestPoints(settings.nearestPoints);
    // With 3 samples, k = 3 takes them all and k = 2 must select; an empty sample list also comes
    // here, since k is at least 1.
    if (static_cast<std::size_t>(k) >= samples.size()) {
        all_ = std::make_unique<AllSamplesNodes>(samples, rule_);
    } else {
        nearest_ = std::make_unique<NearestNodes>(samples, rule_, k);
    }
}

void NodeEvaluator::BeginRow(double y) {
    if (all_) {
        all_->BeginRow(y);
    } else {
        nearest_->BeginRow();
    }
}

NodeResult NodeEvaluator::Evaluate(double x, double y) {
    return all_ ? all_->Evaluate(x, y) : nearest_->Evaluate(x, y);
}

}  // namespace sparsegrid
