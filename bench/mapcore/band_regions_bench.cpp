// Band regions with holes from the engine's painting-ordered polygons, on the
// noisy 1000 x 1000 grid of the engine benchmark (about 100,000 polygons).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/fields/noisy_field.h"
#include "mapcore/band_regions.h"
#include "mapcore/contouring.h"

namespace {

// Only MakeBandRegions is timed: the grid and its contours are made once before the loop, and
// every iteration reads the same result.
void Regions(benchmark::State& state, const bench::Field& f) {
    // Without a mask this copy is empty and the grid gets a null pointer below. The view holds
    // bare pointers, so the copy and f must outlive its use.
    const std::vector<int> valid(f.valid.begin(), f.valid.end());
    mapcore::GridView grid;
    grid.nx = grid.ny = f.n;
    grid.x = grid.y = f.x.data();
    grid.z = f.z.data();
    grid.valid = valid.empty() ? nullptr : valid.data();
    mapcore::ContourSession session;
    // SetGrid comes first because its value range goes into both Contour and MakeBandRegions.
    const mapcore::ValueRange range = mapcore::SetGrid(grid);
    const mapcore::ContourResult result = mapcore::Contour(f.levels, range);
    std::size_t parts = 0, bands = 0;
    for (auto _ : state) {
        const std::vector<mapcore::BandRegion> regions = mapcore::MakeBandRegions(result, range.minimum, range.maximum);
        bands = regions.size();
        // Starts again from zero so that the counter reports one pass, not the sum over
        // iterations.
        parts = 0;
        for (const auto& band : regions) parts += band.polygons.size();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["engine_polygons"] = static_cast<double>(result.polygons.size());
    state.counters["bands"] = static_cast<double>(bands);
    state.counters["band_polygons"] = static_cast<double>(parts);
}

void BM_BandRegionsNoisy1000(benchmark::State& state) {
    static const bench::Field f = bench::MakeField(1000, 0.05);
    Regions(state, f);
}

void BM_BandRegionsNoisyMasked1000(benchmark::State& state) {
    // Built and masked once, on the first call and before timing; at least 250,000 of the
    // 1,000,000 nodes become invalid.
    static const bench::Field f = [] {
        bench::Field masked = bench::MakeField(1000, 0.05);
        bench::MaskBlobs(masked);
        return masked;
    }();
    Regions(state, f);
}

}  // namespace

BENCHMARK(BM_BandRegionsNoisy1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BandRegionsNoisyMasked1000)->Unit(benchmark::kMillisecond)->Iterations(1);
