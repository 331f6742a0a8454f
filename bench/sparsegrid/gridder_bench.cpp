// A whole run through the exports: 10,000 random samples on [0, 100]^2 onto a
// 500 x 500 grid, with the defaults left by the setters, with k = 12 and R = 10
// (columns in order and shuffled), and with every sample a candidate but R = 10.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "sparsegrid.h"

namespace {

constexpr int kSamples = 10000;
constexpr int kNodes = 500;

void SetUp(bool shuffledColumns = false) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0), value(-50.0, 50.0);
    std::vector<double> x(kSamples), y(kSamples), z(kSamples), grid(kNodes);
    for (int i = 0; i < kSamples; ++i) {
        x[i] = coordinate(random);
        y[i] = coordinate(random);
        z[i] = value(random);
    }
    for (int i = 0; i < kNodes; ++i) grid[i] = 100.0 * i / (kNodes - 1);
    std::vector<double> columns = grid;
    if (shuffledColumns) std::shuffle(columns.begin(), columns.end(), random);
    InvDstCreate();
    InvDstSetData(kSamples, x.data(), y.data(), z.data());
    InvDstSetGrid(kNodes, columns.data(), kNodes, grid.data());
}

void Run(benchmark::State& state) {
    for (auto _ : state) {
        InvDstCalculateInThread();
        while (!InvDstIsFinish()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::vector<double> values(static_cast<std::size_t>(kNodes) * kNodes);
    benchmark::DoNotOptimize(InvDstGetValues(values.data()));
    InvDstDelete();
}

void BM_AllSamplesDefaults(benchmark::State& state) {
    SetUp();
    Run(state);
}

void BM_TwelveNearestWithinTen(benchmark::State& state) {
    SetUp();
    InvDstSetNearestPoints(12);
    InvDstSetSearchRadius(10.0);
    Run(state);
}

// Neighbouring nodes of a row far apart.
void BM_TwelveNearestShuffledColumns(benchmark::State& state) {
    SetUp(true);
    InvDstSetNearestPoints(12);
    InvDstSetSearchRadius(10.0);
    Run(state);
}

// Every sample a candidate, but only those within 10 in range.
void BM_AllSamplesWithinTen(benchmark::State& state) {
    SetUp();
    InvDstSetSearchRadius(10.0);
    Run(state);
}

BENCHMARK(BM_AllSamplesDefaults)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TwelveNearestWithinTen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwelveNearestShuffledColumns)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllSamplesWithinTen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
