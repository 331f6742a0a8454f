// A 5000 x 5000 grid of uniform noise: far more crossings per level than
// the tracer's first arrays hold. Every level must be traced completely:
// every polygon closed (counter openPolygons stays 0). Takes several GB.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "isolith/session/working_object.h"

namespace {

void BM_UniformNoise5000(benchmark::State& state) {
    const int n = 5000;
    std::vector<double> x(n), z(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = i;
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double& v : z) v = unit(rng);
    const double levels[] = {0.25, 0.5, 0.75};
    isolith::GContourPolygon object;
    object.SetGrid(n, n, x.data(), x.data(), z.data(), nullptr);
    int polygons = 0;
    for (auto _ : state) polygons = object.CalculateContours(3, levels);
    long long open = 0, edges = 0;
    for (int i = 0; i < polygons; ++i) {
        const isolith::GLine* line = object.results.contours->GetAt(i);
        open += !line->IsClosed();
        edges += line->vertexCount - 1;
    }
    state.counters["polygons"] = polygons;
    state.counters["polygonEdges"] = static_cast<double>(edges);
    state.counters["openPolygons"] = static_cast<double>(open);
}

}  // namespace

BENCHMARK(BM_UniformNoise5000)->Unit(benchmark::kMillisecond)->Iterations(1);
