// ContourCalculateContours on the three workloads of a real map: a noisy
// field, a large smooth field and a noisy field with masked blobs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "isolith/session/working_object.h"

namespace {

struct Field {
    int n = 0;
    std::vector<double> x;
    std::vector<double> z;
    std::vector<std::int32_t> valid;
    std::vector<double> levels;
};

// sin(x) cos(y) + 0.3 sin(3x + 1) sin(2y) over [0, 10]^2 on n x n nodes, plus
// Gaussian noise; 20 levels evenly spaced strictly inside the value range.
Field MakeField(int n, double noise) {
    Field f;
    f.n = n;
    for (int i = 0; i < n; ++i) f.x.push_back(10.0 * i / (n - 1));
    f.z.resize(static_cast<size_t>(n) * n);
    std::mt19937 rng(12345);
    std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x = f.x[static_cast<size_t>(i)], y = f.x[static_cast<size_t>(j)];
            double v = std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 1) * std::sin(2 * y);
            if (noise > 0) v += gauss(rng);
            f.z[static_cast<size_t>(j) * n + i] = v;
        }
    const auto [lo, hi] = std::minmax_element(f.z.begin(), f.z.end());
    for (int k = 0; k < 20; ++k) f.levels.push_back(*lo + (*hi - *lo) * (k + 1) / 21.0);
    return f;
}

// Marks round blobs invalid until a quarter of the nodes are.
void MaskBlobs(Field& f) {
    f.valid.assign(f.z.size(), 1);
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> at(0, f.n - 1);
    std::uniform_int_distribution<int> radius(f.n / 40, f.n / 12);
    size_t invalid = 0;
    while (invalid * 4 < f.z.size()) {
        const int cx = at(rng), cy = at(rng), r = radius(rng);
        for (int j = std::max(0, cy - r); j <= std::min(f.n - 1, cy + r); ++j)
            for (int i = std::max(0, cx - r); i <= std::min(f.n - 1, cx + r); ++i) {
                auto& flag = f.valid[static_cast<size_t>(j) * f.n + i];
                if (flag && (i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) {
                    flag = 0;
                    ++invalid;
                }
            }
    }
}

void Calculate(benchmark::State& state, const Field& f) {
    isolith::GContourPolygon object;
    object.SetGrid(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), f.valid.empty() ? nullptr : f.valid.data());
    int polygons = 0;
    for (auto _ : state) {
        polygons = object.CalculateContours(static_cast<int>(f.levels.size()), f.levels.data());
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
    state.counters["pieces"] = object.PolylinesCount();
}

const Field& Noisy1000() {
    static const Field f = MakeField(1000, 0.05);
    return f;
}

void BM_Noisy1000(benchmark::State& state) {
    Calculate(state, Noisy1000());
}

// The first calculation on a working object: no earlier results to discard.
void BM_Noisy1000FirstCall(benchmark::State& state) {
    const Field& f = Noisy1000();
    for (auto _ : state) {
        state.PauseTiming();
        auto object = std::make_unique<isolith::GContourPolygon>();
        object->SetGrid(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(object->CalculateContours(static_cast<int>(f.levels.size()), f.levels.data()));
        state.PauseTiming();
        object.reset();
        state.ResumeTiming();
    }
}

void BM_Smooth4000(benchmark::State& state) {
    static const Field f = MakeField(4000, 0.0);
    Calculate(state, f);
}

void BM_NoisyMasked1000(benchmark::State& state) {
    static const Field f = [] {
        Field masked = MakeField(1000, 0.05);
        MaskBlobs(masked);
        return masked;
    }();
    Calculate(state, f);
}

}  // namespace

BENCHMARK(BM_Noisy1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Noisy1000FirstCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Smooth4000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NoisyMasked1000)->Unit(benchmark::kMillisecond);
