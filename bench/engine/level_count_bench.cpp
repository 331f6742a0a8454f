// ContourCalculateContours with very many levels on a small grid: the cost
// should grow with the level count, not with its square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "isolith/session/working_object.h"

namespace {

constexpr int kColumns = 30;
constexpr int kRows = 20;

struct SmallGrid {
    std::vector<double> x, y, z;
    double minimum = 0, maximum = 0;
};

// Two hills and a pit over 30 x 20 nodes.
const SmallGrid& Grid() {
    static const SmallGrid g = [] {
        SmallGrid s;
        for (int i = 0; i < kColumns; ++i) s.x.push_back(i);
        for (int j = 0; j < kRows; ++j) s.y.push_back(j);
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kColumns; ++i) s.z.push_back(std::sin(i * 0.35) * std::cos(j * 0.4) + 0.02 * i);
        s.minimum = s.maximum = s.z[0];
        for (double v : s.z) s.minimum = std::fmin(s.minimum, v), s.maximum = std::fmax(s.maximum, v);
        return s;
    }();
    return g;
}

void Calculate(benchmark::State& state, const std::vector<double>& levels) {
    const SmallGrid& g = Grid();
    isolith::GContourPolygon object;
    object.SetGrid(kColumns, kRows, g.x.data(), g.y.data(), g.z.data(), nullptr);
    int polygons = 0;
    for (auto _ : state) {
        polygons = object.CalculateContours(static_cast<int>(levels.size()), levels.data());
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
    state.SetComplexityN(static_cast<benchmark::IterationCount>(levels.size()));
}

// Levels evenly spaced strictly inside the value range.
void BM_SpreadLevels(benchmark::State& state) {
    const SmallGrid& g = Grid();
    const auto count = static_cast<int>(state.range(0));
    std::vector<double> levels;
    levels.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) levels.push_back(g.minimum + (g.maximum - g.minimum) * (k + 1) / (count + 1));
    Calculate(state, levels);
}

// Every level the same value in the middle of the range.
void BM_EqualLevels(benchmark::State& state) {
    const SmallGrid& g = Grid();
    Calculate(state, std::vector<double>(static_cast<size_t>(state.range(0)), (g.minimum + g.maximum) / 2));
}

}  // namespace

BENCHMARK(BM_SpreadLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EqualLevels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
