#include "sparsegrid/bands/samples_by_y.h"

#include <algorithm>

#include "parallel/chunk_runner.h"

namespace sparsegrid {

namespace {
struct Key {
    double y;
    std::size_t index;
};

// A total order (equal y by stored position): there is one sorted order, so
// it does not depend on how the pieces were split or on the threads.
bool Before(const Key& a, const Key& b) {
    return a.y < b.y || (a.y == b.y && a.index < b.index);
}

// The keys are sorted in this many pieces, a power of two, then merged in
// pairs, each round's merges side by side.
constexpr std::size_t kPieces = 16;
// Columns are filled in bands of this many samples.
constexpr std::size_t kFillBand = 16384;
}  // namespace

SamplesByY::SamplesByY(const std::vector<Sample>& samples, int threads) {
    const std::size_t n = samples.size();
    std::vector<Key> keys(n), merged(n);
    for (std::vector<double>* v : {&xs_, &ys_, &orders_, &weights_, &weightedValues_}) v->resize(n);
    // Piece p holds the keys [Edge(p), Edge(p + 1)); n * kPieces fits, as n
    // counts objects in memory.
    auto edge = [&](std::size_t p) { return n / kPieces * p + n % kPieces * p / kPieces; };
    auto at = [](std::vector<Key>& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    // Nothing below throws, so every chunk runs.
    parallel::RunChunks(kPieces, threads, [&](std::size_t p) {
        for (std::size_t i = edge(p); i < edge(p + 1); ++i) keys[i] = {samples[i].y, i};
        std::sort(at(keys, edge(p)), at(keys, edge(p + 1)), Before);
    });
    for (std::size_t width = 1; width < kPieces; width *= 2) {
        parallel::RunChunks(kPieces / (2 * width), threads, [&](std::size_t m) {
            const std::size_t first = edge(2 * m * width), middle = edge((2 * m + 1) * width),
                              end = edge((2 * m + 2) * width);
            std::merge(at(keys, first), at(keys, middle), at(keys, middle), at(keys, end), at(merged, first), Before);
        });
        keys.swap(merged);
    }
    parallel::RunBands(n, kFillBand, threads, [&](std::size_t, std::size_t first, std::size_t end) {
        for (std::size_t r = first; r < end; ++r) {
            const Sample& s = samples[keys[r].index];
            xs_[r] = s.x;
            ys_[r] = s.y;
            orders_[r] = static_cast<double>(keys[r].index);
            weights_[r] = s.weight;
            weightedValues_[r] = s.value * s.weight;
        }
    });
}

}  // namespace sparsegrid
