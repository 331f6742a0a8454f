#include "sparsegrid/bands/samples_by_y.h"

#include <algorithm>
#include <numeric>

namespace sparsegrid {

SamplesByY::SamplesByY(const std::vector<Sample>& samples) {
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return samples[a].y < samples[b].y; });
    for (std::vector<double>* v : {&xs_, &ys_, &orders_, &weights_, &weightedValues_}) v->resize(samples.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
        const Sample& s = samples[order[r]];
        xs_[r] = s.x;
        ys_[r] = s.y;
        orders_[r] = static_cast<double>(order[r]);
        weights_[r] = s.weight;
        weightedValues_[r] = s.value * s.weight;
    }
}

}  // namespace sparsegrid
