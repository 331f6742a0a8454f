// Whole runs through the exports: random samples on [0, 100]^2 onto an even
// grid over the same square. 10,000 samples onto 500 x 500 with the defaults
// left by the setters (every sample a candidate), with k = 12 and R = 10
// (columns in order and shuffled, and at power 3, where no inverse-square
// shortcut applies), and with every sample a candidate but R = 10; 100,000
// samples onto 1000 x 1000 with k = 12 and R = 10. The last argument is the
// thread count: 1, or 0 for the library's default (every hardware thread
// unless ISOLITH_THREADS says otherwise).
// bench/sparsegrid/gridder_against_gdal_grid.py runs it beside gdal_grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "sparsegrid.h"
#include "sparsegrid_ext.h"

namespace {

struct Workload {
    int samples;
    int nodes;
    bool shuffledColumns;
};

constexpr Workload kSmall{10000, 500, false};
constexpr Workload kSmallShuffled{10000, 500, true};
constexpr Workload kLarge{100000, 1000, false};

void SetUp(const Workload& work, const benchmark::State& state) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0), value(-50.0, 50.0);
    const auto samples = static_cast<std::size_t>(work.samples), nodes = static_cast<std::size_t>(work.nodes);
    std::vector<double> x(samples), y(samples), z(samples), grid(nodes);
    for (std::size_t i = 0; i < samples; ++i) {
        x[i] = coordinate(random);
        y[i] = coordinate(random);
        z[i] = value(random);
    }
    for (std::size_t i = 0; i < nodes; ++i) grid[i] = 100.0 * static_cast<double>(i) / static_cast<double>(nodes - 1);
    std::vector<double> columns = grid;
    if (work.shuffledColumns) std::shuffle(columns.begin(), columns.end(), random);
    SparsegridSetThreadCount(static_cast<int>(state.range(0)));
    InvDstCreate();
    InvDstSetData(work.samples, x.data(), y.data(), z.data());
    InvDstSetGrid(work.nodes, columns.data(), work.nodes, grid.data());
}

void Run(benchmark::State& state, const Workload& work) {
    for (auto _ : state) {
        InvDstCalculateInThread();
        while (!InvDstIsFinish()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::vector<double> values(static_cast<std::size_t>(work.nodes) * static_cast<std::size_t>(work.nodes));
    benchmark::DoNotOptimize(InvDstGetValues(values.data()));
    InvDstDelete();
    SparsegridSetThreadCount(0);
}

void RunTwelveNearestWithinTen(benchmark::State& state, const Workload& work) {
    SetUp(work, state);
    InvDstSetNearestPoints(12);
    InvDstSetSearchRadius(10.0);
    Run(state, work);
}

void BM_AllSamplesDefaults(benchmark::State& state) {
    SetUp(kSmall, state);
    Run(state, kSmall);
}

void BM_TwelveNearestWithinTen(benchmark::State& state) {
    RunTwelveNearestWithinTen(state, kSmall);
}

// Neighbouring nodes of a row far apart.
void BM_TwelveNearestShuffledColumns(benchmark::State& state) {
    RunTwelveNearestWithinTen(state, kSmallShuffled);
}

// Each candidate's factor from the power function.
void BM_TwelveNearestPowerThree(benchmark::State& state) {
    SetUp(kSmall, state);
    InvDstSetNearestPoints(12);
    InvDstSetSearchRadius(10.0);
    InvDstSetPower(3.0);
    Run(state, kSmall);
}

// Every sample a candidate, but only those within 10 in range.
void BM_AllSamplesWithinTen(benchmark::State& state) {
    SetUp(kSmall, state);
    InvDstSetSearchRadius(10.0);
    Run(state, kSmall);
}

void BM_LargeTwelveNearestWithinTen(benchmark::State& state) {
    RunTwelveNearestWithinTen(state, kLarge);
}

BENCHMARK(BM_AllSamplesDefaults)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_TwelveNearestWithinTen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwelveNearestShuffledColumns)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwelveNearestPowerThree)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllSamplesWithinTen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargeTwelveNearestWithinTen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
