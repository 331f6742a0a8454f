/*
 * Computes grid rows by one of two searches, picked once at construction from the shared tables.
 * Both write into the same row buffer, so the returned reference shows the next row's results
 * after the next call.
 */
#include "sparsegrid/nodes/node_evaluator.h"

namespace sparsegrid {

NodeEvaluator::NodeEvaluator(const SearchTables& tables, const Settings& settings, const std::vector<double>& columnXs)
    : rule_(settings), columnXs_(columnXs), row_(columnXs.size(), NodeResult{0.0, 0}) {
    // Exactly one of the two searches is built, so a null test on either tells which to use.
    if (tables.EverySample()) {
        all_ = std::make_unique<AllSamplesNodes>(tables.Samples(), tables.Buckets(), rule_, columnXs.size());
    } else {
        nearest_ = std::make_unique<NearestNodes>(tables, rule_, columnXs.size());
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
