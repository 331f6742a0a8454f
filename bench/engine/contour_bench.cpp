// ContourCalculateContours on the workloads of a real map: a noisy field, a
// large smooth field at 20 levels and at one, and a noisy field with masked
// blobs. The thread count follows ISOLITH_THREADS.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/fields/noisy_field.h"
#include "isolith/session/working_object.h"

namespace {

using bench::Field;
using bench::MakeField;
using bench::MaskBlobs;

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

const Field& Smooth4000() {
    static const Field f = MakeField(4000, 0.0);
    return f;
}

void BM_Smooth4000(benchmark::State& state) {
    Calculate(state, Smooth4000());
}

// A large elevation model contoured at one level, the grid set each time:
// the cost of a grid before its levels.
void BM_Smooth4000OneLevel(benchmark::State& state) {
    const Field& f = Smooth4000();
    isolith::GContourPolygon object;
    const double level = f.levels[9];
    for (auto _ : state) {
        object.SetGrid(f.n, f.n, f.x.data(), f.x.data(), f.z.data(), nullptr);
        benchmark::DoNotOptimize(object.CalculateContours(1, &level));
    }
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
BENCHMARK(BM_Smooth4000OneLevel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NoisyMasked1000)->Unit(benchmark::kMillisecond);
