#include "sparsegrid/nodes/node_evaluator.h"

namespace sparsegrid {

NodeEvaluator::NodeEvaluator(const std::vector<Sample>& samples, const Settings& settings,
                             const std::vector<double>& columnXs)
    : rule_(settings), columnXs_(columnXs), row_(columnXs.size(), NodeResult{0.0, 0}) {
    int k = EffectiveNearestPoints(settings.nearestPoints);
    if (static_cast<std::size_t>(k) >= samples.size()) {
        all_ = std::make_unique<AllSamplesNodes>(samples, rule_, columnXs.size());
    } else {
        nearest_ = std::make_unique<NearestNodes>(samples, rule_, k, columnXs.size());
    }
}

const std::vector<NodeResult>& NodeEvaluator::EvaluateRow(double y, const int* flags) {
    if (all_) {
        all_->EvaluateRow(y, columnXs_, flags, row_);
    } else {
        nearest_->EvaluateRow(y, columnXs_, flags, row_);
    }
    return row_;
}

void NodeEvaluator::StartBand() {
    if (nearest_) nearest_->ForgetRows();
}

}  // namespace sparsegrid
