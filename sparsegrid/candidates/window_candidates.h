#pragma once

#include <cstddef>
#include <vector>

#include "sparsegrid/bands/row_band.h"
#include "sparsegrid/kernels/window_kernels.h"

namespace sparsegrid {

// The candidates of one node among a window of places of a row's band, one
// lane per sample: its raised squared distance from the node when kept, -1
// when not. Lanes go a few at a time and may run past the window into the
// band's padding. Ties between equal distances go by stored position.
class WindowCandidates {
public:
    // Room for windows of up to `bandCapacity` places (may throw std::bad_alloc).
    explicit WindowCandidates(std::size_t bandCapacity);

    // Keeps the samples of places [first, end) whose raised squared distance
    // from (x, row) is at most `bound`; their number.
    std::size_t Measure(const RowBand& band, std::size_t first, std::size_t end, double x, double plateau,
                        double bound);
    // Drops the `drops` kept samples that rank last: the farthest, and of
    // those the ones stored last.
    void DropLastRanked(const RowBand& band, std::size_t drops);
    // The largest kept distance, 0 when none is kept.
    double Farthest() const { return farthest_; }
    // The largest squared distance, not raised, of a kept sample from (x, row).
    double FarthestFrom(const RowBand& band, double x) const;
    // The smallest kept distance, infinity when none is kept.
    double Nearest() const;
    // The inverse-square sums over the kept samples when every kept distance
    // lies within [low, high]; false (and nothing set) otherwise.
    bool InverseSquareSums(const RowBand& band, double low, double high, double& weight, double& value) const;

    template <class F>
    void ForEachKept(const RowBand& band, F f) const {
        const double* orders = band.Orders() + first_;
        for (std::size_t j = 0; j < lanes_; ++j) {
            if (d2_[j] >= 0.0) f(d2_[j], static_cast<int>(orders[j]));
        }
    }

private:
    const WindowKernels* kernels_;
    std::size_t first_ = 0, lanes_ = 0;
    double farthest_ = 0.0;
    std::vector<double> d2_;
};

}  // namespace sparsegrid
