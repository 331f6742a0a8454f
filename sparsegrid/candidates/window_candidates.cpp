#include "sparsegrid/candidates/window_candidates.h"

namespace sparsegrid {

WindowCandidates::WindowCandidates(std::size_t bandCapacity) : kernels_(&ChooseWindowKernels()) {
    // Reserved, not written: a window rarely spans more than a small part of
    // the band, and only the pages it reaches are touched.
    d2_.reserve(bandCapacity + kernels_->step);
}

std::size_t WindowCandidates::Measure(const RowBand& band, std::size_t first, std::size_t end, double x, double plateau,
                                      double bound) {
    first_ = first;
    lanes_ = (end - first + kernels_->step - 1) / kernels_->step * kernels_->step;
    if (d2_.size() < lanes_) d2_.resize(lanes_);  // within the room reserved: never allocates
    // A place past the window lies farther than the bound on x alone, and
    // the padding at infinity: neither is kept.
    return kernels_->measure(band.Xs() + first, band.Dy2s() + first, lanes_, x, plateau, bound, d2_.data(), farthest_);
}

void WindowCandidates::DropLastRanked(const RowBand& band, std::size_t drops) {
    farthest_ = kernels_->dropLastRanked(band.Orders() + first_, lanes_, drops, farthest_, d2_.data());
}

double WindowCandidates::FarthestFrom(const RowBand& band, double x) const {
    return kernels_->farthestFrom(band.Xs() + first_, band.Dy2s() + first_, d2_.data(), lanes_, x);
}

double WindowCandidates::Nearest() const {
    return kernels_->nearest(d2_.data(), lanes_);
}

bool WindowCandidates::InverseSquareSums(const RowBand& band, double low, double high, double& weight,
                                         double& value) const {
    return kernels_->inverseSquareSums(band.Weights() + first_, band.WeightedValues() + first_, d2_.data(), lanes_, low,
                                       high, farthest_, weight, value);
}

}  // namespace sparsegrid
